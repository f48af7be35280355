/*
 * Runs the installer and uninstaller against a real directory tree under the system's temporary
 * folder. SetUp lays out a small build tree with programs, data, manual pages and the generators'
 * lists, and FindPayload turns it into the payload. Tests call Install and Uninstall on a Layout
 * below the same root, then read the files back. The game registry is a pair of lambdas that keep
 * one folder in `registered`, so nothing is written to a real one. Several tests edit the payload
 * or the manifest between calls to force a particular path.
 */
#include "install/setup/installer.h"

#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <string>

namespace fs = std::filesystem;

namespace {

class SetupTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A random number and the test's name keep runs that overlap from sharing a tree, and the
        // remove_all that follows clears a leftover with the same name.
        root = fs::temp_directory_path() /
               ("kvrn-setup-" + std::to_string(std::random_device{}()) + "-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(root);
        Write(root / "build/bin/kvrn", "game");
        Write(root / "build/bin/roomsave", "utility");
        Write(root / "build/data/Images/BG01.bmp", "picture");
        Write(root / "build/data/sound/Rifle fire.wav", "sound");
        Write(root / "build/data/icons/kvrn.png", "icon");
        for (const char* page : {"kvrn.6", "roomsave.6", "setup.6"})
            Write(root / "build/share/man/man6" / page, std::string(".TH ") + page + "\n");
        // The generators' own lists of what they wrote.
        Write(root / "build/data/generated/assetgen.list", "Images/BG01.bmp\nicons/kvrn.png\n");
        // Together the two lists name the three data files written above. A data file has to be
        // listed to be installed, so a test that adds or drops one must think of its list too.
        Write(root / "build/data/generated/sounds.list", "sound/Rifle fire.wav\n");
        // No payload folder exists under build/dist, so the search falls back to the bin, data and
        // share folders beside it.
        payload = setup::FindPayload(root / "build/dist");
        // The folder is recorded even when the call reports failure, so an empty `registered`
        // proves that registration was never reached or was undone.
        registry.registerGame = [this](const fs::path& dir) {
            registered = dir;
            return registerSucceeds;
        };
        // Clears the record only for the folder that was registered; asking with any other path
        // leaves it set, and the test sees it.
        registry.unregisterGame = [this](const fs::path& dir) {
            if (dir == registered)
                registered.clear();
            return true;
        };
    }
    void TearDown() override { fs::remove_all(root); }

    static void Write(const fs::path& file, const std::string& text) {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    // A missing file reads as an empty string, so comparing with expected text also checks that
    // the file exists.
    static std::string Read(const fs::path& file) {
        std::ifstream in(file);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The error code keeps a missing folder from throwing: the loop is then skipped and the count
    // is 0. Directories are not counted.
    static int CountFiles(const fs::path& dir) {
        int n = 0;
        std::error_code e;
        for (auto it = fs::recursive_directory_iterator(dir, e);
             !e && it != fs::recursive_directory_iterator(); ++it)
            n += it->is_regular_file() ? 1 : 0;
        return n;
    }

    fs::path root;
    setup::Payload payload;
    setup::GameRegistry registry;
    fs::path registered;
    bool registerSucceeds = true;
};

TEST_F(SetupTest, InstallsTheLayoutAndUninstallLeavesNothingOfItsOwn) {
    const setup::Layout layout(root / "prefix");
    // A file the installer did not write, placed in a folder it also uses, to show that
    // uninstalling spares both.
    Write(root / "prefix/bin/someone-elses-tool", "keep me");

    const auto installed = setup::Install(payload, layout, registry);
    ASSERT_TRUE(installed.ok) << installed.error;
    EXPECT_EQ(Read(root / "prefix/bin/kvrn"), "game");
    EXPECT_EQ(Read(root / "prefix/bin/roomsave"), "utility");
    EXPECT_EQ(Read(root / "prefix/share/kvrn/sound/Rifle fire.wav"), "sound");
    EXPECT_EQ(Read(root / "prefix/share/icons/hicolor/48x48/apps/kvrn.png"), "icon");
    for (const char* page : {"kvrn.6", "roomsave.6", "setup.6"})
        EXPECT_EQ(Read(root / "prefix/share/man/man6" / page), std::string(".TH ") + page + "\n");
    const std::string entry = Read(root / "prefix/share/applications/kvrn.desktop");
    // The program path is expected inside double quotes, which keeps a path with spaces together
    // as one argument.
    EXPECT_NE(entry.find("Exec=\"" + (root / "prefix/bin/kvrn").string() + "\""),
              std::string::npos);
    EXPECT_NE(
        Read(root / "prefix/share/applications/roomsave.desktop").find("Name=Corvanna Utility"),
        std::string::npos);
    EXPECT_EQ(registered, root / "prefix/bin");
    EXPECT_TRUE(fs::status(root / "prefix/bin/kvrn").permissions() != fs::perms::none);

    const auto removed = setup::Uninstall(layout, registry);
    ASSERT_TRUE(removed.ok) << removed.error;
    EXPECT_TRUE(registered.empty());
    // The bin folder survives because the foreign file is still in it, while share, which the
    // installation created, has to go completely.
    EXPECT_EQ(CountFiles(root / "prefix"), 1); // only the file that was there before
    EXPECT_FALSE(fs::exists(root / "prefix/share"));
    EXPECT_TRUE(fs::exists(root / "prefix/bin/someone-elses-tool"));
}

TEST_F(SetupTest, AFailedInstallationTakesItselfBack) {
    const setup::Layout layout(root / "prefix");
    // Failing the registration makes the whole installation fail. The prefix did not exist before,
    // so taking everything back means that the folder itself is gone as well.
    registerSucceeds = false;
    const auto outcome = setup::Install(payload, layout, registry);
    EXPECT_FALSE(outcome.ok);
    EXPECT_FALSE(outcome.error.empty());
    EXPECT_FALSE(fs::exists(root / "prefix"));
}

TEST_F(SetupTest, RefusesAnIncompletePayload) {
    for (const char* missing : {"build/bin/roomsave", "build/share/man/man6/setup.6"}) {
        // The content is saved and written back at the end of each round, so exactly one file is
        // missing at a time and the error can be checked for its name.
        const std::string kept = Read(root / missing);
        fs::remove(root / missing);
        const setup::Layout layout(root / "prefix");
        const auto outcome = setup::Install(payload, layout, registry);
        EXPECT_FALSE(outcome.ok);
        EXPECT_NE(outcome.error.find(fs::path(missing).filename().string()), std::string::npos)
            << outcome.error;
        EXPECT_FALSE(fs::exists(root / "prefix"));
        EXPECT_TRUE(registered.empty());
        Write(root / missing, kept);
    }
}

TEST_F(SetupTest, InstallingAgainReplacesTheOldInstallation) {
    const setup::Layout layout(root / "prefix");
    ASSERT_TRUE(setup::Install(payload, layout, registry).ok);
    fs::remove(root / "build/data/Images/BG01.bmp");
    // The line for BG01.bmp goes together with the file, since a listed file that is missing would
    // make the second installation fail. The old copy in the prefix must then disappear even
    // though the new payload no longer mentions it.
    Write(root / "build/data/generated/assetgen.list", "icons/kvrn.png\n");
    Write(root / "build/bin/kvrn", "newer game");
    ASSERT_TRUE(setup::Install(payload, layout, registry).ok);
    EXPECT_EQ(Read(root / "prefix/bin/kvrn"), "newer game");
    EXPECT_FALSE(fs::exists(root / "prefix/share/kvrn/Images/BG01.bmp"));
}

TEST_F(SetupTest, UninstallTouchesNothingOutsideThePrefix) {
    const setup::Layout layout(root / "prefix");
    ASSERT_TRUE(setup::Install(payload, layout, registry).ok);
    Write(root / "outside.txt", "precious");
    // Adds two entries the installer never wrote. The first path lies plainly outside the prefix;
    // the second begins with the prefix as text but leaves it through "..", so comparing the start
    // of the string would not be enough to tell.
    std::ofstream(layout.manifest, std::ios::app)
        << "file " << (root / "outside.txt").string() << "\nfile "
        << (root / "prefix/../outside.txt").string() << "\n";
    ASSERT_TRUE(setup::Uninstall(layout, registry).ok);
    EXPECT_EQ(Read(root / "outside.txt"), "precious");
    EXPECT_FALSE(setup::Uninstall(layout, registry).ok); // nothing left to remove
}

TEST_F(SetupTest, UninstallNeverFollowsALinkOutOfThePrefix) {
    const setup::Layout layout(root / "prefix");
    ASSERT_TRUE(setup::Install(payload, layout, registry).ok);
    Write(root / "keep/f", "precious");
    Write(root / "keep/g", "precious too");
    fs::create_directory_symlink(root / "keep", root / "prefix/link");
    fs::create_symlink(root / "keep/g", root / "prefix/bin/file-link");
    // Three entries that meet a link: a file reached through a linked folder, a link to a file,
    // and a linked folder listed as a directory. Deleting the first by its path would remove
    // keep/f, which lies outside the prefix.
    std::ofstream(layout.manifest, std::ios::app)
        << "file " << (root / "prefix/link/f").string() << "\n"
        << "file " << (root / "prefix/bin/file-link").string() << "\n"
        << "dir " << (root / "prefix/link").string() << "\n";
    ASSERT_TRUE(setup::Uninstall(layout, registry).ok);
    EXPECT_EQ(Read(root / "keep/f"), "precious");
    EXPECT_EQ(Read(root / "keep/g"), "precious too");
    // A link inside the prefix goes as a link; what it points at stays.
    EXPECT_FALSE(fs::is_symlink(fs::symlink_status(root / "prefix/bin/file-link")));
    // symlink_status looks at the link itself, where status would follow it to the target. The
    // linked folder is expected to stay although the manifest lists it.
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(root / "prefix/link")));
}

TEST_F(SetupTest, APrefixReachedThroughALinkIsUninstalled) {
    // Here the prefix itself is the link, unlike the links inside it in the test above. Refusing
    // every path with a link in it would leave this installation impossible to remove.
    fs::create_directories(root / "real-prefix");
    fs::create_directory_symlink(root / "real-prefix", root / "prefix");
    const setup::Layout layout(root / "prefix");
    ASSERT_TRUE(setup::Install(payload, layout, registry).ok);
    ASSERT_TRUE(setup::Uninstall(layout, registry).ok);
    EXPECT_EQ(CountFiles(root / "real-prefix"), 0);
}

TEST_F(SetupTest, OnlyTheFilesTheGeneratorsListedAreInstalled) {
    // Neither file is in a generator's list. Copying the data folder as a whole would bring both
    // along, and the generated folder with the lists too.
    Write(root / "build/data/Images/BG01.bmp~", "an editor's backup");
    Write(root / "build/data/notes/todo.txt", "stray");
    const setup::Layout layout(root / "prefix");
    ASSERT_TRUE(setup::Install(payload, layout, registry).ok);
    EXPECT_EQ(Read(root / "prefix/share/kvrn/Images/BG01.bmp"), "picture");
    EXPECT_EQ(Read(root / "prefix/share/kvrn/sound/Rifle fire.wav"), "sound");
    EXPECT_FALSE(fs::exists(root / "prefix/share/kvrn/Images/BG01.bmp~"));
    EXPECT_FALSE(fs::exists(root / "prefix/share/kvrn/notes"));
    EXPECT_FALSE(fs::exists(root / "prefix/share/kvrn/generated"));
}

TEST_F(SetupTest, ADataDirectoryWithoutUsableListsIsRefused) {
    const setup::Layout layout(root / "prefix");
    const struct {
        const char* label;
        const char* list; // nullptr: no lists at all
        const char* reason;
    } cases[] = {
        {"no lists", nullptr, "no list of generated files"},
        {"listed file missing", "Images/BG02.bmp\n", "Images/BG02.bmp"},
        {"leaves the folder", "../outside\n", "../outside"},
        {"absolute", "/etc/passwd\n", "/etc/passwd"},
    };
    for (const auto& c : cases) {
        // Removing the folder also removes sounds.list from SetUp, so each case has at most the
        // one list it writes itself, and the first has none.
        fs::remove_all(root / "build/data/generated");
        if (c.list)
            Write(root / "build/data/generated/assetgen.list", c.list);
        const auto outcome = setup::Install(payload, layout, registry);
        EXPECT_FALSE(outcome.ok) << c.label;
        EXPECT_NE(outcome.error.find(c.reason), std::string::npos)
            << c.label << ": " << outcome.error;
        // The refusal has to come without leaving a trace, not even an empty prefix folder.
        EXPECT_FALSE(fs::exists(root / "prefix")) << c.label;
    }
}

TEST_F(SetupTest, PayloadBesideADistributionWins) {
    // Writing x creates payload/data. The bin and man folders are never made, yet their paths are
    // expected beside it, so finding the payload does not depend on them.
    Write(root / "dist/payload/data/x", "");
    const auto p = setup::FindPayload(root / "dist");
    EXPECT_EQ(p.programs, root / "dist/payload/bin");
    EXPECT_EQ(p.data, root / "dist/payload/data");
    EXPECT_EQ(p.manuals, root / "dist/payload/man");
    EXPECT_EQ(setup::FindPayload(root / "build/dist").manuals, root / "build/share/man/man6");
}

} // namespace

namespace {

// Entries are compared as whole folders after their spelling is evened out: a trailing slash or a
// "." in the middle still matches, while bin2 does not, although it starts with the same text.
// Empty entries and the relative "bin" match nothing.
TEST(SetupPath, FoldersOnThePathAreFoundHoweverSpelled) {
    const struct {
        std::string path;
        bool found;
    } cases[] = {
        {"/usr/bin:/home/h/.local/bin", true},
        {"/home/h/.local/bin/:/usr/bin", true},
        {"/home/h/.local/./bin", true},
        {"/usr/bin:/home/h/.local", false},
        {"", false},
        {"::bin", false},
        {"/home/h/.local/bin2", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(setup::FolderIsOnPath("/home/h/.local/bin", c.path), c.found) << c.path;
}

} // namespace
