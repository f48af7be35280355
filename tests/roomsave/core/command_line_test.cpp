// The command line: each operation, its exit status, and the refusals.
#include "roomsave/core/command_line.h"
#include "roomsave/core/trophy_file.h"
#include "roomsave/core/trophy_set.h"
#include "test_store.h"

#include <algorithm>
#include <sstream>
#include <vector>

namespace {

using roomsave::GTrophySet;

// Calls the command line in-process rather than starting the program, with the test's own store
// and two string streams in place of the terminal. Tests read the result from the returned exit
// status, the captured text and the store itself.
class CommandLine : public StoreTest {
protected:
    // Both streams are emptied first, so a later search of out_ or err_ sees the text of the
    // latest call alone. The list holds only what follows the program name.
    int Run(std::vector<std::string> arguments) {
        out_.str("");
        err_.str("");
        return roomsave::RunCommandLine(arguments, store_, out_, err_);
    }
    // The values differ from slot to slot, so a slot dropped or swapped on the way through the
    // store or a file breaks the comparison. Only slot 1 has a time, which the listing must print
    // as a date.
    GTrophySet Room() {
        GTrophySet set;
        set.info = {1, 2, 3, 4};
        set.weight = {10, 20, 30, 40};
        set.time = {0, 1700000000, 0, 0};
        set.name = {"Ann", "Bo", "Cy", "Di"};
        set.check = 77;
        return set;
    }
    std::ostringstream out_, err_;
};

TEST_F(CommandLine, UsageErrorsExitWithTwo) {
    // Covers an unknown option, a missing file name, two operations at once, --force alone or with
    // an operation other than export, an empty file name, and a word without its dashes. No list
    // is empty, which the use of arguments[0] below relies on.
    const std::vector<std::vector<std::string>> wrong = {
        {"--bogus"},      {"--export"},
        {"--import"},     {"--backup", "--restore"},
        {"--force"},      {"--backup", "--force"},
        {"--export", ""}, {"backup"},
    };
    for (const auto& arguments : wrong) {
        EXPECT_EQ(Run(arguments), roomsave::kExitUsage) << arguments[0];
        EXPECT_NE(err_.str().find("roomsave --help"), std::string::npos);
    }
    // A refused command line must not leave a settings file behind.
    EXPECT_FALSE(std::filesystem::exists(store_.Path()));
}

TEST_F(CommandLine, HelpListsEveryOperation) {
    for (const char* help : {"--help", "-h"}) {
        EXPECT_EQ(Run({help}), roomsave::kExitOk) << help;
        for (const char* option :
             {"--show", "--backup", "--restore", "--export FILE", "--import FILE", "--version"})
            EXPECT_NE(out_.str().find(option), std::string::npos) << help << " " << option;
    }
}

TEST_F(CommandLine, VersionIsOneLine) {
    EXPECT_EQ(Run({"--version"}), roomsave::kExitOk);
    const std::string version = out_.str();
    // rfind with position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(version.rfind("roomsave (Corvanna) ", 0), 0u) << version;
    EXPECT_EQ(std::count(version.begin(), version.end(), '\n'), 1) << version;
    EXPECT_EQ(Run({"--version", "--show"}), roomsave::kExitUsage);
    EXPECT_FALSE(std::filesystem::exists(store_.Path()));
}

TEST_F(CommandLine, ShowPrintsSettingsRoomAndBackup) {
    // Tree Density is the only setting stored here, so the Animals line below shows the value used
    // when none is stored.
    ASSERT_TRUE(store_.WriteProfileInt("Settings", "Tree Density", 40));
    ASSERT_TRUE(roomsave::WriteTrophyRoom(store_, Room()));
    EXPECT_EQ(Run({"--show"}), roomsave::kExitOk);
    const std::string text = out_.str();
    EXPECT_NE(text.find("Tree Density  40"), std::string::npos) << text;
    EXPECT_NE(text.find("Animals       2"), std::string::npos) << text;
    // This is 1700000000, the time in slot 1 of Room(), counted in seconds since 1970 and written
    // as UTC.
    EXPECT_NE(text.find("2023-11-14 22:13:20 UTC"), std::string::npos) << text;
    EXPECT_NE(text.find("\"Bo\""), std::string::npos) << text;
    EXPECT_NE(text.find("check 77"), std::string::npos) << text;
    EXPECT_NE(text.find("Trophy backup: none"), std::string::npos) << text;
    // Nothing is stored under Display yet, so these are the defaults. Searching for the block as
    // one string also pins the order of the lines and their column spacing.
    EXPECT_NE(
        text.find("Display:\n  Fullscreen       1\n  Integer Scaling  0\n  Window Scale     2\n"
                  "  Presentation     auto\n"),
        std::string::npos)
        << text;

    // Integer Scaling is left out and must still print as 0, while the stored word gpu must print
    // as accelerated.
    ASSERT_TRUE(store_.WriteBatch({{"Display", "Fullscreen", 0},
                                   {"Display", "Window Scale", 3},
                                   {"Display", "Presentation", std::string("gpu")}}));
    EXPECT_EQ(Run({"--show"}), roomsave::kExitOk);
    EXPECT_NE(out_.str().find("  Fullscreen       0\n  Integer Scaling  0\n  Window Scale     3\n"
                              "  Presentation     accelerated\n"),
              std::string::npos)
        << out_.str();
}

TEST_F(CommandLine, ShowEscapesWhatATerminalWouldObey) {
    const struct {
        std::string name;
        std::string shown;
    } cases[] = {
        {"\x1b]0;owned\x07\x1b[2J", "\\x1B]0;owned\\x07\\x1B[2J"},
        {"two\nlines\r\tand tab", "two\\nlines\\r\\tand tab"},
        {"C1 \xC2\x9B"
         "31m",
         "C1 \\u009B31m"},
        {"raw \x9B"
         "31m",
         "raw \\x9B31m"},
        {"del\x7F", "del\\x7F"},
        {"quote \" and \\", "quote \\\" and \\\\"},
        {"J\xC3\xBCrgen \xE2\x80\x94 \xF0\x9F\xA6\x8C",
         "J\xC3\xBCrgen \xE2\x80\x94 \xF0\x9F\xA6\x8C"},
    };
    for (const auto& c : cases) {
        GTrophySet set = Room();
        set.name[2] = c.name;
        ASSERT_TRUE(roomsave::WriteTrophyRoom(store_, set));
        EXPECT_EQ(Run({"--show"}), roomsave::kExitOk);
        const std::string text = out_.str();
        EXPECT_NE(text.find("by \"" + c.shown + "\"\n"), std::string::npos) << text;
        // The cast matters where char is signed: the bytes of UTF-8 letters would be negative
        // there and fail the comparison with 0x20.
        for (char control : text)
            EXPECT_TRUE(control == '\n' || static_cast<unsigned char>(control) >= 0x20)
                << "a control byte reached the terminal in:\n"
                << text;
        // DEL is 0x7F, above the 0x20 limit of the loop, so it needs its own check.
        EXPECT_EQ(text.find("\x7F"), std::string::npos);
    }
}

TEST_F(CommandLine, BackupRestoreExportImport) {
    ASSERT_TRUE(roomsave::WriteTrophyRoom(store_, Room()));
    EXPECT_EQ(Run({"--restore"}), roomsave::kExitFailed);
    EXPECT_NE(err_.str().find("no trophy room backup"), std::string::npos);

    EXPECT_EQ(Run({"--backup"}), roomsave::kExitOk);
    // Emptying the room first means the final comparison can pass only if the restore really wrote
    // the backup back.
    ASSERT_TRUE(roomsave::WriteTrophyRoom(store_, GTrophySet{}));
    EXPECT_EQ(Run({"--restore"}), roomsave::kExitOk);
    EXPECT_EQ(roomsave::ReadTrophyRoom(store_), Room());

    // The name has no extension: export must add .trf, and import must find that file from the
    // same bare name.
    const auto base = folder_ / "saved";
    EXPECT_EQ(Run({"--export", base.string()}), roomsave::kExitOk) << err_.str();
    EXPECT_TRUE(std::filesystem::exists(folder_ / "saved.trf"));
    ASSERT_TRUE(roomsave::WriteTrophyRoom(store_, GTrophySet{}));
    EXPECT_EQ(Run({"--import", base.string()}), roomsave::kExitOk) << err_.str();
    EXPECT_EQ(roomsave::ReadTrophyRoom(store_), Room());
}

TEST_F(CommandLine, ExportKeepsAnExistingFileUnlessForced) {
    ASSERT_TRUE(roomsave::WriteTrophyRoom(store_, Room()));
    const auto file = folder_ / "keep.trf";
    WriteBytes(file, "someone's file");
    EXPECT_EQ(Run({"--export", file.string()}), roomsave::kExitFailed);
    EXPECT_NE(err_.str().find("--force"), std::string::npos);
    EXPECT_EQ(ReadBytes(file), "someone's file");
    // Here --force stands before the operation, so it must be accepted in that position as well.
    EXPECT_EQ(Run({"--force", "--export", file.string()}), roomsave::kExitOk);
    EXPECT_EQ(ReadBytes(file), roomsave::EncodeTrophyFile(Room()));
}

TEST_F(CommandLine, AFailedImportExitsWithOneAndChangesNothing) {
    ASSERT_TRUE(roomsave::WriteTrophyRoom(store_, Room()));
    const auto file = folder_ / "foreign.trf";
    // The explicit length 4 keeps the zero bytes, at which a plain literal would end. With 4 +
    // 1096 = 1100 bytes the size is right, so the refusal must come from the content.
    WriteBytes(file, std::string("\x07\0\0\0", 4) + std::string(1096, 'z'));
    EXPECT_EQ(Run({"--import", file.string()}), roomsave::kExitFailed);
    EXPECT_NE(err_.str().find("not a trophy room file"), std::string::npos) << err_.str();
    // Now the file is only 4 bytes long, so the message must be about its size.
    WriteBytes(file, std::string("\x01\0\0\0", 4));
    EXPECT_EQ(Run({"--import", file.string()}), roomsave::kExitFailed);
    EXPECT_NE(err_.str().find("exactly 1100 bytes"), std::string::npos) << err_.str();
    EXPECT_EQ(Run({"--import", (folder_ / "absent.trf").string()}), roomsave::kExitFailed);
    // After three failed imports (wrong content, wrong size, no file) the stored room must still
    // be the first one.
    EXPECT_EQ(roomsave::ReadTrophyRoom(store_), Room());
}

} // namespace
