// Game files are regular files: a pipe or a device under a game file's name
// is not found, so no reader ever waits in open() for a writer.
#include "plat/files.h"

#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <future>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plat {
namespace {

namespace fs = std::filesystem;

// Lays out one ordinary picture, a named pipe, a link to a device and links to both the pipe and
// the picture. The process id in the folder name keeps parallel runs apart.
class GameFileKinds : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() /
                ("kvrn-kinds-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        fs::create_directories(root_ / "Images");
        std::ofstream(root_ / "Images" / "BG02.bmp") << "a picture";
        // Asserted, since without a real pipe the tests would pass or fail for the wrong reason.
        ASSERT_EQ(::mkfifo((root_ / "Images" / "BG01.bmp").c_str(), 0644), 0);
        fs::create_symlink("/dev/zero", root_ / "Colorado.map");
        // A relative link target is resolved from the folder holding the link, so this one leads
        // to the pipe beside it.
        fs::create_symlink("BG01.bmp", root_ / "Images" / "link.bmp");
        fs::create_symlink("BG02.bmp", root_ / "Images" / "good-link.bmp");
    }
    void TearDown() override { fs::remove_all(root_); }
    fs::path root_;
};

TEST_F(GameFileKinds, OnlyRegularFilesAndFoldersAreFound) {
    EXPECT_EQ(FindGameFile("\\Images\\BG01.bmp", root_), std::nullopt) << "a pipe";
    EXPECT_EQ(FindGameFile("images\\bg01.BMP", root_), std::nullopt) << "a pipe, any case";
    EXPECT_EQ(FindGameFile("Colorado.map", root_), std::nullopt) << "a device";
    EXPECT_EQ(FindGameFile("Images\\link.bmp", root_), std::nullopt) << "a link to a pipe";
    EXPECT_EQ(FindGameFile("Images\\BG02.bmp", root_), root_ / "Images" / "BG02.bmp");
    // Links are judged by what they lead to, and the path returned is the link's own, not its
    // target's.
    EXPECT_EQ(FindGameFile("Images\\good-link.bmp", root_), root_ / "Images" / "good-link.bmp");
    EXPECT_EQ(FindGameFile("images", root_), root_ / "Images");
}

TEST_F(GameFileKinds, OpeningAPipeForReadingFailsAtOnce) {
    // Run on another thread because a plain open of a pipe for reading waits until a writer
    // appears, which would hang the whole test program. The file is closed there and only a yes or
    // no comes back.
    auto opened = std::async(std::launch::async, [&] {
        std::FILE* file = OpenRegularFileForReading(root_ / "Images" / "BG01.bmp");
        const bool any = file != nullptr;
        if (file)
            std::fclose(file);
        return any;
    });
    // The future's destructor waits for its thread, so a bare failure here would hang as well.
    // Opening the pipe for writing first gives the stuck reader its writer and lets it finish.
    if (opened.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
        ::close(::open((root_ / "Images" / "BG01.bmp").c_str(), O_WRONLY));
        FAIL() << "opening a pipe hung";
    }
    EXPECT_FALSE(opened.get());
    EXPECT_EQ(OpenRegularFileForReading(root_ / "Colorado.map"), nullptr);
    EXPECT_EQ(OpenRegularFileForReading(root_ / "Images"), nullptr);
    std::FILE* file = OpenRegularFileForReading(root_ / "Images" / "BG02.bmp");
    ASSERT_NE(file, nullptr);
    char text[16] = {};
    // "a picture" is 9 characters; the zeroed buffer of 16 leaves a terminator behind them for the
    // string comparison.
    EXPECT_EQ(std::fread(text, 1, sizeof text, file), 9u);
    EXPECT_STREQ(text, "a picture");
    std::fclose(file);
}

} // namespace
} // namespace plat
