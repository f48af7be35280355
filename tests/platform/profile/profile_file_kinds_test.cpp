// The settings file as people keep it: behind a link (dotfile managers),
// read-only on purpose, beside the temporary file of a killed write, or
// replaced by something that is no file.
#include "plat/profile.h"
#include "temp_folder.h"

#include <chrono>
#include <fcntl.h>
#include <future>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Checks how plat::ProfileStore treats a settings file that is a link, is write-protected, has
// leftover temporaries beside it or has a pipe in its place. Each test lays out the folder by
// hand, acts through a store, then looks at the files themselves as well as at the values read
// back.
TEST(ProfileFileKinds, AWriteGoesThroughALinkToItsTarget) {
    TempFolder folder;
    fs::create_directories(folder.Path() / "dotfiles");
    fs::create_directories(folder.Path() / "config");
    const auto target = folder.Path() / "dotfiles" / "tallowmere.ini";
    const auto link = folder.Path() / "config" / "Tallowmere.ini";
    WriteText(target, "[Settings]\nAnimals=3\n");
    // The relative text counts from the link's own folder, config, and not from the working
    // directory.
    fs::create_symlink("../dotfiles/tallowmere.ini", link);

    plat::ProfileStore store(link);
    ASSERT_TRUE(store.WriteProfileInt("Settings", "Snowing", 0));
    EXPECT_TRUE(fs::is_symlink(link)) << "the link was replaced by a file";
    EXPECT_EQ(fs::read_symlink(link), "../dotfiles/tallowmere.ini");
    // Reads by the target's own path, so new content placed anywhere else would not satisfy the
    // checks.
    const plat::ProfileStore direct(target);
    EXPECT_EQ(direct.GetProfileInt("Settings", "Snowing", 1), 0);
    // Animals was there before the write, so 3 shows that the old content was merged and not
    // replaced.
    EXPECT_EQ(direct.GetProfileInt("Settings", "Animals", 2), 3);
    for (const auto& dir : {folder.Path() / "dotfiles", folder.Path() / "config"})
        for (const auto& entry : fs::directory_iterator(dir))
            EXPECT_EQ(entry.path().filename().string().find(".tallowmere.ini."), std::string::npos)
                << "temporary left: " << entry.path();

    // A link whose target does not exist yet creates the target.
    const auto dangling = folder.Path() / "config" / "Other.ini";
    // An absolute link this time, where the one above was relative.
    fs::create_symlink(folder.Path() / "dotfiles" / "other.ini", dangling);
    ASSERT_TRUE(plat::ProfileStore(dangling).WriteProfileInt("Settings", "Animals", 1));
    EXPECT_TRUE(fs::is_symlink(dangling));
    EXPECT_EQ(plat::ProfileStore(folder.Path() / "dotfiles" / "other.ini")
                  .GetProfileInt("Settings", "Animals", 2),
              1);
}

TEST(ProfileFileKinds, AReadOnlyFileIsLeftAloneAndThatIsSaidOnce) {
    TempFolder folder;
    const auto file = folder.Path() / "Tallowmere.ini";
    const std::string text = "[Settings]\nAnimals=3\n";
    WriteText(file, text);
    // Renaming over a file needs write permission on its folder, not on the file, so these bits
    // alone would not stop a replacement.
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

    plat::ProfileStore store(file);
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(store.WriteProfileInt("Settings", "Animals", 4));
    EXPECT_FALSE(store.WriteBatch({{"Bear", "Info", 1}, {"Settings", "Check", 2}}));
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(ReadText(file), text);
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EQ(store.GetProfileInt("Settings", "Animals", 2), 3);
    // Two writes were refused but only one line was printed: the store does not repeat the
    // message.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find(file.string()), std::string::npos) << said;
    EXPECT_NE(said.find("cannot be saved"), std::string::npos) << said;
}

TEST(ProfileFileKinds, TemporariesOfInterruptedWritesAreCleanedUpByTheNextWrite) {
    TempFolder folder;
    const auto file = folder.Path() / "Tallowmere.ini";
    // A temporary's name is a dot, the file name, a dot and six characters. XXXXXX, the unfilled
    // mkstemp pattern, counts as well.
    const std::vector<std::string> leftOver = {".Tallowmere.ini.a1B2c3", ".Tallowmere.ini.XXXXXX"};
    // Near misses that must survive: a five-letter ending, no leading dot, another file's name,
    // and five characters where six belong.
    const std::vector<std::string> others = {".Tallowmere.ini.notes", "Tallowmere.ini.a1B2c3",
                                             ".Other.ini.a1B2c3", ".Tallowmere.ini.a1B2c"};
    for (const auto& name : leftOver)
        WriteText(folder.Path() / name, "[Settings]\nAnim");
    for (const auto& name : others)
        WriteText(folder.Path() / name, "someone else's");
    plat::ProfileStore store(file);
    // Tallowmere.ini itself does not exist yet, so the default 2 shows that no temporary is read
    // in its place.
    EXPECT_EQ(store.GetProfileInt("Settings", "Animals", 2), 2);
    EXPECT_TRUE(fs::exists(folder.Path() / leftOver[0])) << "a read removed something";

    ASSERT_TRUE(store.WriteProfileInt("Settings", "Animals", 3));
    for (const auto& name : leftOver)
        EXPECT_FALSE(fs::exists(folder.Path() / name)) << name;
    for (const auto& name : others)
        EXPECT_EQ(ReadText(folder.Path() / name), "someone else's") << name;
}

TEST(ProfileFileKinds, APipeInPlaceOfTheFileNeitherHangsNorIsRead) {
    TempFolder folder;
    const auto file = folder.Path() / "Tallowmere.ini";
    ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
    auto read = std::async(std::launch::async, [&] {
        return plat::ProfileStore(file).GetProfileInt("Settings", "Animals", 2);
    });
    if (read.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
        // Free the blocked reader so the test can end.
        const int writer = ::open(file.c_str(), O_WRONLY);
        ::close(writer);
        // The writer has to come and go before this return, because destroying the future waits
        // for the reading thread.
        FAIL() << "reading a pipe hung";
    }
    // A pipe counts as a file without values, so the caller's default comes back.
    EXPECT_EQ(read.get(), 2);
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(file))) << "a read moved the pipe";
}

} // namespace
