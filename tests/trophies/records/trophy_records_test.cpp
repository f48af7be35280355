/*
 * Checks the digest over a set of trophy records and the record store that uses it to notice
 * outside edits. The digest tests work on sets in memory, while the store tests run on a profile
 * file in a directory of their own. Those write through the profile store directly to play the
 * part of a hand edit, then look at what the records object reports, clears and copies aside.
 */
#include "plat/profile.h"
#include "trophies/records/trophy_records.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

namespace fs = std::filesystem;

class TrophyRecordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("kvrn-trophies-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Leftovers of a run that ended before TearDown would otherwise count as stored records or
        // as earlier side files.
        fs::remove_all(dir);
        fs::create_directories(dir);
        path = dir / "Tallowmere.ini";
    }
    void TearDown() override { fs::remove_all(dir); }

    // A file that is missing gives an empty string, so a search in it fails the expectation.
    static std::string Text(const fs::path& file) {
        std::ifstream in(file);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    fs::path dir;
    fs::path path;
};

// The fields go in as name, time, info and weight. Two slots stay empty, and the last has a name
// with bytes above 0x7F and a negative info, so the golden digest covers those cases too.
GTrophyRecordSet Sample() {
    GTrophyRecordSet set;
    set[0] = {"Rusty Tracks", 946684800, 0x12345, 612};
    set[3] = {"\xc3\x89lodie", 1, -2, 3};
    return set;
}

TEST(TrophyDigest, IsFnv1aOverEachRecordsNameInfoTimeAndWeight) {
    // Golden values of the documented function, so that every program that
    // writes records can reproduce them.
    EXPECT_EQ(ComputeTrophyDigest(GTrophyRecordSet{}), -797723947);
    EXPECT_EQ(ComputeTrophyDigest(Sample()), 44206153);
}

TEST(TrophyDigest, NoticesAChangeOfAnyOfTheSixteenValues) {
    const GTrophyRecordSet base = Sample();
    const std::int32_t digest = ComputeTrophyDigest(base);
    for (std::size_t species = 0; species < base.size(); ++species) {
        for (int field = 0; field < 4; ++field) {
            // A fresh copy for each round means that exactly one value differs from the base.
            GTrophyRecordSet changed = base;
            GTrophyRecord& r = changed[species];
            switch (field) {
            case 0:
                r.name += "x";
                break;
            case 1:
                r.time += 1;
                break;
            case 2:
                r.info ^= 1 << 20;
                break;
            case 3:
                r.weight -= 1;
                break;
            }
            EXPECT_NE(ComputeTrophyDigest(changed), digest) << species << " " << field;
        }
    }
    // Moving a name to another species is a change too.
    GTrophyRecordSet moved = base;
    // The set holds the same values as before, so only a digest that depends on their position can
    // tell the difference.
    std::swap(moved[0].name, moved[1].name);
    EXPECT_NE(ComputeTrophyDigest(moved), digest);
}

TEST_F(TrophyRecordsTest, AnAbsentOrUnreadableCheckNeverMatches) {
    plat::ProfileStore s(path);
    GTrophyRecords records(s);
    EXPECT_FALSE(records.StoredCheck());
    EXPECT_FALSE(records.RecordsValid()); // even though empty records have a digest
    // The number is the digest of the empty set, so the trailing letter alone must make the check
    // unreadable. Written properly two steps later, the same number matches.
    ASSERT_TRUE(s.WriteProfileString("Settings", "Check", "-797723947x"));
    EXPECT_FALSE(records.RecordsValid());
    ASSERT_TRUE(s.WriteProfileInt("Settings", "Check", -797723947));
    EXPECT_TRUE(records.RecordsValid());
}

TEST_F(TrophyRecordsTest, TheFirstVisitWritesAnEmptyRoomWithItsDigestAndKeepsNothingAside) {
    plat::ProfileStore s(path);
    ASSERT_TRUE(s.WriteProfileInt("Settings", "Tree Density", 40));
    GTrophyRecords records(s);
    // False means that the records did not match and had to be cleared; a second call returns
    // true.
    EXPECT_FALSE(records.ClearIfInvalid());
    EXPECT_TRUE(records.RecordsValid());
    EXPECT_TRUE(records.LastSideFile().empty());
    EXPECT_FALSE(fs::exists(dir / "Tallowmere.ini.trophies"));
    EXPECT_EQ(s.GetProfileInt("Settings", "Tree Density", 0), 40);
    // The default of -1 shows that a zero was really written and the key is not merely absent.
    EXPECT_EQ(s.GetProfileInt("Bear", "Info", -1), 0);
    EXPECT_TRUE(records.ClearIfInvalid()); // valid now: nothing happens
}

TEST_F(TrophyRecordsTest, StoringOneSpeciesKeepsTheOthersAndTheDigestMatches) {
    plat::ProfileStore s(path);
    GTrophyRecords records(s);
    ASSERT_TRUE(records.ClearRecords());
    ASSERT_TRUE(records.Store("Ram", {"Ann", 5, 77, 300}));
    ASSERT_TRUE(records.Store("Elk", {"Bo", 6, 88, 700}));
    EXPECT_TRUE(records.RecordsValid());
    EXPECT_EQ(records.Read("Ram"), (GTrophyRecord{"Ann", 5, 77, 300}));
    EXPECT_EQ(records.Read("Elk"), (GTrophyRecord{"Bo", 6, 88, 700}));
    EXPECT_TRUE(records.Read("Bear").Empty());
    // A name that is not one of the species sections is refused, and the digest must still match
    // afterwards.
    EXPECT_FALSE(records.Store("Deer", {"Cy", 1, 1, 1}));
    // A digest rewritten over unchanged records still matches.
    ASSERT_TRUE(records.RewriteCheck());
    EXPECT_TRUE(records.RecordsValid());
}

TEST_F(TrophyRecordsTest, HandEditedRecordsAreClearedButKeptAsideWithoutOverwritingEarlierCopies) {
    plat::ProfileStore s(path);
    GTrophyRecords records(s);
    ASSERT_TRUE(records.Store("Moose", {"Di", 9, 1234, 1100}));
    // Going past the records object leaves the old digest in place, so it no longer fits the
    // weight.
    ASSERT_TRUE(s.WriteProfileInt("Moose", "Weight", 1500)); // by hand
    EXPECT_FALSE(records.RecordsValid());
    EXPECT_FALSE(records.ClearIfInvalid());
    EXPECT_TRUE(records.RecordsValid());
    EXPECT_TRUE(records.Read("Moose").Empty());
    const fs::path first = dir / "Tallowmere.ini.trophies";
    ASSERT_EQ(records.LastSideFile(), first);
    plat::ProfileStore kept(first);
    // The copy holds the edited weight of 1500, not the 1100 that was stored, so it was taken as
    // the file stood before clearing.
    EXPECT_EQ(GTrophyRecords(kept).Read("Moose"), (GTrophyRecord{"Di", 9, 1234, 1500}));
    EXPECT_TRUE(kept.GetRaw("Settings", "Check").has_value());

    ASSERT_TRUE(records.Store("Bear", {"Ed", 1, 2, 3}));
    ASSERT_TRUE(s.WriteProfileString("Bear", "Name", "Edward"));
    EXPECT_FALSE(records.ClearIfInvalid());
    // The first side file still exists, so the second copy gets a number after its name.
    EXPECT_EQ(records.LastSideFile(), dir / "Tallowmere.ini.trophies.1");
    EXPECT_NE(Text(first).find("Di"), std::string::npos); // the first copy is untouched
    EXPECT_NE(Text(dir / "Tallowmere.ini.trophies.1").find("Edward"), std::string::npos);
}

} // namespace
