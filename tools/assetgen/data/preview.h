// PNG previews of everything generated: each picture and program bitmap, a
// contact sheet per sprite file, and the map's records over its picture.
#pragma once

#include <filesystem>
#include <vector>

namespace assetgen {

// With a data directory, also every other picture and sprite file found there.
void WritePreviews(const std::filesystem::path& dir, const std::filesystem::path& dataDir = {});

// Only the game's program bitmaps with these ids (kvrn_bitmapID.png), for a
// test that compares a few of them; false when an id names no bitmap.
bool WriteBitmapPreviews(const std::filesystem::path& dir, const std::vector<int>& ids);

} // namespace assetgen
