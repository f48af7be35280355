#pragma once
// The two headers of a Windows bitmap file: the 14-byte file header ("BM",
// the file size, the offset of the pixels) and the information header that
// follows it (and that alone begins a program bitmap resource): the 40-byte
// layout, a later one that begins with it, or the older 12-byte core layout
// with 16-bit sizes. Each reader of bitmaps (the game, install, the data
// generator's checks) parses them here and adds its own rules.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace plat {

inline constexpr std::size_t kBmpFileHeaderSize = 14;
inline constexpr std::uint32_t kBmpCoreHeaderSize = 12;
inline constexpr std::uint32_t kBmpInfoHeaderSize = 40;

struct BmpFileHeader {
    std::uint32_t fileSize = 0;
    std::uint32_t reserved = 0;
    std::uint32_t pixelOffset = 0;
};

struct BmpInfoHeader {
    // The layout's own size: 12 for the core layout, 40 or more otherwise.
    std::uint32_t size = kBmpInfoHeaderSize;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::uint16_t planes = 1;
    std::uint16_t bitCount = 8;
    // Fields the core layout does not have stay zero.
    std::uint32_t compression = 0;
    std::uint32_t sizeImage = 0;
    std::int32_t xPelsPerMeter = 0;
    std::int32_t yPelsPerMeter = 0;
    std::uint32_t clrUsed = 0;
    std::uint32_t clrImportant = 0;

    bool Core() const { return size == kBmpCoreHeaderSize; }
};

// The file header at the start of a file; nothing unless it begins "BM" and
// is whole.
std::optional<BmpFileHeader> ParseBmpFileHeader(std::span<const std::uint8_t> file);

// The information header at the start of bytes; nothing when it is cut short
// or its size is neither the core size nor at least the 40-byte one.
std::optional<BmpInfoHeader> ParseBmpInfoHeader(std::span<const std::uint8_t> bytes);

// The colours of a full table at a bit count (2, 16, 256), 0 for bit counts
// without a table.
int BmpTableColours(int bitCount);

// Bytes of one stored row: rows are padded to a multiple of four bytes.
std::int64_t BmpRowBytes(std::int64_t width, int bitCount);

} // namespace plat
