// The hunting view's typed codes: the exact matching rule.

#include "hunt/view/hunt_codes.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The codes completed while typing text, in order.
std::vector<int> TypeCodes(GHuntCodes& codes, const std::string& text,
                           bool launcherAllowed = true) {
    std::vector<int> done;
    for (char c : text) {
        const int code = codes.Feed(c, launcherAllowed);
        if (code >= 0) {
            done.push_back(code);
        }
    }
    return done;
}

TEST(HuntCodes, EachCodeIsRecognisedInEitherCase) {
    struct Case {
        std::string text;
        std::vector<int> codes;
    };
    const Case cases[] = {
        {"QZOCTAL", {GHuntCodes::Exposure}},
        {"qztimpanis", {GHuntCodes::Launcher}},
        {"QzCoBbLeR", {GHuntCodes::Weather}},
        {"QZMAPLES", {GHuntCodes::Sway}},
        {"QZJACKDAWS", {GHuntCodes::Colours}},
        {"QZOCTALQZMAPLES", {GHuntCodes::Exposure, GHuntCodes::Sway}},
        // Letters before a code do not matter once the count is back at 0.
        {"xyQZOCTAL", {GHuntCodes::Exposure}},
        // No third letter of any code: the count starts again.
        {"QZXQZOCTAL", {GHuntCodes::Exposure}},
    };
    for (const Case& c : cases) {
        GHuntCodes codes;
        EXPECT_EQ(TypeCodes(codes, c.text), c.codes) << c.text;
        EXPECT_EQ(codes.Matched(), 0u) << c.text;
    }
}

TEST(HuntCodes, AWrongLetterEndsTheCodeAndIsNotTriedAsANewStart) {
    GHuntCodes codes;
    // The third letter chose the first code, the fourth did not continue it.
    EXPECT_TRUE(TypeCodes(codes, "QZOX").empty());
    EXPECT_EQ(codes.Matched(), 0u);
    EXPECT_EQ(codes.Candidate(), 0u);
    // A Q that breaks a code is used up: "QQZOCTAL" matches nothing.
    GHuntCodes again;
    EXPECT_TRUE(TypeCodes(again, "QQZOCTAL").empty());
    // "QZOCTA" then a letter of another code.
    GHuntCodes third;
    EXPECT_TRUE(TypeCodes(third, "QZOCTAM").empty());
    EXPECT_EQ(third.Matched(), 0u);
}

TEST(HuntCodes, TheLauncherCodeHeldBackStaysCompleteUntilTheNextLetter) {
    GHuntCodes codes;
    EXPECT_TRUE(TypeCodes(codes, "QZTIMPANIS", false).empty());
    EXPECT_EQ(codes.Matched(), 10u);
    // The next letter only sets the count back (no letter past the end is read).
    EXPECT_EQ(codes.Feed('S', true), -1);
    EXPECT_EQ(codes.Matched(), 0u);
    EXPECT_EQ(TypeCodes(codes, "QZTIMPANIS", true), std::vector<int>{GHuntCodes::Launcher});
    // The other codes are not held back.
    EXPECT_EQ(TypeCodes(codes, "QZMAPLES", false), std::vector<int>{GHuntCodes::Sway});
}

} // namespace
