// Backup, Restore, Export and Import on the game's profile: exact copies, and
// refusals that change nothing.
#include "roomsave/core/trophy_actions.h"
#include "roomsave/core/trophy_file.h"
#include "roomsave/core/trophy_set.h"
#include "test_store.h"

namespace {

using roomsave::GTrophySet;

// A set chosen to strain the storage. The first name is 250 + 2 * 2 + 1 = 255 bytes, the longest
// that fits a slot of the exported file, and the third holds a line break, a carriage return, "="
// and brackets, which would break an ini line if written raw. The second species is left empty.
GTrophySet Room() {
    GTrophySet set;
    set.info = {0x10203040, 0, 77, -8};
    set.time = {1690000000, 0, 1700000000, 1};
    set.weight = {350, 0, 900, 210};
    set.name = {std::string(250, 'x') + "\xC3\xA9\xC3\xA9"
                                        "y",
                "", "Line\nbreak\r=[x]", "Ram Man"};
    set.check = 123456789;
    return set;
}

class TrophyActions : public StoreTest {
protected:
    // Every test of this suite starts with Room() already stored, so an action that wrongly
    // changes the profile has something to damage.
    void SetUp() override { ASSERT_TRUE(roomsave::WriteTrophyRoom(store_, Room())); }
};

TEST_F(TrophyActions, TheRoomIsReadFromTheGamesSections) {
    // Reading single keys through the store pins the section and key names. The round trip further
    // down would still pass if reading and writing agreed on a wrong name.
    EXPECT_EQ(store_.GetProfileInt("Bear", "Info", 0), 0x10203040);
    EXPECT_EQ(store_.GetProfileString("Moose", "Name"), "Line\nbreak\r=[x]");
    EXPECT_EQ(store_.GetProfileInt("Ram", "Weight", 0), 210);
    EXPECT_EQ(store_.GetProfileInt("Settings", "Check", 0), 123456789);
    EXPECT_EQ(roomsave::ReadTrophyRoom(store_), Room());
    // A profile without a file reads as an empty set, not as an error.
    EXPECT_EQ(roomsave::ReadTrophyRoom(plat::ProfileStore(folder_ / "empty.ini")), GTrophySet{});
}

TEST_F(TrophyActions, BackupAndRestoreCopyTheWholeSetCheckIncluded) {
    ASSERT_TRUE(roomsave::BackupTrophyRoom(store_).ok);
    // The backup keeps all species in one section, with the species name in front of the key:
    // info[2] = 77 is stored as MooseInfo.
    EXPECT_EQ(store_.GetProfileInt("Trophy Backup", "MooseInfo", 0), 77);
    EXPECT_EQ(store_.GetProfileString("Trophy Backup", "BearName"), Room().name[0]);
    EXPECT_EQ(store_.GetProfileInt("Trophy Backup", "Check", 0), 123456789);

    // The room is overwritten with another set first; otherwise a restore that did nothing would
    // pass.
    GTrophySet other;
    other.info[0] = 5;
    other.check = 9;
    ASSERT_TRUE(roomsave::WriteTrophyRoom(store_, other));
    ASSERT_TRUE(roomsave::RestoreTrophyRoom(store_).ok);
    EXPECT_EQ(roomsave::ReadTrophyRoom(store_), Room());
}

TEST_F(TrophyActions, RestoreWithoutABackupSaysSoAndChangesNothing) {
    // Comparing the file's text also catches stray keys or sections that ReadTrophyRoom would not
    // look at.
    const std::string before = FileText();
    const auto result = roomsave::RestoreTrophyRoom(store_);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.message.find("no trophy room backup"), std::string::npos);
    EXPECT_EQ(FileText(), before);
}

TEST_F(TrophyActions, ARestoredPartialBackupFillsTheGapsWithNothing) {
    // One key is enough for the section to count as a backup. Elk is index 1, so info[1] becomes
    // 42, and everything else from Room(), its check of 123456789 included, must give way to the
    // empty values instead of surviving the restore.
    ASSERT_TRUE(store_.WriteProfileInt("Trophy Backup", "ElkInfo", 42));
    ASSERT_TRUE(roomsave::RestoreTrophyRoom(store_).ok);
    GTrophySet expected;
    expected.info[1] = 42;
    EXPECT_EQ(roomsave::ReadTrophyRoom(store_), expected);
}

TEST_F(TrophyActions, ExportThenImportRestoresTheRoomExactly) {
    const auto file = folder_ / "room.trf";
    ASSERT_TRUE(roomsave::ExportTrophyRoom(store_, file).ok);
    EXPECT_EQ(ReadBytes(file).size(), 1100u);
    // Clearing the room makes sure that the values compared below come out of the file.
    ASSERT_TRUE(roomsave::WriteTrophyRoom(store_, GTrophySet{}));
    const auto result = roomsave::ImportTrophyRoom(store_, file);
    ASSERT_TRUE(result.ok) << result.message;
    EXPECT_EQ(roomsave::ReadTrophyRoom(store_), Room());
}

TEST_F(TrophyActions, RefusedImportsChangeNothingAndSayWhy) {
    // The valid record is an empty set, so an import that went through by mistake would wipe the
    // stored room and show up in the text comparison. The marker cases keep the full 1100 bytes,
    // leaving the marker as the one reason to refuse them. The explicit lengths are needed because
    // a plain literal would end at its first zero byte.
    const std::string valid = roomsave::EncodeTrophyFile(GTrophySet{});
    const struct {
        const char* label;
        std::string bytes; // empty label "missing": no file at all
        const char* reason;
    } cases[] = {
        {"marker 2", std::string("\x02\0\0\0", 4) + valid.substr(4), "not a trophy room file"},
        {"marker 0", std::string(1100, '\0'), "not a trophy room file"},
        {"empty", "", "exactly 1100 bytes"},
        {"three bytes", std::string("\x01\0\0", 3), "exactly 1100 bytes"},
        {"marker only", std::string("\x01\0\0\0", 4), "exactly 1100 bytes"},
        {"first 100 bytes", valid.substr(0, 100), "exactly 1100 bytes"},
        {"longer", valid + valid, "exactly 1100 bytes"},
        {"a text file", "Hello, this is not a record.\n", "exactly 1100 bytes"},
    };
    const std::string before = FileText();
    for (const auto& c : cases) {
        const auto file = folder_ / "bad.trf";
        WriteBytes(file, c.bytes);
        const auto result = roomsave::ImportTrophyRoom(store_, file);
        EXPECT_FALSE(result.ok) << c.label;
        EXPECT_NE(result.message.find(c.reason), std::string::npos)
            << c.label << ": " << result.message;
        EXPECT_NE(result.message.find("bad.trf"), std::string::npos) << c.label;
        // Checked inside the loop so that a change is blamed on the case that caused it.
        EXPECT_EQ(FileText(), before) << c.label;
    }
    const auto missing = roomsave::ImportTrophyRoom(store_, folder_ / "no such file.trf");
    EXPECT_FALSE(missing.ok);
    EXPECT_NE(missing.message.find("No such file or directory"), std::string::npos)
        << missing.message;
    EXPECT_FALSE(roomsave::ImportTrophyRoom(store_, folder_).ok) << "a folder is no file";
    EXPECT_EQ(FileText(), before);
}

TEST_F(TrophyActions, AFailedExportReportsTheErrorAndLeavesFilesAlone) {
    // The export must not create the missing parent folder.
    const auto noFolder = roomsave::ExportTrophyRoom(store_, folder_ / "missing" / "room.trf");
    EXPECT_FALSE(noFolder.ok);
    EXPECT_NE(noFolder.message.find("No such file or directory"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(folder_ / "missing"));

    // A folder in the way cannot be replaced by the file; it stays as it was.
    std::filesystem::create_directories(folder_ / "taken.trf" / "inside");
    // The inner folder shows that "taken.trf" was left alone, not removed and made again.
    EXPECT_FALSE(roomsave::ExportTrophyRoom(store_, folder_ / "taken.trf").ok);
    EXPECT_TRUE(std::filesystem::exists(folder_ / "taken.trf" / "inside"));

    // Replacing an existing export happens whole.
    const auto file = folder_ / "old.trf";
    WriteBytes(file, "previous contents");
    ASSERT_TRUE(roomsave::ExportTrophyRoom(store_, file).ok);
    EXPECT_EQ(ReadBytes(file), roomsave::EncodeTrophyFile(Room()));
}

TEST_F(TrophyActions, WritesIntoAnUnwritableProfileAreReported) {
    const auto file = folder_ / "room.trf";
    // The file is exported through the working store, so the import below can read it and fails at
    // the profile write.
    ASSERT_TRUE(roomsave::ExportTrophyRoom(store_, file).ok);
    WriteBytes(folder_ / "blocked", "a file where a folder should be");
    plat::ProfileStore blocked(folder_ / "blocked" / "Tallowmere.ini");
    for (const auto& result :
         {roomsave::BackupTrophyRoom(blocked), roomsave::ImportTrophyRoom(blocked, file)}) {
        EXPECT_FALSE(result.ok);
        EXPECT_NE(result.message.find("could not be written"), std::string::npos) << result.message;
    }
}

TEST(DefaultExtension, IsAddedOnlyToNamesWithoutOne) {
    EXPECT_EQ(roomsave::WithDefaultExtension("/home/h/room"), "/home/h/room.trf");
    EXPECT_EQ(roomsave::WithDefaultExtension("/home/h/room.trf"), "/home/h/room.trf");
    EXPECT_EQ(roomsave::WithDefaultExtension("/home/h/room.bak"), "/home/h/room.bak");
    // A leading dot marks a hidden file and starts no extension, so this name still gets one,
    // while "room.bak" keeps its own.
    EXPECT_EQ(roomsave::WithDefaultExtension("/home/h/.trophies"), "/home/h/.trophies.trf");
}

} // namespace
