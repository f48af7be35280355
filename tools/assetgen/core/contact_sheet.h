// PNG previews: pictures through the palette, and contact sheets of sprite
// files that show every frame set with its number, each frame's index and
// frameId, and the hotspot marked, over a checkerboard where it is transparent.
#pragma once

#include "tools/assetgen/core/bytes.h"
#include "tools/assetgen/core/image.h"
#include "tools/assetgen/core/palette.h"
#include "tools/assetgen/core/sprite_file.h"

#include <filesystem>
#include <string>

namespace assetgen {

// Colours of an indexed picture; `key` >= 0 makes that entry transparent.
RgbaImage ToRgba(const IndexedImage& image, const Palette& palette = MasterPalette(), int key = -1);
void WritePng(const RgbaImage& image, const std::filesystem::path& path);
// The picture as the bytes of a PNG file.
Bytes EncodePng(const RgbaImage& image);

RgbaImage ContactSheet(const DecodedSpriteFile& file, const std::string& title);

} // namespace assetgen
