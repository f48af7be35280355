// Values and names survive the file format exactly, names ignore case, and
// integers read as the registry's 32-bit numbers.
#include "plat/profile.h"
#include "temp_folder.h"

#include <climits>
#include <gtest/gtest.h>

namespace {

// Checks that plat::ProfileStore returns values and names byte for byte, matches names without
// regard to case and reads integers within 32 bits. Most tests write through a store and read
// back; the round trips read through a second store, which knows only the file. AllBytesButNul
// supplies the hardest text, 255 different bytes, leaving out the NUL that the store refuses. The
// path test changes environment variables for the whole process, so it has to restore them before
// it ends.
std::string AllBytesButNul() {
    std::string text;
    for (int c = 1; c < 256; ++c)
        text += static_cast<char>(c);
    return text;
}

// Printed by its label through the template in temp_folder.h. The label also ends the test's name,
// so it must be unique and made of letters, digits and underscores.
struct TextCase {
    const char* label;
    std::string text;
};

class ProfileText : public ::testing::TestWithParam<TextCase> {};

TEST_P(ProfileText, RoundTripsAsValueEntryAndSectionName) {
    TempFolder folder;
    const auto file = folder.Path() / "p.ini";
    const std::string& text = GetParam().text;
    {
        plat::ProfileStore store(file);
        ASSERT_TRUE(store.WriteProfileString("Values", "Name", text));
        // Follows the text in the same section, so a line break or bracket that was not escaped
        // would damage this entry.
        ASSERT_TRUE(store.WriteProfileString("Values", "Neighbour", "after"));
        ASSERT_TRUE(store.WriteProfileInt("Entries", text, 7));
        ASSERT_TRUE(store.WriteProfileString(text, "x", "in a named section"));
    }
    const plat::ProfileStore store(file); // a fresh reader of the file alone
    EXPECT_EQ(store.GetRaw("Values", "Name"), text);
    EXPECT_EQ(store.GetProfileString("Values", "Neighbour"), "after");
    EXPECT_EQ(store.GetProfileInt("Entries", text, -1), 7);
    // Exactly one name, spelled as given; a name split at its = or line break would not compare
    // equal.
    EXPECT_EQ(store.Entries("Entries"), std::vector<std::string>{text});
    EXPECT_EQ(store.GetProfileString(text, "x"), "in a named section");
}

// The long name is 250 letters, two accented letters of two bytes each and an A: 250 + 4 + 1 =
// 255. The A is written \x41 because a plain A would be taken as one more hex digit of \xA9. In
// the backslashes case the characters \x41 must come back as four characters, not as an A.
INSTANTIATE_TEST_SUITE_P(
    Texts, ProfileText,
    ::testing::Values(TextCase{"empty", ""}, TextCase{"line_breaks", "\n\r"},
                      TextCase{"a_255_byte_name", std::string(250, 'n') + "\xC3\xA9\xC3\xA9\x41"},
                      TextCase{"separators", "a=b=[c]];d#e"},
                      TextCase{"comment_start", ";not a comment"},
                      TextCase{"hash_start", "#nor this"}, TextCase{"section_look", "[Settings]"},
                      TextCase{"default_name", "@"}, TextCase{"at_start", "@home"},
                      TextCase{"blanks", "  two spaces each side  "}, TextCase{"tabs", "\ttab\t"},
                      TextCase{"backslashes", "\\x41\\n\\"},
                      TextCase{"every_byte", AllBytesButNul()},
                      TextCase{"utf8", "J\xC3\xBCrgen \xE2\x80\x94 \xF0\x9F\xA6\x8C"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(ProfileNames, CompareWithoutCaseAndKeepTheirFirstSpelling) {
    TempFolder folder;
    plat::ProfileStore store(folder.Path() / "p.ini");
    ASSERT_TRUE(store.WriteProfileInt("Settings", "Tree Density", 40));
    // Must land in the entry made above: the value becomes 50, while section and entry keep their
    // first spelling.
    ASSERT_TRUE(store.WriteProfileInt("SETTINGS", "tree density", 50));
    EXPECT_EQ(store.GetProfileInt("settings", "TREE DENSITY", 0), 50);
    EXPECT_EQ(store.Entries("Settings"), std::vector<std::string>{"Tree Density"});
    EXPECT_TRUE(store.HasSection("sEtTiNgS"));
    EXPECT_NE(ReadText(store.Path()).find("[Settings]"), std::string::npos);
}

TEST(ProfileNames, TheUnnamedDefaultValueIsItsOwnEntry) {
    TempFolder folder;
    plat::ProfileStore store(folder.Path() / "p.ini");
    ASSERT_TRUE(store.WriteProfileString("kvrn.exe", "", "/opt/game/kvrn"));
    // Written second, so if the empty name and a literal @ were stored alike, this would overwrite
    // the path.
    ASSERT_TRUE(store.WriteProfileString("kvrn.exe", "@", "a literal at sign"));
    EXPECT_EQ(store.GetProfileString("kvrn.exe", ""), "/opt/game/kvrn");
    EXPECT_EQ(store.GetProfileString("kvrn.exe", "@"), "a literal at sign");
}

TEST(ProfileValues, AbsentValuesGiveTheCallersDefault) {
    TempFolder folder;
    plat::ProfileStore store(folder.Path() / "never-written.ini");
    EXPECT_EQ(store.GetProfileInt("Settings", "Animals", 2), 2);
    EXPECT_EQ(store.GetProfileString("Settings", "Name", "Rusty Tracks"), "Rusty Tracks");
    EXPECT_EQ(store.GetRaw("Settings", "Name"), std::nullopt);
    EXPECT_FALSE(store.HasSection("Settings"));
    EXPECT_TRUE(store.Entries("Settings").empty());
    // Now the file and the section exist, so the checks below cover a missing entry and a missing
    // section, not just a missing file.
    ASSERT_TRUE(store.WriteProfileInt("Settings", "Weapon", 3));
    EXPECT_EQ(store.GetProfileInt("Settings", "Animals", 2), 2);
    EXPECT_EQ(store.GetProfileInt("Bear", "Weapon", 9), 9);
}

TEST(ProfileValues, IntegersAreThirtyTwoBitPatterns) {
    TempFolder folder;
    plat::ProfileStore store(folder.Path() / "p.ini");
    for (int value : {0, 1, -1, INT_MIN, INT_MAX, 0x5A5A1234}) {
        ASSERT_TRUE(store.WriteProfileInt("N", "v", value));
        EXPECT_EQ(store.GetProfileInt("N", "v", 42), value);
    }

    // The rows put the limits at -2147483648 and 4294967295. Numbers above INT_MAX wrap by 2 to
    // the 32nd: 4294967295 - 4294967296 = -1. One step outside the limits, or any text that is not
    // wholly a decimal number, gives the default 42.
    const struct {
        const char* stored;
        int expected;
    } cases[] = {
        {"123", 123},
        {"+7", 7},
        {"-2147483648", INT_MIN},
        {"4294967295", -1},
        {"2147483648", INT_MIN},
        {"4294967296", 42},
        {"-2147483649", 42},
        {"12x", 42},
        {"", 42},
        {"Rusty", 42},
        {" 5", 42},
        {"0x10", 42},
    };
    for (const auto& c : cases) {
        // A store keeps leading blanks of a value, so " 5" reaches the integer reader with its
        // blank and is turned down there.
        ASSERT_TRUE(store.WriteProfileString("N", "v", c.stored));
        EXPECT_EQ(store.GetProfileInt("N", "v", 42), c.expected) << '"' << c.stored << '"';
    }
    ASSERT_TRUE(store.WriteProfileInt("N", "v", -17));
    // Integers are stored as decimal text, so they can be read as strings too.
    EXPECT_EQ(store.GetProfileString("N", "v"), "-17");
}

TEST(ProfileValues, DeletingEntriesAndSections) {
    TempFolder folder;
    plat::ProfileStore store(folder.Path() / "p.ini");
    ASSERT_TRUE(store.WriteBatch(
        {{"Bear", "Info", 5}, {"Bear", "Name", std::string("Ann")}, {"Elk", "Info", 6}}));
    // Deleting matches names without case, as reading does.
    ASSERT_TRUE(store.DeleteEntry("bear", "INFO"));
    EXPECT_EQ(store.GetRaw("Bear", "Info"), std::nullopt);
    EXPECT_EQ(store.GetProfileString("Bear", "Name"), "Ann");
    ASSERT_TRUE(store.DeleteEntry("Bear", "Name"));
    EXPECT_TRUE(store.HasSection("Bear")); // an emptied key stays, as in the registry
    ASSERT_TRUE(store.DeleteSection("Bear"));
    EXPECT_FALSE(store.HasSection("Bear"));
    EXPECT_EQ(store.GetProfileInt("Elk", "Info", 0), 6);
    EXPECT_TRUE(store.DeleteSection("Moose")); // deleting nothing is no failure

    ASSERT_TRUE(store.CreateSection("Settings"));
    // A new store sees the section, so its header reaches the file even without entries.
    EXPECT_TRUE(plat::ProfileStore(store.Path()).HasSection("Settings"));
}

TEST(ProfileValues, HandEditedFilesRead) {
    TempFolder folder;
    const auto file = folder.Path() / "p.ini";
    // Blanks around header, name and value are dropped, both kinds of line ending are mixed,
    // [Settings] appears twice and its parts are read as one, and the last line has no line break.
    WriteText(file, "; edited by hand\r\n"
                    "  [ Settings ]  \r\n"
                    "Tree Density = 60\r\n"
                    "\tName=\tRusty Tracks  \r\n"
                    "# another comment\n"
                    "\n"
                    "[Settings]\n"
                    "Animals=3");
    const plat::ProfileStore store(file);
    EXPECT_EQ(store.GetProfileInt("Settings", "Tree Density", 0), 60);
    EXPECT_EQ(store.GetProfileString("Settings", "Name"), "Rusty Tracks");
    EXPECT_EQ(store.GetProfileInt("Settings", "Animals", 0), 3);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "p.ini.bad"));
}

TEST(ProfilePaths, UserProfileFollowsXdgConfigHome) {
    const char* savedConfig = std::getenv("XDG_CONFIG_HOME");
    // Copied because setenv may invalidate the text getenv pointed to; afterwards savedConfig only
    // tells whether the variable was set.
    const std::string saved = savedConfig ? savedConfig : "";
    const std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "/";
    ::setenv("XDG_CONFIG_HOME", "/somewhere/config", 1);
    // EXPECT and not ASSERT: a failed check must not return before the variables are restored.
    EXPECT_EQ(plat::ProfileStore::UserProfilePath("Brindlewick", "Tallowmere"),
              "/somewhere/config/Brindlewick/Tallowmere.ini");
    ::setenv("XDG_CONFIG_HOME", "relative/is/ignored", 1);
    ::setenv("HOME", "/home/hunter", 1);
    // XDG_CONFIG_HOME counts only when absolute; with a relative one the path falls back to
    // .config below HOME.
    const auto path = plat::ProfileStore::UserProfilePath("Brindlewick", "Tallowmere");
    EXPECT_EQ(path, "/home/hunter/.config/Brindlewick/Tallowmere.ini");
    ::setenv("HOME", savedHome.c_str(), 1);
    if (savedConfig)
        ::setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    else
        ::unsetenv("XDG_CONFIG_HOME");
}

TEST(ProfileValues, StringsWithNulAreRefused) {
    TempFolder folder;
    plat::ProfileStore store(folder.Path() / "p.ini");
    // The length keeps the NUL in the string; without it a plain "a" would be written and
    // accepted.
    EXPECT_FALSE(store.WriteProfileString("S", "e", std::string("a\0b", 3)));
    EXPECT_FALSE(store.WriteProfileInt("S", std::string("e\0", 2), 1));
    // A refused write must not leave an empty section behind either.
    EXPECT_FALSE(store.HasSection("S"));
}

} // namespace
