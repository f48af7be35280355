// The generated data files under test, read from the data directory that
// CTest names in KVRN_DATA_DIR, and small picture measurements.
#pragma once

#include "tools/assetgen/core/bmp.h"
#include "tools/assetgen/core/files.h"
#include "tools/assetgen/core/sprite_file.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace art::testing {

inline std::filesystem::path DataDir() {
    const char* dir = std::getenv("KVRN_DATA_DIR");
    return dir ? dir : "data";
}

inline std::optional<assetgen::DecodedSpriteFile> LoadSprites(const std::string& name,
                                                              std::string* why) {
    auto bytes = assetgen::ReadFile(DataDir() / name);
    if (!bytes) {
        *why = "cannot read " + (DataDir() / name).string();
        return std::nullopt;
    }
    return assetgen::CheckSpriteFile(*bytes, why);
}

inline std::optional<assetgen::DecodedBmp> LoadBmp(const std::string& name, std::string* why) {
    auto bytes = assetgen::ReadFile(DataDir() / name);
    if (!bytes) {
        *why = "cannot read " + (DataDir() / name).string();
        return std::nullopt;
    }
    return assetgen::CheckBmp(*bytes, why);
}

// Share of the pixels of the rectangle [l, r) x [t, b) that are not `key`.
inline double OpaqueShare(const assetgen::IndexedImage& img, int key, int l, int t, int r, int b) {
    int opaque = 0, all = 0;
    for (int y = t; y < b; ++y)
        for (int x = l; x < r; ++x) {
            ++all;
            if (x >= 0 && y >= 0 && x < img.width && y < img.height && img.at(x, y) != key)
                ++opaque;
        }
    return all ? double(opaque) / all : 0;
}

} // namespace art::testing
