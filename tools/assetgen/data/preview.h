// PNG previews of everything generated: each picture and program bitmap, a
// contact sheet per sprite file, and the map's records over its picture.
#pragma once

#include <filesystem>

namespace assetgen {

void WritePreviews(const std::filesystem::path& dir);

} // namespace assetgen
