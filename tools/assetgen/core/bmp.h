// 8-bit BMP pictures: the files under Images/ and the program's bitmap
// resources (the same data without the 14-byte file header).
#pragma once

#include "tools/assetgen/core/bytes.h"
#include "tools/assetgen/core/image.h"
#include "tools/assetgen/core/palette.h"

#include <optional>
#include <string>

namespace assetgen {

// A complete BMP file: "BM" header, 40-byte information header, 256 colours,
// bottom-up rows padded to 4 bytes. Pixel offset 1078.
Bytes EncodeBmp(const IndexedImage& image, const Palette& palette = MasterPalette());
// A bitmap resource: the file without its 14-byte file header.
Bytes EncodeBitmapResource(const IndexedImage& image, const Palette& palette = MasterPalette());

struct DecodedBmp {
    IndexedImage image;
    Palette palette{};
};

// Strict reading of what EncodeBmp writes: every field the game's reader
// relies on must hold (correct file size, positive height, 8 bits, no
// compression, 0 or 256 colours used, a full colour table). On failure the
// reason is left in *error.
std::optional<DecodedBmp> CheckBmp(std::span<const std::uint8_t> file,
                                   std::string* error = nullptr);
std::optional<DecodedBmp> CheckBitmapResource(std::span<const std::uint8_t> resource,
                                              std::string* error = nullptr);

} // namespace assetgen

namespace assetgen {

// A 32-bit BMP file with an alpha channel (BITMAPV4 header, bit fields), for
// cursors and window icons.
Bytes EncodeBmp32(const RgbaImage& image);

} // namespace assetgen
