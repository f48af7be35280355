// Damaged files read as far as they can and keep what cannot be read; unwritable places report
// failure; batches and concurrent writers never lose or tear values.
#include "plat/profile.h"
#include "platform/profile/ini_document.h"
#include "temp_folder.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A file with lines the store cannot read: the rest reads, reading changes
// nothing, and a write keeps those lines as they were.
struct DamagedCase {
    // Also becomes the end of the test's name, so it must be unique among the cases and use only
    // letters, digits and underscores.
    const char* label;
    std::string text;
    std::vector<std::string> keptLines; // written back unchanged
    int animals;                        // "Settings"\"Animals" as read (2: the default)
    std::string name;                   // "Settings"\"Name" as read
};

// googletest finds this through the namespace of its argument. The template in temp_folder.h fits
// a DamagedCase just as well, but a plain function wins over a template.
void PrintTo(const DamagedCase& c, std::ostream* out) {
    *out << c.label;
}

// Carries nothing but the parameter; folder and store are made in the test body, so no case sees
// another's file.
class DamagedProfile : public ::testing::TestWithParam<DamagedCase> {};

// The text of every case must contain [Elk] with Info=4, which is checked whatever the damage is:
// one bad line must not cost the sections around it.
TEST_P(DamagedProfile, ReadsWhatItCanAndKeepsTheRestVerbatim) {
    TempFolder folder;
    const auto file = folder.Path() / "Tallowmere.ini";
    const DamagedCase& c = GetParam();
    WriteText(file, c.text);

    plat::ProfileStore store(file);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(store.GetProfileInt("Settings", "Animals", 2), c.animals);
    EXPECT_EQ(store.GetProfileString("Settings", "Name", "Rusty Tracks"), c.name);
    EXPECT_EQ(store.GetProfileInt("Elk", "Info", 0), 4);
    EXPECT_EQ(ReadText(file), c.text) << "a read changed the file";
    // The empty braces make the end iterator, so the distance is the number of entries in the
    // folder, and 1 is the file itself.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1)
        << "a read left something beside the file";

    ASSERT_TRUE(store.WriteProfileInt("Settings", "Snowing", 0));
    // The capture began before the first read, so this covers reads and write alike: single
    // damaged lines are kept without a message.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    const std::string written = ReadText(file);
    // The added line break lets a kept line match at the very start of the file, as Animals=9 does
    // in entry_before_section. The breaks on both sides make it match as a whole line, not as part
    // of a longer one.
    for (const std::string& line : c.keptLines)
        EXPECT_NE(("\n" + written).find("\n" + line + "\n"), std::string::npos)
            << "lost \"" << line << "\" from:\n"
            << written;
    // A second store has only the rewritten file to go by. The kept lines must still mean nothing
    // there: Animals=9 from before the first header must not have moved into [Settings] and hidden
    // the 3.
    const plat::ProfileStore again(file);
    EXPECT_EQ(again.GetProfileInt("Settings", "Snowing", 1), 0);
    EXPECT_EQ(again.GetProfileInt("Settings", "Animals", 2), c.animals);
    EXPECT_EQ(again.GetProfileString("Settings", "Name", "Rusty Tracks"), c.name);
    EXPECT_EQ(again.GetProfileInt("Elk", "Info", 0), 4);
    // Moving the file aside is for content that is unusable as a whole, not for single bad lines.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "Tallowmere.ini.bad"));
}

// Animals is 2 where no readable entry is left in [Settings]. In escaped_close the backslash makes
// the bracket part of the name, so the header never closes and the Animals=3 below it belongs to
// no section. In short_hex the unreadable second Name does not displace the first, so Ann is still
// read.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedProfile,
    ::testing::Values(
        DamagedCase{"stray_line",
                    "[Settings]\nAnimals=3\nFullscreen 0\n[Elk]\nInfo=4\n",
                    {"Fullscreen 0"},
                    3,
                    "Rusty Tracks"},
        DamagedCase{"entry_before_section",
                    "Animals=9\n[Settings]\nAnimals=3\n[Elk]\nInfo=4\n",
                    {"Animals=9"},
                    3,
                    "Rusty Tracks"},
        // What follows a header that cannot be read belongs to no section the
        // store can name, so it is never taken for the section before it.
        DamagedCase{"open_bracket",
                    "[Settings]\nAnimals=3\n[Bear\nName=Ann\n[Elk]\nInfo=4\n",
                    {"[Bear", "Name=Ann"},
                    3,
                    "Rusty Tracks"},
        DamagedCase{"escaped_close",
                    "[Settings\\]\nAnimals=3\n[Elk]\nInfo=4\n",
                    {"[Settings\\]", "Animals=3"},
                    2,
                    "Rusty Tracks"},
        DamagedCase{"unknown_escape",
                    "[Settings]\nName=a\\qb\nAnimals=3\n[Elk]\nInfo=4\n",
                    {"Name=a\\qb"},
                    3,
                    "Rusty Tracks"},
        DamagedCase{"short_hex",
                    "[Settings]\nName=Ann\nName=a\\x4\n[Elk]\nInfo=4\n",
                    {"Name=a\\x4"},
                    2,
                    "Ann"},
        DamagedCase{"escaped_nul",
                    "[Elk]\nInfo=4\n[Settings]\nName=a\\x00b\n",
                    {"Name=a\\x00b"},
                    2,
                    "Rusty Tracks"},
        DamagedCase{"lone_backslash",
                    "[Settings]\nName=a\\\nAnimals=3\n[Elk]\nInfo=4\n",
                    {"Name=a\\"},
                    3,
                    "Rusty Tracks"},
        DamagedCase{
            "comments_and_crlf",
            "; kept by hand\r\n[Settings]\r\n# Animals=4\r\nAnimals=3\r\n[Elk]\r\nInfo=4\r\n",
            {"; kept by hand\r", "# Animals=4\r"},
            3,
            "Rusty Tracks"}),
    [](const auto& info) { return std::string(info.param.label); });

// A file that is not text at all reads as empty and is left alone; the next
// write keeps it aside, never over an earlier one, and says so once.
TEST(UnusableProfile, AFileThatIsNotTextIsKeptAsideByTheNextWrite) {
    TempFolder folder;
    const auto file = folder.Path() / "Tallowmere.ini";
    // The lengths are needed because both texts contain NUL. Without them the second would end
    // after Name=a and be an ordinary readable file.
    const std::string binary[] = {std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16),
                                  std::string("[Settings]\nName=a\0b\n", 19)};
    // One store serves both rounds, so the single line expected from each write below is counted
    // per file kept aside, not per store.
    plat::ProfileStore store(file);
    std::vector<std::filesystem::path> keptAside;
    for (const std::string& bytes : binary) {
        WriteText(file, bytes);
        EXPECT_EQ(store.GetProfileInt("Settings", "Animals", 2), 2);
        EXPECT_EQ(ReadText(file), bytes) << "a read changed the file";

        ::testing::internal::CaptureStderr();
        ASSERT_TRUE(store.WriteProfileInt("Settings", "Animals", 4));
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_NE(said.find(file.string()), std::string::npos) << said;
        EXPECT_EQ(plat::ProfileStore(file).GetProfileInt("Settings", "Animals", 0), 4);
        // Finds the copy by its bytes, not by an assumed name. In the second round the first copy
        // has other bytes and does not match, so each round adds one path.
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
            if (ReadText(entry.path()) == bytes) {
                keptAside.push_back(entry.path());
                EXPECT_NE(said.find(entry.path().string()), std::string::npos) << said;
            }
    }
    ASSERT_EQ(keptAside.size(), 2u) << "each file is kept aside once, none overwritten";
    // Two paths would be collected even if the second copy had taken the first one's name; only
    // their being different shows that nothing was overwritten.
    EXPECT_NE(keptAside[0], keptAside[1]);
    EXPECT_EQ(keptAside[0], folder.Path() / "Tallowmere.ini.bad");
}

TEST(UnusableProfile, AFolderInPlaceOfTheFileReadsAsEmpty) {
    TempFolder folder;
    const auto file = folder.Path() / "p.ini";
    // The inner folder is a marker: finding it below p.ini.bad at the end shows that the folder
    // was moved with its contents, not deleted.
    std::filesystem::create_directories(file / "inside");
    plat::ProfileStore store(file);
    EXPECT_EQ(store.GetProfileInt("Settings", "Animals", 2), 2);
    EXPECT_TRUE(store.WriteProfileInt("Settings", "Animals", 3));
    EXPECT_EQ(store.GetProfileInt("Settings", "Animals", 2), 3);
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "p.ini.bad" / "inside"));
}

TEST(UnusableProfile, AnUnwritableFolderMakesWritesFail) {
    TempFolder folder;
    // A plain file where the store's folder should be: nothing can be created
    // below it, whoever runs the test.
    WriteText(folder.Path() / "Brindlewick", "not a folder");
    plat::ProfileStore store(folder.Path() / "Brindlewick" / "Tallowmere.ini");
    EXPECT_FALSE(store.WriteProfileInt("Settings", "Animals", 3));
    EXPECT_FALSE(store.WriteProfileString("Settings", "Name", "x"));
    EXPECT_FALSE(store.WriteBatch({{"Bear", "Info", 1}, {"Settings", "Check", 2}}));
    // Deleting an absent section succeeds where the file can be written; here the same call has to
    // report failure.
    EXPECT_FALSE(store.DeleteSection("Bear"));
    EXPECT_EQ(store.GetProfileInt("Settings", "Animals", 2), 2);
    EXPECT_FALSE(store.HasSection("Settings"));
    EXPECT_EQ(ReadText(folder.Path() / "Brindlewick"), "not a folder");
}

TEST(ProfileBatch, AFailingBatchWritesNothing) {
    TempFolder folder;
    plat::ProfileStore store(folder.Path() / "p.ini");
    ASSERT_TRUE(store.WriteProfileInt("Bear", "Info", 1));
    // The value with a NUL stands between two good ones. A store that applied entries one by one
    // would already have set Info to 2 when it reached it.
    EXPECT_FALSE(store.WriteBatch({{"Bear", "Info", 2},
                                   {"Bear", "Name", std::string("bad\0name", 8)},
                                   {"Settings", "Check", 3}}));
    // Asked of the same store, so values it might hold in memory are checked along with the file.
    EXPECT_EQ(store.GetProfileInt("Bear", "Info", 0), 1);
    EXPECT_EQ(store.GetRaw("Settings", "Check"), std::nullopt);
}

// Waits for a forked child and reports whether it exited with 0.
bool ChildSucceeded(pid_t child) {
    int status = 0;
    // The status is looked at only when waitpid returned this child; a child ended by a signal
    // counts as failed.
    return ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(ProfileBatch, ReadersNeverSeeHalfABatch) {
    TempFolder folder;
    const auto file = folder.Path() / "p.ini";
    plat::ProfileStore store(file);
    // Written before the fork, so the reader's first look already finds a complete file. It has no
    // Name yet, which is why the comparison below excuses the value 0.
    ASSERT_TRUE(store.WriteBatch({{"Bear", "Info", 0}, {"Settings", "Check", 0}}));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child has to leave through _exit. Running on would carry out the rest of the tests
    // twice, and its TempFolder would delete the folder under the parent.
    if (child == 0) {
        plat::ProfileStore writer(file);
        bool ok = true;
        for (int i = 1; i <= 300; ++i)
            ok &= writer.WriteBatch({{"Bear", "Info", i},
                                     {"Bear", "Name", "hunter " + std::to_string(i)},
                                     {"Settings", "Check", i}});
        ::_exit(ok ? 0 : 1);
    }
    int torn = 0, seen = 0, last = 0;
    while (last < 300) {
        // Reads and parses the file without a store, so nothing a store does on reading can hide a
        // half-written state.
        const auto document = plat::profile::ParseIni(ReadText(file));
        ASSERT_TRUE(document.has_value()) << "a reader saw a partly written file";
        const std::string* info = document->Find("Bear", "Info");
        const std::string* check = document->Find("Settings", "Check");
        ASSERT_TRUE(info && check);
        const std::string* name = document->Find("Bear", "Name");
        // All three values come from one batch: with Info at 7, Check must be 7 and Name must be
        // "hunter 7".
        if (*info != *check || (*info != "0" && (!name || *name != "hunter " + *info)))
            ++torn;
        // The reader may see a number twice or skip some; only the final 300 ends the loop.
        last = std::stoi(*info);
        ++seen;
    }
    EXPECT_TRUE(ChildSucceeded(child));
    EXPECT_EQ(torn, 0) << "of " << seen << " reads";
}

TEST(ProfileConcurrency, TwoProcessesWritingAtOnceLoseNothing) {
    TempFolder folder(MemoryFolder());
    const auto file = folder.Path() / "Tallowmere.ini";
    constexpr int kWrites = 1000;
    // Called after the fork, so each process opens its own store. The names differ by process but
    // share one section, so every write must keep what the other process has just added.
    auto writeAll = [&](const std::string& who) {
        plat::ProfileStore store(file);
        bool ok = true;
        for (int i = 0; i < kWrites; ++i)
            ok &= store.WriteProfileInt("Shared", who + std::to_string(i), i);
        return ok;
    };
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0)
        ::_exit(writeAll("child") ? 0 : 1);
    // Held back until the child has been waited for; asserting at once could remove the folder
    // while the child still writes there.
    const bool parentOk = writeAll("parent");
    ASSERT_TRUE(ChildSucceeded(child));
    ASSERT_TRUE(parentOk);

    const auto document = plat::profile::ParseIni(ReadText(file));
    ASSERT_TRUE(document.has_value());
    ASSERT_NE(document->FindSection("Shared"), nullptr);
    // 2 times 1000 entries: the exact count rules out duplicates as well as losses.
    EXPECT_EQ(document->FindSection("Shared")->entries.size(), 2u * kWrites);
    int missing = 0;
    for (const std::string who : {"child", "parent"}) {
        for (int i = 0; i < kWrites; ++i) {
            const std::string* value = document->Find("Shared", who + std::to_string(i));
            // The comparison adds 1 for an entry that is absent or has the wrong number; the null
            // test comes first, so value is never followed when empty.
            missing += !value || *value != std::to_string(i);
        }
    }
    EXPECT_EQ(missing, 0);
    // A writer that had met a half-written, unreadable file would have moved it here.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "Tallowmere.ini.bad"));
}

} // namespace
