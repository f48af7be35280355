#include "animals/animal.h"
#include "animals/animal_world.h"
#include "animals/scoring/score_text.h"
#include "engine/graphics/image.h"
#include "engine/hunt/hunt_settings.h"
#include "engine/ui/button.h"
#include "hunt/dialogs/kill_report_dlg.h"
#include "hunt/dialogs/kill_report_text.h"
#include "ids/species.h"
#include "ids/weapons.h"
#include "plat/random.h"
#include "plat/text.h"
#include "tests/hunt/dialogs/dialog_fixture.h"

#include <array>
#include <set>
#include <vector>

namespace hunt_dialogs_test {
namespace {

// An animal of a species whose score line records the weapon index asked.
class ReportedAnimal : public GAnimal {
public:
    ReportedAnimal(GAnimalWorld& world, ids::Species species, std::int32_t pounds)
        : GAnimal(world, nullptr), species_(species) {
        // The weight is set on the base class's own field, while species and score are supplied
        // through overrides.
        weight = pounds;
    }
    std::int32_t Species() const override { return static_cast<std::int32_t>(species_); }
    std::string ScoreText(int weaponIndex) const override {
        asked.push_back(weaponIndex);
        // The score is fixed at 287.25, so only the weapon index can change the returned line.
        return ::ScoreText(287.25, weaponIndex);
    }
    // Mutable because ScoreText is const yet has to log each call; the order and number of calls
    // are kept, so a repeated request would show up too.
    mutable std::vector<int> asked;

private:
    ids::Species species_;
};

TEST(KillReportText, LineByLine) {
    // The score argument brings its own line end, a bare "\n", while the other lines end in
    // "\n\r". The text function must therefore add nothing after the score.
    EXPECT_EQ(KillReportText("Mattie", "B&&C score: 287 2/8\n", 612, "October 04, 1998 ",
                             weapon_id::Rifle, false),
              "Mattie\n\rB&&C score: 287 2/8\nWeight: 612 lbs.\n\rOctober 04, 1998 \n\r"
              "Weapon: Rifle\n\r");
    struct Case {
        std::int32_t weapon;
        int index;
        const char* line;
    };
    const Case cases[] = {
        {weapon_id::Bow, 3, "Weapon: Bow\n\r"},
        {weapon_id::MuzzleLoader, 0, "Weapon: Black Powder Rifle\n\r"},
        {weapon_id::Pistol, 0, "Weapon: Pistol\n\r"},
        {weapon_id::Rifle, 0, "Weapon: Rifle\n\r"},
        {weapon_id::Shotgun, 0, "Weapon: Shotgun\n\r"},
        {weapon_id::RocketLauncher, 0, "Weapon: Zuviza Ridezadivuve 3000\n\r"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weapon);
        EXPECT_EQ(KillReportWeaponIndex(c.weapon), c.index);
        // An empty score is passed with the cheat flag set, so the weapon line must still be found
        // and the cheat line must come last.
        const std::string text = KillReportText("A", "", 1, "D", c.weapon, true);
        EXPECT_NE(text.find(c.line), std::string::npos);
        // "Cheated!" has 8 characters and its line end 2, hence the last 10.
        EXPECT_EQ(text.substr(text.size() - 10), "Cheated!\n\r");
    }
}

class KillReportTest : public DialogFixture {
protected:
    // Declared before the world, which is constructed from it; members are initialised in
    // declaration order.
    plat::Random random{7};
    GAnimalWorld world{random};
    GHuntSettings settings;
};

TEST_F(KillReportTest, ElkAndMooseStandLowTheOthersTopLeft) {
    struct Case {
        ids::Species species;
        plat::Rect placement;
    };
    // Both places have the same size, 310 by 238: 485 - 175 = 310 and 478 - 240 = 238. Only the
    // position depends on the species.
    const Case cases[] = {
        {ids::Species::Elk, {175, 240, 485, 478}},
        {ids::Species::Moose, {175, 240, 485, 478}},
        {ids::Species::Bear, {0, 0, 310, 238}},
        {ids::Species::Ram, {0, 0, 310, 238}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.species));
        ReportedAnimal animal(world, c.species, 300);
        GKillReportDlg report(&graphics, &host, &controlSurface, &controlSprites, nullptr, animal,
                              settings, 0);
        EXPECT_EQ(report.Placement(), c.placement);
        EXPECT_EQ(report.GetWindowRect(), c.placement);
        ASSERT_NE(report.OkButton(), nullptr);
        EXPECT_EQ(report.OkButton()->GetDialogControlId(), 1);
        EXPECT_FALSE(report.OkButton()->PixelHit());
    }
}

// A bow kill is scored by Pope and Young (weapon index 3), any other by Boone
// and Crockett (index 0).
TEST_F(KillReportTest, TheBowAsksForItsOwnScore) {
    for (std::int32_t weapon : {weapon_id::Bow, weapon_id::Rifle, weapon_id::Pistol}) {
        SCOPED_TRACE(weapon);
        // Set before the dialog is built, since the request for the score is expected to have been
        // made by the end of construction.
        settings.currentWeapon = weapon;
        ReportedAnimal animal(world, ids::Species::Bear, 250);
        GKillReportDlg report(&graphics, &host, &controlSurface, &controlSprites, nullptr, animal,
                              settings, 0);
        const bool bow = weapon == weapon_id::Bow;
        // Comparing the whole vector also proves that the score was asked for exactly once, not
        // just with the right index.
        EXPECT_EQ(animal.asked, (std::vector<int>{bow ? 3 : 0}));
        EXPECT_NE(report.Text().find(bow ? "P&&Y score: " : "B&&C score: "), std::string::npos);
    }
}

// The text is drawn in pure red, centred and wrapped inside its rectangle,
// with "&&" shown as one "&": exactly the pixels the same words give drawn
// without prefix handling.
TEST_F(KillReportTest, TheTextIsRedBoldCourierInItsRectangle) {
    settings.hunterName = "Rusty Tracks";
    ReportedAnimal animal(world, ids::Species::Bear, 250);
    GKillReportDlg report(&graphics, &host, &controlSurface, &controlSprites, nullptr, animal,
                          settings, 0);
    // A second, untouched copy of the plaque serves as the reference for every pixel the text does
    // not cover.
    GImage plaque;
    ASSERT_TRUE(plaque.LoadResource(GKillReportDlg::plaqueResource));
    std::array<GColour, 256> colours{};
    plaque.GetColours(0, 256, colours.data());
    std::vector<plat::PaletteEntry> palette;
    for (const GColour& c : colours) {
        palette.push_back({c.red, c.green, c.blue, 0});
    }
    const std::uint8_t red = plat::NearestPaletteIndex(palette, 255, 0, 0);
    // The nearest entry could be some other colour, so the palette must really contain pure red
    // before its index is used as the expected value.
    ASSERT_EQ(palette[red], (plat::PaletteEntry{255, 0, 0, 0}));

    // The expected words, one ampersand each, drawn on an empty picture.
    std::string plain = report.Text();
    // Removes one ampersand of each pair and searches again; every pass shortens the string, so
    // the loop ends.
    for (std::size_t at; (at = plain.find("&&")) != std::string::npos;) {
        plain.erase(at, 1);
    }
    const int width = 310, height = 238;
    std::vector<std::uint8_t> expected(static_cast<std::size_t>(width * height), 0);
    auto font = plat::Font::Create("Courier", 12, 700);
    ASSERT_NE(font, nullptr);
    plat::TextRect area{22, 40, 290, 172};
    // Colour 1 on a buffer of zeros turns the result into a mask: nonzero means a letter covers
    // that pixel. The buffer has no padding, so its pitch is simply the width.
    plat::DrawText({expected.data(), width, width, height}, *font, plain, area, 1,
                   plat::kTextCentre | plat::kTextWordBreak | plat::kTextNoPrefix);

    GSurface& drawn = *report.Background();
    // The bits are read only between Lock and Unlock, and rows are stepped by the surface's pitch,
    // which need not equal the 310-pixel width.
    ASSERT_EQ(drawn.Lock(), plat::kDisplayOk);
    int text = 0, wrong = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint8_t now = drawn.LockedBits()[y * drawn.Pitch() + x];
            const std::uint8_t before = *plaque.PixelAddress(x, y);
            const bool written = expected[static_cast<std::size_t>(y * width + x)] != 0;
            text += written;
            // A pixel under a letter must be red, and any other must still match the plaque, so
            // both missing and stray text count as wrong.
            wrong += written ? now != red : now != before;
        }
    }
    drawn.Unlock();
    // Guards against an empty mask, with which a dialog that drew no text would pass the next
    // check.
    EXPECT_GT(text, 200);
    EXPECT_EQ(wrong, 0);
}

} // namespace
} // namespace hunt_dialogs_test
