/*
 * Runs the real loaders over a generated data directory named by an environment variable, and
 * skips when there is none. Sprite files go from raw bytes to a sprite map and on to a surface on
 * the fixture's device; pictures only need to parse with a full colour table. Both loops share one
 * counter, so a directory without either kind ends as skipped and not as passed.
 */
#include "engine/graphics/image.h"
#include "engine/graphics/sprite_map.h"
#include "fixtures.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace {

// The generated data directory, when the build made one.
std::filesystem::path DataDir() {
    const char* dir = std::getenv("KVRN_DATA_DIR");
    return dir ? std::filesystem::path(dir) : std::filesystem::path();
}

std::vector<std::uint8_t> ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // Stream buffer iterators take the bytes as they are, white space included. A file that cannot
    // be opened gives an empty vector.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every sprite file the data generator wrote is read whole: no frame of it is
// refused, and its surface fills.
class GeneratedData : public fixtures::GraphicsTest {};

TEST_F(GeneratedData, PicturesAndSpriteFilesLoadWithEveryFrame) {
    const auto dir = DataDir();
    if (dir.empty() || !std::filesystem::is_directory(dir))
        GTEST_SKIP() << "no generated data directory";
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().extension() != ".spf")
            continue;
        SCOPED_TRACE(entry.path().filename().string());
        GSpriteMap map;
        ASSERT_TRUE(map.LoadFromBytes(ReadAll(entry.path())));
        EXPECT_EQ(static_cast<int>(map.Components().size()), map.ComponentCount());
        GSurface surface;
        EXPECT_TRUE(surface.CreateFromSpriteMap(&graphics, &map));
        ++files;
    }
    // Pictures are also looked for in subfolders, while sprite files are taken from the top level
    // only.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
        if (entry.path().extension() != ".bmp")
            continue;
        SCOPED_TRACE(entry.path().filename().string());
        GDIB dib;
        EXPECT_TRUE(dib.ReadFromBytes(ReadAll(entry.path())));
        EXPECT_EQ(dib.ColourCount(), 256);
        ++files;
    }
    if (files == 0)
        GTEST_SKIP() << "the data directory holds no pictures yet";
}

} // namespace
