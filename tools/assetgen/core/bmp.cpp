/*
 * Writes 8-bit BMP data and reads it back strictly, and writes 32-bit BMPs with alpha. The file
 * and resource forms share one body, so the file encoder only puts a file header in front of the
 * resource encoder's output. The two checkers likewise meet in one reader, which is told where the
 * information header and the pixels start. That reader proves the sizes before it touches the
 * table or pixels, and it refuses input at the first rule broken.
 */
#include "tools/assetgen/core/bmp.h"

#include "plat/bmp_header.h"

namespace assetgen {
namespace {

constexpr std::uint32_t kInfoSize = plat::kBmpInfoHeaderSize;
constexpr std::uint32_t kFileHeaderSize = plat::kBmpFileHeaderSize;
// 256 entries of 4 bytes; the pixel offset written and the checks on reading both depend on it.
constexpr std::uint32_t kTableSize = 1024;

// Appends the whole body, not just the header: information header, colour table and padded pixels.
// A picture 5 wide and 3 high has 8-byte rows, so its size field says 24.
void PutInfo(Bytes& out, const IndexedImage& image, const Palette& palette) {
    std::uint32_t imageSize = std::uint32_t(PaddedRow(image.width)) * std::uint32_t(image.height);
    PutU32(out, kInfoSize);
    PutI32(out, image.width);
    PutI32(out, image.height);
    PutU16(out, 1);
    PutU16(out, 8);
    PutU32(out, 0);         // no compression
    PutU32(out, imageSize); // image size
    PutI32(out, 2835);      // 72 dots per inch
    PutI32(out, 2835);
    PutU32(out, 0); // colours used: 0 = all 256
    PutU32(out, 0); // colours important
    auto table = ColourTable(palette);
    out.insert(out.end(), table.begin(), table.end());
    int row = PaddedRow(image.width);
    // A positive height in the header means the bottom row is stored first.
    for (int y = image.height - 1; y >= 0; --y) {
        const std::uint8_t* src = image.pixels.data() + std::size_t(y) * image.width;
        out.insert(out.end(), src, src + image.width);
        out.insert(out.end(), std::size_t(row - image.width), 0);
    }
}

// Lets callers pass null when they don't want the reason.
bool Fail(std::string* error, const std::string& why) {
    if (error)
        *error = why;
    return false;
}

// Reads the information header, colour table and pixels starting at `info`;
// `pixelBytes` is how many pixel bytes follow `bits`.
std::optional<DecodedBmp> ReadInfo(std::span<const std::uint8_t> in, std::size_t info,
                                   std::size_t bits, std::string* error) {
    // This must come first: the header and table reads below, and the subtraction that finds the
    // pixel byte count, rely on these bytes being there.
    if (in.size() < info + kInfoSize + kTableSize) {
        Fail(error, "too short for the headers and a 256-colour table");
        return std::nullopt;
    }
    const auto header = plat::ParseBmpInfoHeader(in.subspan(info));
    if (!header || header->size != kInfoSize) {
        Fail(error, "information header is not 40 bytes");
        return std::nullopt;
    }
    const std::int32_t width = header->width, height = header->height;
    if (width <= 0 || height <= 0) {
        Fail(error, "width and height must be positive");
        return std::nullopt;
    }
    if (header->planes != 1 || header->bitCount != 8) {
        Fail(error, "must be one plane of 8 bits");
        return std::nullopt;
    }
    if (header->compression != 0) {
        Fail(error, "must be uncompressed");
        return std::nullopt;
    }
    const std::uint32_t used = header->clrUsed;
    if (used != 0 && used != 256) {
        Fail(error, "colours used must be 0 or 256");
        return std::nullopt;
    }
    std::size_t row = std::size_t(PaddedRow(width));
    std::size_t need = row * std::size_t(height);
    const std::uint32_t imageSize = header->sizeImage;
    // Zero is accepted because the format allows it for uncompressed pictures; any other value
    // must count the row padding too.
    if (imageSize != 0 && imageSize != need) {
        Fail(error, "image size field disagrees with the dimensions");
        return std::nullopt;
    }
    if (bits != info + kInfoSize + kTableSize) {
        Fail(error, "pixels must follow the colour table");
        return std::nullopt;
    }
    // The subtraction can't wrap, since `bits` now equals the length already proven present.
    // Equality also refuses trailing bytes.
    if (in.size() - bits != need) {
        Fail(error, "pixel bytes do not match the dimensions");
        return std::nullopt;
    }
    DecodedBmp out;
    for (int i = 0; i < 256; ++i) {
        std::size_t at = info + kInfoSize + 4 * std::size_t(i);
        // Table entries are stored blue, green, red, reserved, so the order is turned round for
        // the palette.
        out.palette[i] = {in[at + 2], in[at + 1], in[at]};
        if (in[at + 3] != 0) {
            Fail(error, "colour table reserved bytes must be 0");
            return std::nullopt;
        }
    }
    out.image = IndexedImage(width, height);
    for (int y = 0; y < height; ++y) {
        // Flips the rows back to top-down: in a picture 3 high, y 0 reads stored row 2.
        const std::uint8_t* src = in.data() + bits + std::size_t(height - 1 - y) * row;
        std::copy(src, src + width, out.image.pixels.begin() + std::size_t(y) * width);
        for (std::size_t pad = std::size_t(width); pad < row; ++pad)
            if (src[pad] != 0) {
                Fail(error, "row padding must be 0");
                return std::nullopt;
            }
    }
    return out;
}

} // namespace

Bytes EncodeBitmapResource(const IndexedImage& image, const Palette& palette) {
    Bytes out;
    out.reserve(kInfoSize + kTableSize + std::size_t(PaddedRow(image.width)) * image.height);
    PutInfo(out, image, palette);
    return out;
}

Bytes EncodeBmp(const IndexedImage& image, const Palette& palette) {
    Bytes body = EncodeBitmapResource(image, palette);
    Bytes out;
    out.reserve(kFileHeaderSize + body.size());
    out.push_back('B');
    out.push_back('M');
    PutU32(out, std::uint32_t(kFileHeaderSize + body.size()));
    PutU32(out, 0);
    // Comes to 14 + 40 + 1024 = 1078, the only offset the reader accepts. The 5 by 3 picture above
    // thus makes a file of 1102 bytes.
    PutU32(out, kFileHeaderSize + kInfoSize + kTableSize);
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

// Checks only the file header itself and leaves the rest to the shared reader, passing on the
// stored pixel offset so that it is verified there.
std::optional<DecodedBmp> CheckBmp(std::span<const std::uint8_t> file, std::string* error) {
    const auto header = plat::ParseBmpFileHeader(file);
    if (!header) {
        Fail(error, "no BM file header");
        return std::nullopt;
    }
    if (header->fileSize != file.size()) {
        Fail(error, "file size field is wrong");
        return std::nullopt;
    }
    if (header->reserved != 0) {
        Fail(error, "reserved words must be 0");
        return std::nullopt;
    }
    return ReadInfo(file, kFileHeaderSize, header->pixelOffset, error);
}

// With no file header there is no stored pixel offset, so the expected one is supplied and the
// reader's offset check always holds.
std::optional<DecodedBmp> CheckBitmapResource(std::span<const std::uint8_t> resource,
                                              std::string* error) {
    return ReadInfo(resource, 0, kInfoSize + kTableSize, error);
}

} // namespace assetgen

namespace assetgen {

// Rows need no padding because a pixel is already 4 bytes. Alpha is written as it stands, without
// multiplying the colours by it. A 2 by 2 picture gives 14 + 108 + 16 = 138 bytes.
Bytes EncodeBmp32(const RgbaImage& image) {
    const std::uint32_t header = 108, pixels = std::uint32_t(image.width * image.height * 4);
    Bytes out;
    out.push_back('B');
    out.push_back('M');
    PutU32(out, 14 + header + pixels);
    PutU32(out, 0);
    PutU32(out, 14 + header);
    PutU32(out, header);
    PutI32(out, image.width);
    PutI32(out, image.height);
    PutU16(out, 1);
    PutU16(out, 32);
    PutU32(out, 3); // bit fields
    PutU32(out, pixels);
    PutI32(out, 2835);
    PutI32(out, 2835);
    PutU32(out, 0);
    PutU32(out, 0);
    PutU32(out, 0x00FF0000);             // red
    PutU32(out, 0x0000FF00);             // green
    PutU32(out, 0x000000FF);             // blue
    PutU32(out, 0xFF000000);             // alpha
    PutU32(out, 0x73524742);             // "sRGB"
    // The fields so far fill 60 of the 108 header bytes; these 48 complete it, so the pixels start
    // at the offset given above.
    out.resize(out.size() + 36 + 12, 0); // end points and gamma, unused with sRGB
    for (int y = image.height - 1; y >= 0; --y)
        for (int x = 0; x < image.width; ++x) {
            const Rgba& p = image.at(x, y);
            // Blue first: read as a little-endian 32-bit value, these bytes match the four masks.
            out.push_back(p.b);
            out.push_back(p.g);
            out.push_back(p.r);
            out.push_back(p.a);
        }
    return out;
}

} // namespace assetgen
