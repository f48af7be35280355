// PNG previews of everything generated: each picture and program bitmap, a
// contact sheet per sprite file, and the map's records over its picture.
#pragma once

#include <filesystem>

namespace assetgen {

// With a data directory, also every other picture and sprite file found there.
void WritePreviews(const std::filesystem::path& dir, const std::filesystem::path& dataDir = {});

} // namespace assetgen
