/*
 * Checks which folder screenshots go to and which file name they get. The folder tests give
 * ScreenshotFolder a fake environment, so the settings of the machine running them play no part.
 * The file tests let WriteScreenshot work in a temporary folder and read the results back from
 * disk.
 */
#include "game/screenshot.h"

#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <string>

namespace fs = std::filesystem;

namespace {

// An environment made of a table of variables and one optional file.
struct FakeEnvironment {
    std::map<std::string, std::string> variables;
    std::map<fs::path, std::string> files;

    // The lambdas capture this, and the first returns a pointer into a string of the map, so the
    // FakeEnvironment must outlive the result. A missing variable gives null, as getenv does; a
    // missing file gives nullopt, which differs from an empty file.
    GScreenshotEnvironment Get() const {
        return {[this](const char* name) -> const char* {
                    auto it = variables.find(name);
                    return it == variables.end() ? nullptr : it->second.c_str();
                },
                [this](const fs::path& path) -> std::optional<std::string> {
                    auto it = files.find(path);
                    if (it == files.end()) {
                        return std::nullopt;
                    }
                    return it->second;
                }};
    }
};

TEST(ScreenshotFolder, PicturesFolderOfTheDesktopElseTheDataHome) {
    struct Case {
        const char* what;
        std::map<std::string, std::string> variables;
        std::map<fs::path, std::string> files;
        fs::path expected;
    };
    const std::string dirs = "# written by xdg-user-dirs-update\n"
                             "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                             "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
    // In the first row XDG_CONFIG_HOME is unset, so the file is found under /home/a/.config,
    // $HOME/Bilder becomes /home/a/Bilder, and kvrn is appended. Rows that fall back to the data
    // home end in kvrn/screenshots instead. Without any home the result is an empty path.
    const Case cases[] = {
        {"named under home",
         {{"HOME", "/home/a"}},
         {{"/home/a/.config/user-dirs.dirs", dirs}},
         "/home/a/Bilder/kvrn"},
        {"config home moved",
         {{"HOME", "/home/a"}, {"XDG_CONFIG_HOME", "/cfg"}},
         {{"/cfg/user-dirs.dirs", "XDG_PICTURES_DIR=\"/srv/pics\"\n"}},
         "/srv/pics/kvrn"},
        {"no file", {{"HOME", "/home/a"}}, {}, "/home/a/.local/share/kvrn/screenshots"},
        {"set to home means none",
         {{"HOME", "/home/a"}},
         {{"/home/a/.config/user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/\"\n"}},
         "/home/a/.local/share/kvrn/screenshots"},
        {"relative value ignored",
         {{"HOME", "/home/a"}},
         {{"/home/a/.config/user-dirs.dirs", "XDG_PICTURES_DIR=\"Pictures\"\n"}},
         "/home/a/.local/share/kvrn/screenshots"},
        {"data home moved",
         {{"HOME", "/home/a"}, {"XDG_DATA_HOME", "/data"}},
         {},
         "/data/kvrn/screenshots"},
        {"relative data home ignored",
         {{"HOME", "/home/a"}, {"XDG_DATA_HOME", "data"}},
         {},
         "/home/a/.local/share/kvrn/screenshots"},
        {"no home at all", {}, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeEnvironment environment{c.variables, c.files};
        EXPECT_EQ(ScreenshotFolder(environment.Get()), c.expected);
    }
}

TEST(ScreenshotFolder, TheLastPicturesLineCounts) {
    // The later line wins, and the blanks around it do not matter.
    EXPECT_EQ(PicturesFolderFromUserDirs("XDG_PICTURES_DIR=\"$HOME/A\"\n"
                                         "  XDG_PICTURES_DIR=\"$HOME/B\"  \n",
                                         "/h"),
              fs::path("/h/B"));
    EXPECT_EQ(PicturesFolderFromUserDirs("XDG_MUSIC_DIR=\"$HOME/M\"\n", "/h"), fs::path());
}

class ScreenshotFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder is only named here, not created, so a test starts without it. The random
        // parent keeps runs apart and is what TearDown removes.
        folder = fs::temp_directory_path() /
                 ("kvrn-shots-" + std::to_string(std::random_device{}())) / "kvrn";
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(folder.parent_path(), ignored);
    }
    void Touch(const std::string& name) {
        fs::create_directories(folder);
        std::ofstream(folder / name) << "old";
    }
    std::string Contents(const std::string& name) {
        std::ifstream in(folder / name, std::ios::binary);
        // The {} is a default-constructed iterator, which marks the end of the stream.
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    fs::path folder;
    const std::vector<std::uint8_t> bytes{'B', 'M', 1, 2, 3};
};

TEST_F(ScreenshotFiles, TheFirstFreeNameIsTakenAndNothingIsReplaced) {
    struct Case {
        std::vector<std::string> existing;
        std::string expected;
    };
    // The lowest free name is taken, not the one after the highest: with scnshot.bmp and
    // scnshot2.bmp present, the gap at scnshot1.bmp is filled.
    const Case cases[] = {
        {{}, "scnshot.bmp"},
        {{"scnshot.bmp"}, "scnshot1.bmp"},
        {{"scnshot.bmp", "scnshot1.bmp"}, "scnshot2.bmp"},
        {{"scnshot1.bmp"}, "scnshot.bmp"},
        {{"scnshot.bmp", "scnshot2.bmp"}, "scnshot1.bmp"},
    };
    for (const Case& c : cases) {
        std::error_code ignored;
        // Removes the previous case's files. With no existing names Touch never runs, so in the
        // first case WriteScreenshot has to create the folder itself.
        fs::remove_all(folder, ignored);
        for (const std::string& name : c.existing) {
            Touch(name);
        }
        SCOPED_TRACE(c.expected);
        const auto written = WriteScreenshot(folder, bytes);
        ASSERT_TRUE(written);
        EXPECT_EQ(written->filename(), c.expected);
        EXPECT_EQ(Contents(c.expected), std::string("BM\1\2\3"));
        for (const std::string& name : c.existing) {
            EXPECT_EQ(Contents(name), "old") << name;
        }
    }
}

TEST_F(ScreenshotFiles, AFolderThatCannotBeMadeWritesNothing) {
    fs::create_directories(folder.parent_path());
    // A regular file now occupies the folder's path, so no directory can be created there.
    std::ofstream(folder) << "a file where the folder should be";
    EXPECT_FALSE(WriteScreenshot(folder, bytes));
    // An empty path is what ScreenshotFolder gives when there is no home.
    EXPECT_FALSE(WriteScreenshot({}, bytes));
}

} // namespace
