// Bad files never crash and are kept aside; unwritable places report failure;
// batches and concurrent writers never lose or tear values.
#include "plat/profile.h"
#include "platform/profile/ini_document.h"
#include "temp_folder.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct CorruptCase {
    const char* label;
    std::string text;
};

class CorruptProfile : public ::testing::TestWithParam<CorruptCase> {};

TEST_P(CorruptProfile, IsMovedAsideAndDefaultsApply) {
    TempFolder folder;
    const auto file = folder.Path() / "Tallowmere.ini";
    const auto bad = folder.Path() / "Tallowmere.ini.bad";
    WriteText(file, GetParam().text);

    plat::ProfileStore store(file);
    EXPECT_EQ(store.GetProfileInt("Settings", "Animals", 2), 2);
    EXPECT_EQ(store.GetProfileString("Settings", "Name", "Rusty Tracks"), "Rusty Tracks");
    ASSERT_TRUE(std::filesystem::exists(bad));
    EXPECT_EQ(ReadText(bad), GetParam().text);
    EXPECT_FALSE(std::filesystem::exists(file));

    ASSERT_TRUE(store.WriteProfileInt("Settings", "Animals", 4));
    EXPECT_EQ(plat::ProfileStore(file).GetProfileInt("Settings", "Animals", 0), 4);
    EXPECT_EQ(ReadText(bad), GetParam().text);
}

TEST_P(CorruptProfile, AWriteReplacesItAndKeepsTheBadCopy) {
    TempFolder folder;
    const auto file = folder.Path() / "p.ini";
    WriteText(file, GetParam().text);
    plat::ProfileStore store(file);
    ASSERT_TRUE(store.WriteProfileString("Bear", "Name", "Ann"));
    EXPECT_EQ(store.GetProfileString("Bear", "Name"), "Ann");
    EXPECT_EQ(store.Entries("Settings").size(), 0u);
    EXPECT_EQ(ReadText(folder.Path() / "p.ini.bad"), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Files, CorruptProfile,
    ::testing::Values(CorruptCase{"stray_line", "[Settings]\nAnimals=3\nthis is no entry\n"},
                      CorruptCase{"entry_before_section", "Animals=3\n[Settings]\n"},
                      CorruptCase{"open_bracket", "[Settings\nAnimals=3\n"},
                      CorruptCase{"escaped_close", "[Settings\\]\nAnimals=3\n"},
                      CorruptCase{"unknown_escape", "[Settings]\nName=a\\qb\n"},
                      CorruptCase{"short_hex", "[Settings]\nName=a\\x4\n"},
                      CorruptCase{"escaped_nul", "[Settings]\nName=a\\x00b\n"},
                      CorruptCase{"raw_nul", std::string("[Settings]\nName=a\0b\n", 19)},
                      CorruptCase{"lone_backslash", "[Settings]\nName=a\\\n"},
                      CorruptCase{"binary", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(UnusableProfile, AFolderInPlaceOfTheFileReadsAsEmpty) {
    TempFolder folder;
    const auto file = folder.Path() / "p.ini";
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
    EXPECT_FALSE(store.DeleteSection("Bear"));
    EXPECT_EQ(store.GetProfileInt("Settings", "Animals", 2), 2);
    EXPECT_FALSE(store.HasSection("Settings"));
    EXPECT_EQ(ReadText(folder.Path() / "Brindlewick"), "not a folder");
}

TEST(ProfileBatch, AFailingBatchWritesNothing) {
    TempFolder folder;
    plat::ProfileStore store(folder.Path() / "p.ini");
    ASSERT_TRUE(store.WriteProfileInt("Bear", "Info", 1));
    EXPECT_FALSE(store.WriteBatch({{"Bear", "Info", 2},
                                   {"Bear", "Name", std::string("bad\0name", 8)},
                                   {"Settings", "Check", 3}}));
    EXPECT_EQ(store.GetProfileInt("Bear", "Info", 0), 1);
    EXPECT_EQ(store.GetRaw("Settings", "Check"), std::nullopt);
}

// Waits for a forked child and reports whether it exited with 0.
bool ChildSucceeded(pid_t child) {
    int status = 0;
    return ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(ProfileBatch, ReadersNeverSeeHalfABatch) {
    TempFolder folder;
    const auto file = folder.Path() / "p.ini";
    plat::ProfileStore store(file);
    ASSERT_TRUE(store.WriteBatch({{"Bear", "Info", 0}, {"Settings", "Check", 0}}));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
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
        const auto document = plat::profile::ParseIni(ReadText(file));
        ASSERT_TRUE(document.has_value()) << "a reader saw a partly written file";
        const std::string* info = document->Find("Bear", "Info");
        const std::string* check = document->Find("Settings", "Check");
        ASSERT_TRUE(info && check);
        const std::string* name = document->Find("Bear", "Name");
        if (*info != *check || (*info != "0" && (!name || *name != "hunter " + *info)))
            ++torn;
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
    const bool parentOk = writeAll("parent");
    ASSERT_TRUE(ChildSucceeded(child));
    ASSERT_TRUE(parentOk);

    const auto document = plat::profile::ParseIni(ReadText(file));
    ASSERT_TRUE(document.has_value());
    ASSERT_NE(document->FindSection("Shared"), nullptr);
    EXPECT_EQ(document->FindSection("Shared")->entries.size(), 2u * kWrites);
    int missing = 0;
    for (const std::string who : {"child", "parent"}) {
        for (int i = 0; i < kWrites; ++i) {
            const std::string* value = document->Find("Shared", who + std::to_string(i));
            missing += !value || *value != std::to_string(i);
        }
    }
    EXPECT_EQ(missing, 0);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "Tallowmere.ini.bad"));
}

} // namespace
