// A look at the art as the hunter sees it: an area's panorama with its
// scenery and animals placed by the game's projection, cut to the hunting
// view. For reviewing the pictures together; the game never reads it.
#pragma once

#include <filesystem>

namespace art {

// Writes view_area1.png ... from the data directory's files into `dir`.
void WriteScenePreviews(const std::filesystem::path& dataDir, const std::filesystem::path& dir);

} // namespace art
