/*
 * Holds an 8-bit picture as a header, a colour table and a block of bottom-up rows, and moves its
 * pixels to other pictures, surfaces and device contexts. Pixel access goes through PixelAddress,
 * which turns top-down coordinates into a stored row and has RowStart check it against the block.
 * Create and the two byte readers replace header, colours and pixels together, because the row
 * arithmetic is valid only while the three agree. The drawing calls copy palette indices and do no
 * colour conversion.
 */
#include "engine/graphics/dib.h"

#include "engine/data/data.h"
#include "engine/graphics/surface.h"
#include "plat/bmp_header.h"
#include "plat/byte_reader.h"
#include "plat/resources.h"

#include <algorithm>
#include <cstring>

namespace {

// The game's header from a parsed one: the 40-byte layout's size whatever
// layout the file used.
GBitmapInfoHeader FromParsed(const plat::BmpInfoHeader& parsed) {
    GBitmapInfoHeader h = parsed;
    h.size = plat::kBmpInfoHeaderSize;
    return h;
}

int ColoursForBitCount(int bitCount) {
    return plat::BmpTableColours(bitCount);
}

// Bytes of one stored row at the header's bit count.
long long StoredRowBytes(const GBitmapInfoHeader& h) {
    return plat::BmpRowBytes(h.width, h.bitCount);
}

// The picture sizes the readers accept: positive, and small enough that the
// pixel block (a few hundred megabytes at most) is a real picture.
bool PlausibleSize(const GBitmapInfoHeader& h) {
    // A negative height, which BMP uses for top-down rows, is refused here, so the bottom-up
    // arithmetic elsewhere holds.
    return h.width > 0 && h.height > 0 && h.width <= 32768 && h.height <= 32768;
}

} // namespace

GDIB::GDIB() {
    kind = 1;
    Create(16, 16);
}

bool GDIB::Create(int width, int height) {
    // Refused sizes return before anything is touched, so the current picture survives.
    if (width < 1 || height < 1 || width > 32768 || height > 32768)
        return false;
    GBitmapInfoHeader h;
    h.width = width;
    h.height = height;
    header = h;
    for (int i = 0; i < 256; ++i) {
        const auto v = static_cast<std::uint8_t>(i);
        colours[i] = {v, v, v, 0};
    }
    bits.assign(static_cast<std::size_t>(RowBytes()) * height, 0);
    ownsBits = true;
    return true;
}

int GDIB::ColourCount() const {
    int count = ColoursForBitCount(header.bitCount);
    // A nonzero colours-used field overrides the count implied by the bit depth: 16 gives 16, and
    // anything above 256 is cut to 256, the size of the table.
    if (header.size == plat::kBmpInfoHeaderSize && header.clrUsed != 0)
        count = static_cast<int>(std::min<std::uint32_t>(header.clrUsed, 256));
    return count;
}

const std::uint8_t* GDIB::RowStart(int row) const {
    if (row < 0 || row >= header.height)
        return nullptr;
    const std::size_t start = static_cast<std::size_t>(row) * RowBytes();
    // Only the visible width has to lie inside the block, so a final row without its padding bytes
    // is still accepted.
    if (start + static_cast<std::size_t>(header.width) > bits.size())
        return nullptr;
    return bits.data() + start;
}

std::uint8_t* GDIB::PixelAddress(int x, int y) {
    if (x < 0 || y < 0 || x >= header.width || y >= header.height)
        return nullptr;
    // Stored rows run bottom-up: in a picture 16 rows high, y = 0 is stored row 15 and y = 15 is
    // stored row 0.
    const std::uint8_t* row = RowStart(header.height - y - 1);
    return row ? const_cast<std::uint8_t*>(row) + x : nullptr;
}

int GDIB::GetColours(int first, int count, GColour* out) const {
    if (out == nullptr || first < 0 || count <= 0 || first >= 256)
        return 0;
    // The range is cut at the end of the table, and the return value tells how many entries were
    // written: first 250 with count 10 gives 6.
    const int last = std::min(first + count, 256);
    for (int i = first; i < last; ++i)
        out[i - first] = {colours[i][2], colours[i][1], colours[i][0], 0};
    return last - first;
}

int GDIB::GetColourTable(int first, int count, std::uint8_t* out) const {
    if (out == nullptr || first < 0 || count <= 0 || first >= 256)
        return 0;
    const int last = std::min(first + count, 256);
    for (int i = first; i < last; ++i)
        std::memcpy(out + 4 * (i - first), colours[i].data(), 4);
    return last - first;
}

std::uint32_t GDIB::KeyColour() const {
    // The mask keeps the index inside the table, so a key index of -1 reads entry 255. The result
    // has red in the low byte, then green, then blue.
    const auto& c = colours[static_cast<std::size_t>(keyIndex) & 0xFF];
    return std::uint32_t{c[2]} | (std::uint32_t{c[1]} << 8) | (std::uint32_t{c[0]} << 16);
}

int GDIB::CopyBlockTo(GImageData* targetData, int targetX, int targetY, int width, int height,
                      int sourceX, int sourceY, int key) {
    // The target must be a GDIB too, because the copy writes through its pixel addresses.
    auto* target = dynamic_cast<GDIB*>(targetData);
    if (target == nullptr || width <= 0 || height <= 0)
        return 0;
    // Lowest row of the block first, moving up, as the rows are stored.
    for (int row = height - 1; row >= 0; --row) {
        for (int col = 0; col < width; ++col) {
            const std::uint8_t* from = PixelAddress(sourceX + col, sourceY + row);
            std::uint8_t* to = target->PixelAddress(targetX + col, targetY + row);
            // Clipping is done pixel by pixel: a position outside either picture is skipped, and
            // the call still returns 1 even if nothing was copied.
            if (from == nullptr || to == nullptr)
                continue;
            // A key of -1 copies every pixel; any other key leaves the target untouched where the
            // source holds that index.
            if (key == -1 || *from != key)
                *to = *from;
        }
    }
    return 1;
}

// Returns the number of rows copied. Once the lock is taken, every path reaches the Unlock at the
// end, so a new early return must not be added between them.
int GDIB::CopyRectToSurface(GSurface* surface, const plat::Rect& r, int x, int y) {
    if (surface == nullptr || surface->Lock() != plat::kDisplayOk)
        return 0;
    const int surfaceWidth = surface->Width(), surfaceHeight = surface->Height();
    const bool proceed = r.left >= 0 && r.top >= 0 && r.left < header.width &&
                         r.top < header.height && x <= surfaceWidth && y <= surfaceHeight &&
                         x + r.Width() > 0 && y + r.Height() > 0;
    int copied = 0;
    if (proceed) {
        // The part of the rectangle left of or above the surface is skipped in the source, and the
        // target start moves to 0 to match. With x = -5, a 20-wide rectangle, a 100-wide picture
        // and a 640-wide surface, skipX is 5 and min(20, 100, 645) - 5 leaves 15 columns.
        const int skipX = std::max(0, -x), skipY = std::max(0, -y);
        const int toX = std::max(x, 0), toY = std::max(y, 0);
        const int columns = std::min({r.Width(), header.width - r.left, surfaceWidth - x}) - skipX;
        const int rows = std::min({r.Height(), header.height - r.top, surfaceHeight - y}) - skipY;
        std::uint8_t* base = surface->LockedBits();
        // A rectangle that starts exactly at the right edge passes the test above with 0 columns,
        // so the column count is checked here as well.
        for (int i = 0; columns > 0 && i < rows; ++i) {
            const std::uint8_t* from = PixelAddress(r.left + skipX, r.top + skipY + i);
            if (from == nullptr)
                break;
            std::memcpy(base + static_cast<std::size_t>(toY + i) * surface->Pitch() + toX, from,
                        static_cast<std::size_t>(columns));
            ++copied;
        }
    }
    surface->Unlock();
    return copied;
}

int GDIB::CopyToSurface(GSurface* surface, int x, int y) {
    return CopyRectToSurface(surface, plat::Rect{0, 0, header.width, header.height}, x, y);
}

int GDIB::DrawToDC(plat::DrawContext* dc, int x, int y, unsigned rop) {
    if (dc == nullptr || dc->surface == nullptr)
        return 0;
    plat::Surface& s = *dc->surface;
    std::uint8_t* base = nullptr;
    int pitch = 0;
    if (s.Lock(&base, &pitch) != plat::kDisplayOk)
        return 0;
    int drawn = 0;
    for (int row = 0; row < header.height; ++row) {
        const int ty = y + row;
        if (ty < 0 || ty >= s.Height())
            continue;
        // These are the picture columns that land on the surface. With x = -10, a width of 100 and
        // a surface 50 wide they run from 10 to 60, and x + from puts the first at column 0.
        const int from = std::max(0, -x), to = std::min(header.width, s.Width() - x);
        const std::uint8_t* source = PixelAddress(0, row);
        if (source == nullptr || from >= to)
            continue;
        std::memcpy(base + static_cast<std::size_t>(ty) * pitch + x + from, source + from,
                    static_cast<std::size_t>(to - from));
        ++drawn;
    }
    s.Unlock();
    return drawn;
}

int GDIB::DrawToSurfaceDC(GSurface* surface, int x, int y, unsigned rop) {
    plat::DrawContext dc;
    if (surface == nullptr || surface->GetDC(&dc) != plat::kDisplayOk)
        return plat::kDisplayGeneric;
    // The row count is dropped: the result reports whether a context was obtained, not whether
    // anything was visible. The context has to be released before returning.
    DrawToDC(&dc, x, y, rop);
    surface->ReleaseDC(&dc);
    return plat::kDisplayOk;
}

bool GDIB::ReadFromFile(GData& file) {
    return ReadFromBytes(file.ReadRest());
}

// Everything is parsed into local variables and checked first; the members are assigned only after
// the last test, which is how a refused file leaves the old picture intact.
bool GDIB::ReadFromBytes(std::span<const std::uint8_t> in) {
    const auto file = plat::ParseBmpFileHeader(in);
    if (!file) {
        return false;
    }
    const auto parsed = plat::ParseBmpInfoHeader(in.subspan(plat::kBmpFileHeaderSize));
    // The 40-byte header, a later one that begins with it, or the older core layout.
    if (!parsed || parsed->size > 256) {
        return false;
    }
    GBitmapInfoHeader h = FromParsed(*parsed);
    std::array<std::array<std::uint8_t, 4>, 256> table{};
    // The colour table follows the information header at the size the file states, so longer
    // headers are skipped correctly. This must use the parsed size, since the copy in h has been
    // set to 40.
    const std::size_t tableStart = plat::kBmpFileHeaderSize + parsed->size;
    int count = ColoursForBitCount(h.bitCount);
    if (parsed->Core()) {
        // 3-byte colour entries.
        plat::ByteReader entries(in, tableStart);
        for (int i = 0; i < count; ++i) {
            const auto entry = entries.Take(3);
            if (!entries.Ok()) {
                return false;
            }
            table[i] = {entry[0], entry[1], entry[2], 0};
        }
    } else {
        // Colours used may not exceed what the bit depth allows, and only uncompressed pixels are
        // taken. Zero means the full table for that depth.
        if (h.clrUsed > static_cast<std::uint32_t>(count) || h.compression != 0) {
            return false;
        }
        if (h.clrUsed != 0) {
            count = static_cast<int>(h.clrUsed);
        }
        // The full table is read where the file holds it; the entries in use must be there.
        if (in.size() < tableStart + 4 * static_cast<std::size_t>(count)) {
            return false;
        }
        // With 16 colours in use, 64 bytes are required, but up to 1024 are copied if present. The
        // cap also keeps i / 4 below 256.
        const std::size_t available = std::min<std::size_t>(1024, in.size() - tableStart);
        for (std::size_t i = 0; i < available; ++i) {
            table[i / 4][i % 4] = in[tableStart + i];
        }
    }
    if (count == 0 || !PlausibleSize(h)) {
        return false;
    }

    // The pixel block runs from the pixel offset to the file size the header gives.
    const std::uint32_t fileSize = file->fileSize;
    const std::uint32_t pixelOffset = file->pixelOffset;
    // These comparisons come before the subtraction below, which is unsigned and would wrap if the
    // offset lay past the file size. They also keep the copied range inside the input.
    if (pixelOffset < tableStart || fileSize < pixelOffset || fileSize > in.size()) {
        return false;
    }
    const std::size_t pixelBytes = fileSize - pixelOffset;
    if (static_cast<long long>(pixelBytes) < StoredRowBytes(h) * h.height) {
        return false;
    }

    header = h;
    colours = table;
    bits.assign(in.begin() + pixelOffset, in.begin() + fileSize);
    ownsBits = true;
    return true;
}

bool GDIB::LoadResource(int id) {
    auto bytes = plat::FindResource(plat::ResourceKind::Bitmap, id);
    // The size and layout checks run only when the resource was found; a missing one returns false
    // with the picture unchanged.
    return bytes && LoadResourceBytes(*bytes);
}

bool GDIB::LoadResourceBytes(std::span<const std::uint8_t> in) {
    constexpr std::size_t infoSize = plat::kBmpInfoHeaderSize + 1024;
    const auto parsed = plat::ParseBmpInfoHeader(in);
    // The input must hold the header and a full 256-entry table, 40 + 1024 = 1064 bytes. This also
    // keeps the later subtraction of infoSize from wrapping.
    if (in.size() < infoSize || !parsed || parsed->size != plat::kBmpInfoHeaderSize)
        return false;
    const GBitmapInfoHeader h = FromParsed(*parsed);
    if (h.bitCount != 8 || h.compression != 0 || !PlausibleSize(h))
        return false;
    const std::size_t rowBytes = (static_cast<std::size_t>(h.width) + 3) & ~std::size_t{3};
    const std::size_t needed = rowBytes * static_cast<std::size_t>(h.height);
    // An image size of 0 is allowed for uncompressed bitmaps, so the size is then computed from
    // the padded rows: 18 x 10 needs 20 * 10 = 200 bytes. A stated size may be larger, but not
    // smaller.
    const std::size_t imageSize = h.sizeImage != 0 ? h.sizeImage : needed;
    if (imageSize < needed || in.size() - infoSize < imageSize)
        return false;
    header = h;
    for (int i = 0; i < 256; ++i)
        std::memcpy(colours[i].data(), &in[40 + 4 * i], 4);
    bits.assign(in.begin() + infoSize, in.begin() + infoSize + imageSize);
    ownsBits = true;
    return true;
}
