/*
 * Covers the 32-bit word that records a trophy and the text made from it. TrophyWord packs a
 * TrophyWordParts into separate bit fields, and SpeciesOfWord, WeaponIndexOfWord and CheatedWord
 * read them back. TrophyText takes the weapon and the cheated mark from the word, and the name,
 * score line, weight and date from a TrophyCard. The weapon index ties the two together, since it
 * also picks the record book in ScoreText.
 */
#include "animals/scoring/score_text.h"
#include "animals/scoring/trophy_text.h"
#include "animals/scoring/trophy_word.h"
#include "ids/weapons.h"

#include <gtest/gtest.h>

namespace {

TEST(TrophyWord, WeaponIndexFollowsTheRecordBooksOrder) {
    struct Case {
        std::int32_t weapon;
        int index;
    };
    // The last two ids match none of the named weapons and share index 6, for which the text has
    // no weapon line.
    const Case cases[] = {{weapon_id::Shotgun, 0},
                          {weapon_id::Rifle, 1},
                          {weapon_id::MuzzleLoader, 2},
                          {weapon_id::Bow, 3},
                          {weapon_id::Pistol, 4},
                          {weapon_id::RocketLauncher, 5},
                          {0, 6},
                          {27, 6}};
    for (const Case& c : cases)
        EXPECT_EQ(WeaponIndexOf(c.weapon), c.index) << c.weapon;
}

TEST(TrophyWord, EveryPartHasItsOwnBits) {
    TrophyWordParts p;
    p.species = 2;
    p.weaponIndex = 3;
    p.scoreCode = 444 * 16 + 7;
    // Species starts at bit 0, the weapon index at bit 4 and the score code at bit 16. The code is
    // 7111, or 0x1BC7, so the whole word is 0x1BC70032.
    EXPECT_EQ(TrophyWord(p), 2u | 3u << 4 | std::uint32_t(444 * 16 + 7) << 16);

    struct Flag {
        bool TrophyWordParts::*field;
        std::uint32_t bit;
    };
    const Flag flags[] = {{&TrophyWordParts::treeStand, 1u << 8},
                          {&TrophyWordParts::cheated, 1u << 9},
                          {&TrophyWordParts::coverScent, 1u << 10},
                          {&TrophyWordParts::alteredMap, 1u << 11}};
    for (const Flag& f : flags) {
        TrophyWordParts q = p;
        q.*f.field = true;
        // The exclusive or leaves just the bits that changed, so a flag that also disturbed
        // another field would fail.
        EXPECT_EQ(TrophyWord(q) ^ TrophyWord(p), f.bit);
    }
    TrophyWordParts q = p;
    // The pattern 101 has a gap in it, which shows that the equipment bits keep their positions
    // when shifted to bit 12.
    q.equipmentBits = 0b101;
    EXPECT_EQ(TrophyWord(q) ^ TrophyWord(p), 0b101u << 12);

    EXPECT_EQ(SpeciesOfWord(TrophyWord(p)), 2);
    EXPECT_EQ(WeaponIndexOfWord(TrophyWord(p)), 3);
    EXPECT_FALSE(CheatedWord(TrophyWord(p)));
}

TEST(TrophyText, LinesInOrderForEachWeaponAndTheCheatedBit) {
    const char* weapons[] = {"Weapon: Shotgun\n\r",
                             "Weapon: Rifle\n\r",
                             "Weapon: Black Powder Rifle\n\r",
                             "Weapon: Bow\n\r",
                             "Weapon: Pistol\n\r",
                             "Weapon: Zuviza Ridezadivuve 3000\n\r",
                             ""};
    for (int index = 0; index <= 6; ++index)
        for (bool cheated : {false, true}) {
            // Index 6 with the cheated bit gives 3 + 96 + 512 = 611, a word whose text has the
            // cheated line but no weapon line.
            const std::uint32_t word = 3u | std::uint32_t(index) << 4 | (cheated ? 1u << 9 : 0u);
            // The score line arrives ready-made and ends in a bare newline, unlike the lines
            // around it. A date of 0 leaves the date line out.
            TrophyCard card{"Old Mossback", ScoreText(120.5, index), 1201, 0};
            const std::string expected = std::string("Old Mossback\n\r") +
                                         (index == 3 ? "P&&Y" : "B&&C") +
                                         " score: 120 1/2\nWeight: 1201 lbs.\n\r" + weapons[index] +
                                         (cheated ? "Cheated!\n\r" : "");
            EXPECT_EQ(TrophyText(word, card), expected) << index << cheated;
        }
}

TEST(TrophyText, DatedTrophyShowsMonthDayAndYear) {
    // 4 July 1996, noon UTC: the 4th in every time zone from UTC-12 to UTC+11.
    TrophyCard card{"Ridge Runner", "B&&C score: 23\n", 589, 836481600};
    // The date stands between weight and weapon, with the day padded to two digits. The word holds
    // just the rifle's index, as score and weight come from the card.
    EXPECT_EQ(TrophyText(1u << 4, card),
              "Ridge Runner\n\rB&&C score: 23\nWeight: 589 lbs.\n\rJuly 04, 1996\n"
              "Weapon: Rifle\n\r");
}

} // namespace
