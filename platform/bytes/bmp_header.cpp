/*
 * Decodes the two headers at the front of a BMP and supplies the palette size and row length
 * needed to find and walk its pixels. Both parsers read fields in file order through a ByteReader
 * and test Ok() once at the end, since a failed read makes the later ones fail too. They check
 * structure only, so sizes, depths and offsets still need checking by the caller.
 */
#include "plat/bmp_header.h"

#include "plat/byte_reader.h"

namespace plat {

std::optional<BmpFileHeader> ParseBmpFileHeader(std::span<const std::uint8_t> file) {
    ByteReader in(file);
    const std::uint8_t b = in.U8();
    const std::uint8_t m = in.U8();
    BmpFileHeader header;
    header.fileSize = in.U32();
    header.reserved = in.U32();
    header.pixelOffset = in.U32();
    if (!in.Ok() || b != 'B' || m != 'M') {
        return std::nullopt;
    }
    return header;
}

std::optional<BmpInfoHeader> ParseBmpInfoHeader(std::span<const std::uint8_t> bytes) {
    ByteReader in(bytes);
    BmpInfoHeader h;
    h.size = in.U32();
    // The short header has 16-bit dimensions and ends after bitCount, so the remaining fields keep
    // their initial values. Its size is not compared with the span here; the Ok() test below
    // catches a truncated one.
    if (h.size == kBmpCoreHeaderSize) {
        h.width = in.U16();
        h.height = in.U16();
        h.planes = in.U16();
        h.bitCount = in.U16();
    } else if (h.size >= kBmpInfoHeaderSize && h.size <= bytes.size()) {
        // Longer headers are accepted if they fit the span, but only these common fields are read.
        // The height keeps its sign, which in a BMP marks top-down rows when negative.
        h.width = in.I32();
        h.height = in.I32();
        h.planes = in.U16();
        h.bitCount = in.U16();
        h.compression = in.U32();
        h.sizeImage = in.U32();
        h.xPelsPerMeter = in.I32();
        h.yPelsPerMeter = in.I32();
        h.clrUsed = in.U32();
        h.clrImportant = in.U32();
    } else {
        return std::nullopt;
    }
    if (!in.Ok()) {
        return std::nullopt;
    }
    return h;
}

int BmpTableColours(int bitCount) {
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

// Rows are padded to 4 bytes: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 = 4 words, so 16
// bytes. The 64-bit width keeps the product from overflowing an int.
std::int64_t BmpRowBytes(std::int64_t width, int bitCount) {
    return ((width * bitCount + 31) / 32) * 4;
}

} // namespace plat
