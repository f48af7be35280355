/*
 * Packs frames into one sprite file and reads such a file back with its rules checked. Frames and
 * aliases gather in frames_ in call order, and a record's number is its place there. encode() then
 * gives each real frame a spot on a shared surface and in the pixel area, and writes header,
 * records, palette and pixels in that order. CheckSpriteFile reads the same layout by byte
 * offsets, so a change to the order or size of a field has to be made in both.
 */
#include "tools/assetgen/core/sprite_file.h"

#include <algorithm>
#include <numeric>
#include <set>
#include <stdexcept>

namespace assetgen {

// A set with one frame uses its own number; otherwise set 5, index 2 gives 10502. Ids of such sets
// stay apart only while the index is below 100: set 5, index 100 would equal set 6, index 0.
int SuggestedFrameId(int frameSet, int index, int framesInSet) {
    return framesInSet == 1 ? frameSet : 10000 + 100 * frameSet + index;
}

SpriteFileBuilder::SpriteFileBuilder(int keyIndex, const Palette& palette)
    : key_(keyIndex), palette_(palette) {}

int SpriteFileBuilder::add(int frameSet, IndexedImage image, int frameId, Hotspot hotspot,
                           std::string name) {
    if (image.width <= 0 || image.height <= 0)
        throw std::invalid_argument("sprite frame without pixels: " + name);
    SpriteFrame f;
    f.frameSet = frameSet;
    f.frameId = frameId;
    f.hotspot = hotspot;
    f.name = std::move(name);
    // Leaves room for the zero byte that encode() pads with and CheckSpriteFile insists on.
    if (f.name.size() >= std::size_t(kSpriteNameBytes))
        f.name.resize(kSpriteNameBytes - 1);
    f.image = std::move(image);
    frames_.push_back(std::move(f));
    return int(frames_.size()) - 1;
}

// Colours are matched against the builder's own palette, the one encode() writes into the file.
int SpriteFileBuilder::add(int frameSet, const RgbaImage& image, const QuantiseOptions& options,
                           int frameId, Hotspot hotspot, std::string name) {
    return add(frameSet, Quantise(image, options, palette_), frameId, hotspot, std::move(name));
}

int SpriteFileBuilder::addAlias(int record, int frameSet, int frameId, std::string name) {
    if (record < 0 || record >= int(frames_.size()))
        throw std::out_of_range("alias of a missing record");
    // Follows an alias to its real record, so that aliasOf names a record with pixels and encode()
    // needs just one step: aliasing record 3, itself an alias of 1, stores 1.
    while (frames_[std::size_t(record)].aliasOf >= 0)
        record = frames_[std::size_t(record)].aliasOf;
    SpriteFrame f;
    f.frameSet = frameSet;
    f.frameId = frameId;
    f.hotspot = frames_[std::size_t(record)].hotspot;
    f.name = std::move(name);
    // The image stays empty; encode() takes size and place from the real record.
    f.aliasOf = record;
    frames_.push_back(std::move(f));
    return int(frames_.size()) - 1;
}

// Aliases count too, as they do in the index within the set that encode() writes.
int SpriteFileBuilder::framesInSet(int frameSet) const {
    return int(std::count_if(frames_.begin(), frames_.end(),
                             [&](const SpriteFrame& f) { return f.frameSet == frameSet; }));
}

bool SpriteFileBuilder::hasFrameId(int frameId) const {
    return std::any_of(frames_.begin(), frames_.end(),
                       [&](const SpriteFrame& f) { return f.frameId == frameId; });
}

namespace {
// Where a frame lies: x and y on the surface, offset in bytes from the start of the pixel area.
struct Placement {
    int x = 0, y = 0, offset = 0;
};
} // namespace

Bytes SpriteFileBuilder::encode() const {
    const std::size_t n = frames_.size();
    if (n == 0)
        throw std::logic_error("a sprite file needs at least one frame");

    // Shelf packing: tallest frames first, left to right, rows of shelves.
    int widest = 0;
    for (const auto& f : frames_)
        if (f.aliasOf < 0)
            widest = std::max(widest, f.image.width);
    // At least as wide as the widest frame, so any frame fits on an empty shelf.
    const int surfaceWidth = std::max(widest, 1024);
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < n; ++i)
        if (frames_[i].aliasOf < 0)
            order.push_back(i);
    // With the tallest first, a shelf's first frame sets its height. The stable sort keeps record
    // order among equal heights, so the same input gives the same layout.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return frames_[a].image.height > frames_[b].image.height;
    });
    std::vector<Placement> place(n);
    int shelfY = 0, shelfHeight = 0, cursorX = 0;
    for (std::size_t i : order) {
        const IndexedImage& img = frames_[i].image;
        // Take frames of 600 x 50, 500 x 40 and 300 x 30 on a width of 1024: the second would end
        // at 1100, so it opens a shelf at y 50, and the third follows it at x 500.
        if (cursorX + img.width > surfaceWidth) {
            shelfY += shelfHeight;
            shelfHeight = 0;
            cursorX = 0;
        }
        place[i].x = cursorX;
        place[i].y = shelfY;
        cursorX += img.width;
        shelfHeight = std::max(shelfHeight, img.height);
    }
    const int surfaceHeight = shelfY + shelfHeight;

    // Pixel area: each real frame's rows in record order.
    int offset = 0;
    // Offsets follow record order, not packing order, and must match the loop that writes the
    // pixels at the end.
    for (std::size_t i = 0; i < n; ++i) {
        if (frames_[i].aliasOf >= 0)
            continue;
        place[i].offset = offset;
        offset += PaddedRow(frames_[i].image.width) * frames_[i].image.height;
    }
    // An alias shares its source's place and offset, so the pixels are stored once.
    for (std::size_t i = 0; i < n; ++i)
        if (frames_[i].aliasOf >= 0)
            place[i] = place[std::size_t(frames_[i].aliasOf)];
    const int pixelBytes = offset;
    std::set<int> sets;
    for (const auto& f : frames_)
        sets.insert(f.frameSet);

    Bytes out;
    out.reserve(std::size_t(kSpriteHeaderSize) + n * kSpriteRecordSize + 1024 + pixelBytes);
    // CheckSpriteFile finds these fields by offset: pixel area size at 8, record count at 12,
    // palette size at 24, pixel start at 28, surface size at 32 and 36, key at 44.
    PutU32(out, kSpriteFileMarker);
    PutI32(out, kSpriteFileVersion);
    PutI32(out, pixelBytes);
    PutI32(out, int(n));
    PutI32(out, int(sets.size()));
    PutI32(out, 1);
    PutI32(out, 1024);
    PutI32(out, kSpriteHeaderSize + int(n) * kSpriteRecordSize + 1024); // pixel area start
    PutI32(out, surfaceWidth);
    PutI32(out, surfaceHeight);
    PutI32(out, 0);
    PutI32(out, key_);

    std::vector<int> indexInSet(n);
    {
        std::vector<std::pair<int, int>> counters;
        // Counts up per set in record order: sets 7, 7, 3, 7 get the indices 0, 1, 0, 2.
        for (std::size_t i = 0; i < n; ++i) {
            auto it = std::find_if(counters.begin(), counters.end(),
                                   [&](auto& c) { return c.first == frames_[i].frameSet; });
            if (it == counters.end())
                it = counters.insert(counters.end(), {frames_[i].frameSet, 0});
            indexInSet[i] = it->second++;
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        const SpriteFrame& f = frames_[i];
        const SpriteFrame& src = f.aliasOf >= 0 ? frames_[std::size_t(f.aliasOf)] : f;
        std::size_t start = out.size();
        out.insert(out.end(), f.name.begin(), f.name.end());
        // Zeros fill the name field to its fixed length, so the numbers after it start at the same
        // offset in each record.
        out.resize(start + kSpriteNameBytes, 0);
        PutI32(out, f.frameId);
        PutI32(out, f.frameSet);
        PutI32(out, indexInSet[i]);
        PutI32(out, f.aliasOf);
        PutI32(out, place[i].offset);
        PutI32(out, place[i].x);
        PutI32(out, place[i].y);
        PutI32(out, src.image.width);
        PutI32(out, src.image.height);
        PutI32(out, f.hotspot.x);
        PutI32(out, f.hotspot.y);
    }
    auto table = ColourTable(palette_);
    out.insert(out.end(), table.begin(), table.end());
    for (const auto& f : frames_) {
        if (f.aliasOf >= 0)
            continue;
        int row = PaddedRow(f.image.width);
        // Rows go out bottom first, each filled with zeros to the PaddedRow length;
        // CheckSpriteFile turns them back.
        for (int y = f.image.height - 1; y >= 0; --y) {
            const std::uint8_t* p = f.image.pixels.data() + std::size_t(y) * f.image.width;
            out.insert(out.end(), p, p + f.image.width);
            out.insert(out.end(), std::size_t(row - f.image.width), 0);
        }
    }
    return out;
}

// The pointers refer into frames and hold only while that vector is unchanged.
std::vector<const DecodedFrame*> DecodedSpriteFile::set(int frameSet) const {
    std::vector<const DecodedFrame*> out;
    for (const auto& f : frames)
        if (f.frameSet == frameSet)
            out.push_back(&f);
    return out;
}

// With duplicate ids the first record wins.
const DecodedFrame* DecodedSpriteFile::byId(int frameId) const {
    for (const auto& f : frames)
        if (f.frameId == frameId)
            return &f;
    return nullptr;
}

// Stops at the first broken rule and returns nullopt, with the reason in error if that is not
// null; on success error is left as it was.
std::optional<DecodedSpriteFile> CheckSpriteFile(std::span<const std::uint8_t> in,
                                                 std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<DecodedSpriteFile> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    if (in.size() < std::size_t(kSpriteHeaderSize))
        return fail("shorter than the header");
    if (GetU32(in, 0) != kSpriteFileMarker || GetI32(in, 4) != kSpriteFileVersion)
        return fail("no sprite file marker or unknown version");
    const std::int32_t n = GetI32(in, 12);
    if (n <= 0)
        return fail("no component records");
    if (GetI32(in, 24) != 1024)
        return fail("palette block is not 1024 bytes");
    DecodedSpriteFile out;
    out.surfaceWidth = GetI32(in, 32);
    out.surfaceHeight = GetI32(in, 36);
    out.keyIndex = GetI32(in, 44);
    // Tested before the surface is allocated, which caps it at 8192 x 65536 pixels.
    if (out.surfaceWidth <= 0 || out.surfaceHeight <= 0 || out.surfaceWidth > 8192 ||
        out.surfaceHeight > 65536)
        return fail("implausible surface size");
    if (out.keyIndex < 0 || out.keyIndex > 255)
        return fail("key index outside the palette");
    const std::size_t records = std::size_t(kSpriteHeaderSize);
    const std::size_t paletteAt = records + std::size_t(n) * kSpriteRecordSize;
    const std::size_t pixelsAt = paletteAt + 1024;
    if (in.size() < pixelsAt)
        return fail("records or palette cut short");
    if (std::size_t(GetI32(in, 28)) != pixelsAt)
        return fail("pixel area offset field is wrong");
    const std::size_t pixelBytes = in.size() - pixelsAt;
    if (std::size_t(GetI32(in, 8)) != pixelBytes)
        return fail("pixel area size field is wrong");
    for (int i = 0; i < 256; ++i)
        out.palette[i] = {in[paletteAt + 4 * i + 2], in[paletteAt + 4 * i + 1],
                          in[paletteAt + 4 * i]};

    // Pixels that no frame covers keep the key. ownerIndex holds the first record to cover each
    // pixel, or -1.
    out.surface = IndexedImage(out.surfaceWidth, out.surfaceHeight, std::uint8_t(out.keyIndex));
    std::vector<std::int32_t> ownerIndex(std::size_t(out.surfaceWidth) * out.surfaceHeight, -1);
    std::size_t used = 0;
    for (std::int32_t i = 0; i < n; ++i) {
        std::size_t r = records + std::size_t(i) * kSpriteRecordSize;
        DecodedFrame f;
        f.record = i;
        std::size_t nameEnd = r;
        while (nameEnd < r + kSpriteNameBytes && in[nameEnd] != 0)
            ++nameEnd;
        if (nameEnd == r + kSpriteNameBytes)
            return fail("record " + std::to_string(i) + ": name is not zero-terminated");
        f.name.assign(in.begin() + std::ptrdiff_t(r), in.begin() + std::ptrdiff_t(nameEnd));
        f.frameId = GetI32(in, r + 228);
        f.frameSet = GetI32(in, r + 232);
        std::int32_t offset = GetI32(in, r + 244);
        f.x = GetI32(in, r + 248);
        f.y = GetI32(in, r + 252);
        f.width = GetI32(in, r + 256);
        f.height = GetI32(in, r + 260);
        f.hotspot = {GetI32(in, r + 264), GetI32(in, r + 268)};
        const std::string where = "record " + std::to_string(i) + " (" + f.name + ")";
        if (f.width <= 0 || f.height <= 0)
            return fail(where + ": empty frame");
        if (f.x < 0 || f.y < 0 || f.x + f.width > out.surfaceWidth ||
            f.y + f.height > out.surfaceHeight)
            return fail(where + ": outside the surface");
        std::size_t row = std::size_t(PaddedRow(f.width));
        if (offset < 0 || std::size_t(offset) + row * f.height > pixelBytes)
            return fail(where + ": pixels outside the pixel area");
        // Remembers the furthest byte a frame reaches, for the comparison with the area's size
        // after the loop. Taking the maximum lets an alias repeat an earlier range.
        used = std::max(used, std::size_t(offset) + row * f.height);
        f.image = IndexedImage(f.width, f.height);
        for (int y = 0; y < f.height; ++y) {
            // Undoes the bottom-up order: in a frame 3 high, y = 0 reads stored row 2.
            const std::uint8_t* src =
                in.data() + pixelsAt + offset + std::size_t(f.height - 1 - y) * row;
            for (std::size_t pad = std::size_t(f.width); pad < row; ++pad)
                if (src[pad] != 0)
                    return fail(where + ": row padding is not 0");
            for (int x = 0; x < f.width; ++x) {
                f.image.at(x, y) = src[x];
                std::size_t s = std::size_t(f.y + y) * out.surfaceWidth + std::size_t(f.x + x);
                std::int32_t prev = ownerIndex[s];
                // Frames may overlap only when rectangle and pixels agree, which is how an alias
                // passes. A frame visits each of its pixels once and is appended after its loops,
                // so prev is below i and out.frames[prev] exists.
                if (prev >= 0) {
                    const DecodedFrame& p = out.frames[std::size_t(prev)];
                    if (p.x != f.x || p.y != f.y || p.width != f.width || p.height != f.height ||
                        out.surface.pixels[s] != src[x])
                        return fail(where + ": overlaps record " + std::to_string(prev));
                } else {
                    ownerIndex[s] = i;
                }
                out.surface.pixels[s] = src[x];
            }
        }
        out.frames.push_back(std::move(f));
    }
    if (used != pixelBytes)
        return fail("stray bytes after the last frame's pixels");
    return out;
}

} // namespace assetgen
