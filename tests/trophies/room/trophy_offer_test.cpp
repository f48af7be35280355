/*
 * Offers killed animals to the trophy records and checks which of them are stored. Each test
 * starts with an empty profile in its own directory, makes animals through a shared world and
 * reads the outcome back from the records. An accepted offer returns the section it was stored
 * under, and a refused one returns nothing.
 */
#include "animals/animal.h"
#include "animals/animal_world.h"
#include "plat/profile.h"
#include "plat/random.h"
#include "trophies/records/trophy_records.h"
#include "trophies/room/trophy_offer.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// Passed to CreateAnimal, this word gives an animal that is stored under "Elk", while the one
// below gives an animal that no section takes.
constexpr std::uint32_t kElkWord = 2;
constexpr std::uint32_t kPlainWord = 9;

class TrophyOfferTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("kvrn-offer-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        store = std::make_unique<plat::ProfileStore>(dir / "Tallowmere.ini");
        records = std::make_unique<GTrophyRecords>(*store);
    }
    void TearDown() override { fs::remove_all(dir); }

    // An elk of the given score and weight, as a hunt would have it.
    std::unique_ptr<GAnimal> Elk(double score, std::int32_t weight) {
        auto elk = CreateAnimal(world, nullptr, kElkWord, weight);
        elk->score = score;
        return elk;
    }

    fs::path dir;
    std::unique_ptr<plat::ProfileStore> store;
    std::unique_ptr<GTrophyRecords> records;
    // Must be declared before world, which is constructed from it; the fixed seed keeps runs
    // repeatable.
    plat::Random random{7};
    GAnimalWorld world{random};
};

TEST_F(TrophyOfferTest, TheFirstKillOfASpeciesIsAlwaysTaken) {
    const auto elk = Elk(120.0, 600);
    const auto section = OfferTrophy(*records, world, *elk, "Rusty", 1700000000);
    ASSERT_EQ(section, std::optional<std::string>("Elk"));
    const GTrophyRecord stored = records->Read("Elk");
    // The info is taken from the animal itself, so the test does not depend on how it is put
    // together.
    EXPECT_EQ(stored, (GTrophyRecord{"Rusty", 1700000000,
                                     static_cast<std::int32_t>(elk->TrophyInfo()), 600}));
    EXPECT_TRUE(records->RecordsValid());
    EXPECT_TRUE(records->Read("Bear").Empty());
}

TEST_F(TrophyOfferTest, OnlyABetterKillReplacesTheStoredTrophy) {
    // Score and weight pull in opposite directions here: 250 at weight 900 loses to 300 at 800,
    // and 350 at 700 wins. Score therefore decides, not weight.
    ASSERT_TRUE(OfferTrophy(*records, world, *Elk(300.0, 800), "First", 10));
    const GTrophyRecordSet before = records->Read();

    // A smaller elk leaves every record as it was, with a matching digest.
    EXPECT_FALSE(OfferTrophy(*records, world, *Elk(250.0, 900), "Second", 20));
    EXPECT_EQ(records->Read(), before);
    EXPECT_TRUE(records->RecordsValid());

    // A larger one takes its place.
    EXPECT_EQ(OfferTrophy(*records, world, *Elk(350.0, 700), "Third", 30),
              std::optional<std::string>("Elk"));
    EXPECT_EQ(records->Read("Elk").name, "Third");
    EXPECT_EQ(records->Read("Elk").weight, 700);
    EXPECT_TRUE(records->RecordsValid());
}

TEST_F(TrophyOfferTest, AnAnimalOfNoSpeciesIsNeverTaken) {
    auto plain = CreateAnimal(world, nullptr, kPlainWord, 100);
    EXPECT_FALSE(OfferTrophy(*records, world, *plain, "Rusty", 1));
    // A new profile has no digest and would not be valid, so the offer must have set up the empty
    // records even though it took nothing.
    EXPECT_TRUE(records->RecordsValid());
    for (const char* section : GTrophyRecords::kSections)
        EXPECT_TRUE(records->Read(section).Empty()) << section;
}

TEST_F(TrophyOfferTest, RecordsEditedByHandAreClearedBeforeTheOffer) {
    ASSERT_TRUE(OfferTrophy(*records, world, *Elk(400.0, 800), "First", 10));
    ASSERT_TRUE(store->WriteProfileString("Elk", "Name", "Somebody else"));
    // The edited record is gone, so even a small elk is the first again.
    EXPECT_TRUE(OfferTrophy(*records, world, *Elk(100.0, 500), "Second", 20));
    EXPECT_EQ(records->Read("Elk").name, "Second");
    EXPECT_FALSE(records->LastSideFile().empty());
}

} // namespace
