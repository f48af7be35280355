#include "tools/assetgen/sound/src/generate.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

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

} // namespace
} // namespace assetgen::sound
