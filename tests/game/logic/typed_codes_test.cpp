#include "engine/hunt/hunt_settings.h"
#include "game/typed_codes.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Feeds the keys and returns the codes completed, in order, as digits.
std::string Completed(GKeyCodeMatcher& matcher, const std::string& keys) {
    std::string done;
    for (char key : keys) {
        const int code = matcher.Feed(static_cast<unsigned char>(key));
        if (code >= 0) {
            done += static_cast<char>('0' + code);
        }
    }
    return done;
}

TEST(KeyCodeMatcher, CompletesCodesUnderTheStrictRule) {
    struct Case {
        const char* keys;
        const char* completed;
    };
    const Case cases[] = {
        {"QZWREN", "0"},     {"qzclamp", "1"}, // letters count in either case
        {"QZMIDNIGHT", "2"}, {"QZFOXGLOVERS", "3"},  {"QZLUCK", "4"},
        {"QZPLANKTON", "5"}, {"QZLUCKQZWREN", "40"}, // one code after the other
        {"QQZLUCK", ""},                             // the breaking Q does not start a new attempt
        {"QQQZLUCK", "4"},                           // the third Q does
        {"QZXQZLUCK", "4"},                          // an unknown third letter breaks the attempt
        {"QZLUCQZLUCK", ""},                         // broken by Q; the next Z cannot start one
        {"XQZLUCK", "4"},    {"QZLUC", ""},          {"QZWRENN", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        GKeyCodeMatcher matcher;
        EXPECT_EQ(Completed(matcher, c.keys), c.completed);
    }
}

TEST(KeyCodeMatcher, CompareKeysWithoutRegardToCaseOnlyForLetters) {
    EXPECT_EQ(UpperCaseKey('a'), 'A');
    EXPECT_EQ(UpperCaseKey('z'), 'Z');
    EXPECT_EQ(UpperCaseKey('Q'), 'Q');
    // Key codes outside the letters are compared as they are.
    EXPECT_EQ(UpperCaseKey(0x70), 'P');
    EXPECT_EQ(UpperCaseKey(0x7B), 0x7B);
    EXPECT_EQ(UpperCaseKey(0x79), 'Y');
}

TEST(KeyCodeEffects, EachCodeMarksTheHuntAsHelped) {
    struct Case {
        int code;
        int species, doubled, largest;
    };
    const Case cases[] = {
        {key_code::BearOnly, 0, 0, 0},       {key_code::RamOnly, 1, 0, 0},
        {key_code::ElkOnly, 2, 0, 0},        {key_code::MooseOnly, 3, 0, 0},
        {key_code::DoubleAnimals, -1, 1, 0}, {key_code::LargestAnimals, -1, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        GHuntSettings settings;
        ApplyKeyCode(c.code, settings);
        EXPECT_EQ(settings.cheated, 1);
        EXPECT_EQ(settings.speciesOverride, c.species);
        EXPECT_EQ(settings.doubleAnimals, c.doubled);
        EXPECT_EQ(settings.largestAnimals, c.largest);
    }
}

TEST(CreditsCode, CompletesOnTheNinthLetterAndRestartsOnAMismatch) {
    struct Case {
        const char* typed;
        int completions;
        int counterAfter;
    };
    const Case cases[] = {
        {"QZMARVELS", 1, 0},  {"qzmarvels", 1, 0},          {"QZMARVEL", 0, 8},
        {"QQZMARVELS", 0, 0}, {"QZMARVELSQZMARVELS", 2, 0}, {"QZMAXQZMARVELS", 1, 0},
        {"QZMARVELSS", 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        std::int32_t counter = 0;
        int completions = 0;
        for (const char* p = c.typed; *p; ++p) {
            completions += FeedCreditsCode(counter, static_cast<unsigned char>(*p));
        }
        EXPECT_EQ(completions, c.completions);
        EXPECT_EQ(counter, c.counterAfter);
    }
}

} // namespace
