#include "tools/assetgen/sound/src/catalogue.h"
#include "tools/assetgen/sound/src/generate.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <set>
#include <vector>

namespace assetgen::sound {
namespace {

namespace fs = std::filesystem;

// The build must stop when the sounds cannot be written, not carry on with
// a half-empty data directory.
TEST(GenerateSounds, FailsWhenTheDirectoryCannotBeMade) {
    const fs::path blocker = fs::path(::testing::TempDir()) / "kvrn-sound-blocker";
    std::ofstream(blocker) << "a file where the directory should go";
    EXPECT_THROW(generateSounds(blocker / "sound"), fs::filesystem_error);
    fs::remove(blocker);
}

std::vector<std::uint8_t> Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The remarks are written in shares by separate processes: a share writes
// exactly its remarks, and a remark comes out byte for byte the same whatever
// was spoken before it in the same process. Remark 26 is the second of share
// 1 of 25 and the third of share 0 of 13.
TEST(GenerateSounds, ARemarkIsTheSameInWhicheverShareItIsWritten) {
    std::vector<fs::path> remarks;
    for (const SoundEntry& entry : soundCatalogue())
        if (entry.use == Use::Remark)
            remarks.emplace_back(entry.file);
    ASSERT_GT(remarks.size(), 39u);
    const fs::path root = fs::path(::testing::TempDir()) / "kvrn-remark-shares";
    fs::remove_all(root);
    writeRemarks(root / "a", 1, 25);
    writeRemarks(root / "b", 0, 13);
    auto written = [](const fs::path& dir) {
        std::set<fs::path> names;
        for (const auto& f : fs::directory_iterator(dir))
            names.insert(f.path().filename());
        return names;
    };
    std::set<fs::path> shareA, shareB;
    for (std::size_t i = 0; i < remarks.size(); ++i) {
        if (i % 25 == 1)
            shareA.insert(remarks[i]);
        if (i % 13 == 0)
            shareB.insert(remarks[i]);
    }
    EXPECT_EQ(written(root / "a"), shareA);
    EXPECT_EQ(written(root / "b"), shareB);
    const std::vector<std::uint8_t> first = Bytes(root / "a" / remarks[26]);
    EXPECT_GT(first.size(), 1000u);
    EXPECT_TRUE(first == Bytes(root / "b" / remarks[26]));
    fs::remove_all(root);
}

} // namespace
} // namespace assetgen::sound
