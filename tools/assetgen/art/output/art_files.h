// Every file the art generator writes into the data directory, made in
// parallel (one job per file).
#pragma once

#include "tools/assetgen/core/bytes.h"

#include <string>
#include <vector>

namespace art {

struct ArtFile {
    std::string path; // relative to the data directory, e.g. "Images/BG01.bmp"
    assetgen::Bytes bytes;
};

std::vector<ArtFile> GenerateArtFiles();

} // namespace art
