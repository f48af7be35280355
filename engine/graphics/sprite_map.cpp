/*
 * Parses a sprite file and copies its frames onto a surface. Load reads the file and hands the
 * bytes to LoadFromBytes, which checks header and records before it replaces the map's contents.
 * FillSurface later takes the pixels from the kept bytes or from the file at path. GetFrames
 * answers from the component records alone, while GetPixel also reads the surface that was filled.
 */
#include "engine/graphics/sprite_map.h"

#include "engine/data/data.h"
#include "engine/graphics/surface.h"
#include "plat/byte_reader.h"
#include "plat/files.h"

#include <cstdlib>
#include <cstring>

namespace {

// Rounds a row up to a multiple of 4 bytes: 5 becomes 8, 8 stays 8.
long long PaddedRow(long long width) {
    return (width + 3) & ~3LL;
}

// Where the pixel area starts in a file with this header.
long long PixelAreaStart(long long count, long long paletteSize) {
    return static_cast<long long>(GSpriteMap::headerSize) +
           count * static_cast<long long>(GComponent::recordSize) + paletteSize;
}

// How far a hotspot may lie from its frame: far beyond any picture, near
// enough that positions computed from it cannot overflow.
constexpr long long kHotspotLimit = 1 << 20;

// A frame that lies on the surface, whose rows lie inside the pixel area and
// whose hotspot is a real position.
bool FrameFits(const GComponent& c, long long surfaceWidth, long long surfaceHeight,
               long long pixelAreaSize) {
    if (std::llabs(c.HotX()) > kHotspotLimit || std::llabs(c.HotY()) > kHotspotLimit)
        return false;
    // Held as long long so that sums such as x + w cannot overflow on large record values.
    const long long x = c.X(), y = c.Y(), w = c.Width(), h = c.Height(), off = c.PixelOffset();
    if (w < 0 || h < 0 || x < 0 || y < 0 || x + w > surfaceWidth || y + h > surfaceHeight)
        return false;
    // Padding counts towards the size: a 5 x 3 frame takes 8 * 3 = 24 bytes, so in a pixel area of
    // 100 bytes the highest accepted offset is 76.
    return off >= 0 && off + PaddedRow(w) * h <= pixelAreaSize;
}

} // namespace

GSpriteMap::GSpriteMap() {
    SetHeaderField(20, 1);
}

int GSpriteMap::HeaderField(std::size_t offset) const {
    return plat::ReadI32(header, offset).value_or(0);
}

void GSpriteMap::SetHeaderField(std::size_t offset, int value) {
    // Written low byte first whatever the host's byte order: 258 becomes 2, 1, 0, 0. The offset
    // must leave four bytes inside the header, as nothing checks it here.
    const auto bits = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        header[offset + i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

bool GSpriteMap::Load(const std::string& name) {
    path = name;
    auto found = plat::FindGameFile(name);
    GData file;
    if (!found || !file.Open(found->string(), GData::modeRead))
        return false;
    // FillSurface opens path without another FindGameFile, so the resolved location is kept.
    path = found->string();
    const std::vector<std::uint8_t> bytes = file.ReadRest();
    file.Close();
    if (!LoadFromBytes(bytes))
        return false;
    keptBytes.clear(); // FillSurface reads the file again
    return true;
}

// Works in locals and commits at the end, so a refused file leaves header, palette, components and
// kept bytes as they were.
bool GSpriteMap::LoadFromBytes(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < headerSize)
        return false;
    plat::ByteReader in(bytes, 12);
    const std::int32_t count = in.I32();
    in.Seek(24);
    const std::int32_t paletteSize = in.I32();
    in.Seek(32);
    const std::int32_t surfaceWidth = in.I32();
    const std::int32_t surfaceHeight = in.I32();
    // The product is limited as well as the sides: 16384 x 16384 passes the side limit but is four
    // times the pixel limit.
    if (count < 0 || paletteSize < 0 || surfaceWidth < 0 || surfaceHeight < 0 ||
        surfaceWidth > maxSurfaceSide || surfaceHeight > maxSurfaceSide ||
        static_cast<long long>(surfaceWidth) * surfaceHeight > maxSurfacePixels)
        return false;
    const long long pixelStart = PixelAreaStart(count, paletteSize);
    // This also ties count to the real length of the data, which bounds the reserve and keeps the
    // record and palette ranges below inside bytes.
    if (pixelStart > static_cast<long long>(bytes.size()))
        return false; // records or palette cut short
    const long long pixelAreaSize = static_cast<long long>(bytes.size()) - pixelStart;

    std::vector<std::unique_ptr<GComponent>> read;
    read.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) {
        auto component = std::make_unique<GComponent>(
            bytes.subspan(headerSize + static_cast<std::size_t>(i) * GComponent::recordSize,
                          GComponent::recordSize));
        // A skipped frame does not lower the count in the header, so ComponentCount can exceed the
        // size of components. PixelAreaStart needs the file's own count, because the skipped
        // records still take up room.
        if (FrameFits(*component, surfaceWidth, surfaceHeight, pixelAreaSize))
            read.push_back(std::move(component));
    }

    std::memcpy(header.data(), bytes.data(), headerSize);
    const std::size_t paletteStart =
        headerSize + static_cast<std::size_t>(count) * GComponent::recordSize;
    palette = std::vector<std::uint8_t>(bytes.begin() + paletteStart,
                                        bytes.begin() + paletteStart + paletteSize);
    components = std::move(read);
    keptBytes.assign(bytes.begin(), bytes.end());
    return true;
}

bool GSpriteMap::FillSurface(GSurface* surface) {
    // With no components left, after DeleteComponents or when all frames were skipped, the fill
    // fails, and so does GSurface::Restore for a surface made from this map.
    if (components.empty() || surface == nullptr)
        return false;
    if (!keptBytes.empty())
        return FillFromBytes(surface, keptBytes);
    GData file;
    if (!file.Open(path, GData::modeRead))
        return false;
    const std::vector<std::uint8_t> bytes = file.ReadRest();
    file.Close();
    return FillFromBytes(surface, bytes);
}

bool GSpriteMap::FillFromBytes(GSurface* surface, std::span<const std::uint8_t> file) const {
    if (surface->Lock() != plat::kDisplayOk)
        return false;
    const bool sizeMatches =
        surface->Width() == SurfaceWidth() && surface->Height() == SurfaceHeight();
    surface->Unlock();
    if (!sizeMatches)
        return false;
    // The file may have changed since Load: every frame is checked against it again.
    const long long pixelStart = PixelAreaStart(ComponentCount(), PaletteSize());
    if (pixelStart > static_cast<long long>(file.size()))
        return false;
    const long long pixelAreaSize = static_cast<long long>(file.size()) - pixelStart;
    const std::uint8_t* area = file.data() + pixelStart;
    bool unlocked = true;
    for (const auto& c : components) {
        // A frame that no longer fits is left out without making the result false.
        if (!FrameFits(*c, SurfaceWidth(), SurfaceHeight(), pixelAreaSize))
            continue;
        if (surface->Lock() != plat::kDisplayOk)
            return false;
        const long long row = PaddedRow(c->Width());
        std::uint8_t* to =
            surface->LockedBits() + static_cast<std::size_t>(c->Y()) * surface->Pitch() + c->X();
        for (int i = 0; i < c->Height(); ++i) {
            // File rows run bottom-up: with height 3, surface row 0 comes from file row 2. Only
            // Width bytes are copied, so the padding never reaches the neighbouring frame.
            const std::uint8_t* from = area + c->PixelOffset() + (c->Height() - 1 - i) * row;
            std::memcpy(to + static_cast<std::size_t>(i) * surface->Pitch(), from,
                        static_cast<std::size_t>(c->Width()));
        }
        // Unlock stands first in the condition so that it still runs after an earlier one has
        // failed.
        unlocked = surface->Unlock() == plat::kDisplayOk && unlocked;
    }
    return unlocked;
}

bool GSpriteMap::GetFrames(int frameSet, std::list<std::unique_ptr<GFrame>>& out) const {
    bool any = false;
    for (const auto& c : components) {
        if (c->FrameSet() != frameSet)
            continue;
        auto frame = std::make_unique<GFrame>();
        // Right and bottom are exclusive: a 5 x 3 frame at (10, 20) gives 10, 20, 15, 23.
        frame->rect = {c->X(), c->Y(), c->X() + c->Width(), c->Y() + c->Height()};
        frame->frameId = c->FrameId();
        frame->hotX = c->HotX();
        frame->hotY = c->HotY();
        out.push_back(std::move(frame));
        any = true;
    }
    return any;
}

int GSpriteMap::GetPixel(int frameId, int x, int y, GSurface* surface) const {
    const GComponent* found = nullptr;
    // With duplicate ids the first component in file order wins.
    for (const auto& c : components)
        if (c->FrameId() == frameId) {
            found = c.get();
            break;
        }
    if (found == nullptr || surface == nullptr || x < 0 || y < 0 || x >= found->Width() ||
        y >= found->Height())
        return -1;
    const int sx = found->X() + x, sy = found->Y() + y;
    // The frame was checked against the header's size, but the caller may pass a smaller surface.
    if (sx >= surface->Width() || sy >= surface->Height() || surface->Lock() != plat::kDisplayOk)
        return -1;
    const int value = surface->LockedBits()[static_cast<std::size_t>(sy) * surface->Pitch() + sx];
    surface->Unlock();
    return value;
}

int GSpriteMap::GetColours(int count, GColour* out) const {
    if (!palette || out == nullptr || count <= 0)
        return 0;
    // Four bytes make an entry and an incomplete last one is ignored: 1022 bytes give 255 entries.
    const int available = static_cast<int>(palette->size() / 4);
    const int n = std::min(count, available);
    // The file holds blue, green, red and a fourth byte, which is dropped; the result is in red,
    // green, blue order.
    for (int i = 0; i < n; ++i)
        out[i] = {(*palette)[4 * i + 2], (*palette)[4 * i + 1], (*palette)[4 * i], 0};
    return n;
}

void GSpriteMap::DeleteComponents() {
    components.clear();
}
