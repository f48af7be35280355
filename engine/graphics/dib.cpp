#include "engine/graphics/dib.h"

#include "engine/data/data.h"
#include "engine/graphics/surface.h"
#include "plat/resources.h"

#include <algorithm>
#include <cstring>

namespace {

std::uint16_t Read16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

std::uint32_t Read32(const std::uint8_t* p) {
    return std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) |
           (std::uint32_t{p[3]} << 24);
}

GBitmapInfoHeader ParseInfoHeader(const std::uint8_t* p) {
    GBitmapInfoHeader h;
    h.size = static_cast<std::int32_t>(Read32(p));
    h.width = static_cast<std::int32_t>(Read32(p + 4));
    h.height = static_cast<std::int32_t>(Read32(p + 8));
    h.planes = Read16(p + 12);
    h.bitCount = Read16(p + 14);
    h.compression = Read32(p + 16);
    h.sizeImage = Read32(p + 20);
    h.xPelsPerMeter = static_cast<std::int32_t>(Read32(p + 24));
    h.yPelsPerMeter = static_cast<std::int32_t>(Read32(p + 28));
    h.clrUsed = Read32(p + 32);
    h.clrImportant = Read32(p + 36);
    return h;
}

int ColoursForBitCount(int bitCount) {
    switch (bitCount) {
    case 1:
        return 2;
    case 4:
        return 16;
    case 8:
        return 256;
    default:
        return 0;
    }
}

// Bytes of one stored row at the header's bit count.
long long StoredRowBytes(const GBitmapInfoHeader& h) {
    return ((static_cast<long long>(h.width) * h.bitCount + 31) / 32) * 4;
}

// The picture sizes the readers accept: positive, and small enough that the
// pixel block (a few hundred megabytes at most) is a real picture.
bool PlausibleSize(const GBitmapInfoHeader& h) {
    return h.width > 0 && h.height > 0 && h.width <= 32768 && h.height <= 32768;
}

} // namespace

GDIB::GDIB() {
    kind = 1;
    Create(16, 16);
}

bool GDIB::Create(int width, int height) {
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
    if (header.size == 40 && header.clrUsed != 0)
        count = static_cast<int>(std::min<std::uint32_t>(header.clrUsed, 256));
    return count;
}

const std::uint8_t* GDIB::RowStart(int row) const {
    if (row < 0 || row >= header.height)
        return nullptr;
    const std::size_t start = static_cast<std::size_t>(row) * RowBytes();
    if (start + static_cast<std::size_t>(header.width) > bits.size())
        return nullptr;
    return bits.data() + start;
}

std::uint8_t* GDIB::PixelAddress(int x, int y) {
    if (x < 0 || y < 0 || x >= header.width || y >= header.height)
        return nullptr;
    const std::uint8_t* row = RowStart(header.height - y - 1);
    return row ? const_cast<std::uint8_t*>(row) + x : nullptr;
}

int GDIB::GetColours(int first, int count, GColour* out) const {
    if (out == nullptr || first < 0 || count <= 0 || first >= 256)
        return 0;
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
    const auto& c = colours[static_cast<std::size_t>(keyIndex) & 0xFF];
    return std::uint32_t{c[2]} | (std::uint32_t{c[1]} << 8) | (std::uint32_t{c[0]} << 16);
}

int GDIB::CopyBlockTo(GImageData* targetData, int targetX, int targetY, int width, int height,
                      int sourceX, int sourceY, int key) {
    auto* target = dynamic_cast<GDIB*>(targetData);
    if (target == nullptr || width <= 0 || height <= 0)
        return 0;
    // Lowest row of the block first, moving up, as the rows are stored.
    for (int row = height - 1; row >= 0; --row) {
        for (int col = 0; col < width; ++col) {
            const std::uint8_t* from = PixelAddress(sourceX + col, sourceY + row);
            std::uint8_t* to = target->PixelAddress(targetX + col, targetY + row);
            if (from == nullptr || to == nullptr)
                continue;
            if (key == -1 || *from != key)
                *to = *from;
        }
    }
    return 1;
}

int GDIB::CopyRectToSurface(GSurface* surface, const plat::Rect& r, int x, int y) {
    if (surface == nullptr || surface->Lock() != plat::kDisplayOk)
        return 0;
    const int surfaceWidth = surface->Width(), surfaceHeight = surface->Height();
    const bool proceed = r.left >= 0 && r.top >= 0 && r.left < header.width &&
                         r.top < header.height && x <= surfaceWidth && y <= surfaceHeight &&
                         x + r.Width() > 0 && y + r.Height() > 0;
    int copied = 0;
    if (proceed) {
        const int skipX = std::max(0, -x), skipY = std::max(0, -y);
        const int toX = std::max(x, 0), toY = std::max(y, 0);
        const int columns = std::min({r.Width(), header.width - r.left, surfaceWidth - x}) - skipX;
        const int rows = std::min({r.Height(), header.height - r.top, surfaceHeight - y}) - skipY;
        std::uint8_t* base = surface->LockedBits();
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
    DrawToDC(&dc, x, y, rop);
    surface->ReleaseDC(&dc);
    return plat::kDisplayOk;
}

bool GDIB::ReadFromFile(GData& file) {
    return ReadFromBytes(file.ReadRest());
}

bool GDIB::ReadFromBytes(std::span<const std::uint8_t> in) {
    constexpr std::size_t fileHeaderSize = 14;
    if (in.size() < fileHeaderSize + 12 || in[0] != 'B' || in[1] != 'M')
        return false;
    const std::uint32_t fileSize = Read32(&in[2]);
    const std::uint32_t pixelOffset = Read32(&in[10]);
    const std::uint32_t headerSize = Read32(&in[fileHeaderSize]);

    GBitmapInfoHeader h;
    std::array<std::array<std::uint8_t, 4>, 256> table{};
    std::size_t tableStart = 0;
    int count = 0;
    if (headerSize == 12) {
        // The older core layout: 16-bit sizes, 3-byte colour entries.
        const std::uint8_t* p = &in[fileHeaderSize];
        h = GBitmapInfoHeader{};
        h.width = Read16(p + 4);
        h.height = Read16(p + 6);
        h.planes = Read16(p + 8);
        h.bitCount = Read16(p + 10);
        count = ColoursForBitCount(h.bitCount);
        tableStart = fileHeaderSize + 12;
        if (in.size() < tableStart + 3 * static_cast<std::size_t>(count))
            return false;
        for (int i = 0; i < count; ++i)
            table[i] = {in[tableStart + 3 * i], in[tableStart + 3 * i + 1],
                        in[tableStart + 3 * i + 2], 0};
    } else if (headerSize >= 40 && headerSize <= 256) {
        // The 40-byte header, or a later one that begins with it.
        if (in.size() < fileHeaderSize + headerSize)
            return false;
        h = ParseInfoHeader(&in[fileHeaderSize]);
        h.size = 40;
        count = ColoursForBitCount(h.bitCount);
        if (h.clrUsed > static_cast<std::uint32_t>(count) || h.compression != 0)
            return false;
        if (h.clrUsed != 0)
            count = static_cast<int>(h.clrUsed);
        tableStart = fileHeaderSize + headerSize;
        // The full table is read where the file holds it; the entries in use must be there.
        if (in.size() < tableStart + 4 * static_cast<std::size_t>(count))
            return false;
        const std::size_t available = std::min<std::size_t>(1024, in.size() - tableStart);
        for (std::size_t i = 0; i < available; ++i)
            table[i / 4][i % 4] = in[tableStart + i];
    } else {
        return false;
    }
    if (count == 0 || !PlausibleSize(h))
        return false;

    // The pixel block runs from the pixel offset to the file size the header gives.
    if (pixelOffset < tableStart || fileSize < pixelOffset || fileSize > in.size())
        return false;
    const std::size_t pixelBytes = fileSize - pixelOffset;
    if (static_cast<long long>(pixelBytes) < StoredRowBytes(h) * h.height)
        return false;

    header = h;
    colours = table;
    bits.assign(in.begin() + pixelOffset, in.begin() + fileSize);
    ownsBits = true;
    return true;
}

bool GDIB::LoadResource(int id) {
    auto bytes = plat::FindResource(plat::ResourceKind::Bitmap, id);
    return bytes && LoadResourceBytes(*bytes);
}

bool GDIB::LoadResourceBytes(std::span<const std::uint8_t> in) {
    constexpr std::size_t infoSize = 40 + 1024;
    if (in.size() < infoSize)
        return false;
    const GBitmapInfoHeader h = ParseInfoHeader(in.data());
    if (h.size != 40 || h.bitCount != 8 || h.compression != 0 || !PlausibleSize(h))
        return false;
    const std::size_t rowBytes = (static_cast<std::size_t>(h.width) + 3) & ~std::size_t{3};
    const std::size_t needed = rowBytes * static_cast<std::size_t>(h.height);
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
