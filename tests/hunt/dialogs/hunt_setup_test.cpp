/*
 * Checks how the set-up dialog turns hunt settings into controls and back, and how hunter names
 * are shortened. The dialog takes the settings in when it is built, clicks change only its own
 * choices, and ExchangeData(1) writes them out again. Tests therefore fill in the settings, call
 * Open(), act, and exchange before they read the settings. Slot pictures are also compared with
 * the pixels on the screen.
 */
#include "engine/graphics/frame.h"
#include "engine/graphics/sprite.h"
#include "engine/hunt/hunt_settings.h"
#include "engine/ui/button.h"
#include "engine/ui/edit.h"
#include "engine/ui/push_button.h"
#include "hunt/dialogs/hunt_setup_dlg.h"
#include "hunt/dialogs/hunter_name.h"
#include "ids/weapons.h"
#include "tests/hunt/dialogs/dialog_fixture.h"

#include <array>

namespace hunt_dialogs_test {
namespace {

TEST(HunterName, AtMost255BytesCutBetweenCharacters) {
    const std::string e = "\xC3\xA9"; // é, two bytes
    struct Case {
        std::string name;
        std::size_t kept;
    };
    // The limit counts bytes, but a character is kept whole or dropped whole. After 253 letters a
    // three-byte character would end at 256, so 253 bytes stay; after 252 letters it ends at 255
    // and fits, while a four-byte one does not.
    const Case cases[] = {
        {"Rusty Tracks", 12},
        {std::string(255, 'a'), 255},
        {std::string(256, 'a'), 255},
        {std::string(254, 'a') + e, 254},                     // é would end at byte 256
        {std::string(253, 'a') + e + "b", 255},               // é ends at 255 exactly
        {std::string(252, 'a') + "\xE2\x82\xAC" + "cd", 255}, // € ends at 255
        {std::string(253, 'a') + "\xE2\x82\xAC", 253},
        {std::string(252, 'a') + "\xF0\x9F\xA6\x8C", 252}, // a four-byte character
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.size());
        const std::string kept = LimitHunterName(c.name);
        // The result must be the start of the name, unchanged, and not merely of the right length.
        EXPECT_EQ(kept, c.name.substr(0, c.kept));
    }
}

class HuntSetupTest : public DialogFixture {
protected:
    // Must come after the settings are filled in, as later changes to them are not what these
    // tests expect the dialog to show.
    void Open() {
        dialog = std::make_unique<GHuntSetupDlg>(&graphics, &host, &controlSurface, &controlSprites,
                                                 nullptr, settings);
        dialog->ShowWindow(plat::sw::Show);
        dialog->UpdateWindow();
        Drain();
    }
    // Uses the sprite's rectangle as screen coordinates.
    void ClickOn(GButton* button) {
        ASSERT_NE(button, nullptr);
        const plat::Rect r = button->SpriteRect();
        backend->MoveMouse(r.left + r.Width() / 2, r.top + r.Height() / 2);
        Drain();
        backend->Click(r.left + r.Width() / 2, r.top + r.Height() / 2);
        Drain();
    }
    void Pick(std::int32_t item) { ClickOn(dialog->ItemButton(item)); }
    // Not a plain read: it writes all the dialog's choices into the settings, the name and the
    // weapon included, before returning the items.
    std::array<std::int32_t, 4> Carried() {
        dialog->ExchangeData(1);
        return settings.carriedItems;
    }
    // The slot's picture is on the visible page at its place.
    bool SlotShows(int k, GSprite* picture) {
        const GFrame& frame = *picture->CurrentFrame();
        const plat::Surface& source = *picture->Source()->Raw();
        const int key = picture->Source()->KeyIndex();
        for (int y = 0; y < frame.rect.Height(); ++y) {
            for (int x = 0; x < frame.rect.Width(); ++x) {
                const int v = source.PixelAt(frame.rect.left + x, frame.rect.top + y);
                // Slot pictures start at x 389, 59 apart, on row 413, so slot 2 starts at 389 +
                // 118 = 507. Pixels in the key colour are transparent and may show anything.
                if (v != key && Primary(389 + 59 * k + x, 413 + y) != v) {
                    return false;
                }
            }
        }
        return true;
    }

    // Declared before the dialog, so that the settings outlive it.
    GHuntSettings settings;
    std::unique_ptr<GHuntSetupDlg> dialog;
};

TEST_F(HuntSetupTest, FivePicksKeepTheLastFourAndACarriedPickLeavesAGapForTheNext) {
    Open();
    for (std::int32_t item : {15, 17, 18, 19, 20}) {
        Pick(item);
    }
    // The first four picks fill the slots. The fifth, 20, pushes out the oldest, 15, and the
    // others move one slot to the left.
    EXPECT_EQ(Carried(), (std::array<std::int32_t, 4>{17, 18, 19, 20}));
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(dialog->Slot(k), dialog->ItemButton(Carried()[k])->Sprite()) << k;
        EXPECT_TRUE(SlotShows(k, dialog->Slot(k))) << k;
    }
    Pick(18); // carried: dropped
    // Dropping 18 leaves a 0 in its slot; 19 and 20 do not move up. That gap is why the next pick
    // goes to slot 1 and pushes nothing out.
    EXPECT_EQ(Carried(), (std::array<std::int32_t, 4>{17, 0, 19, 20}));
    EXPECT_TRUE(SlotShows(1, dialog->EmptySlot()));
    Pick(8); // fills the gap
    EXPECT_EQ(Carried(), (std::array<std::int32_t, 4>{17, 8, 19, 20}));
    EXPECT_TRUE(SlotShows(1, dialog->ItemButton(8)->Sprite()));
}

TEST_F(HuntSetupTest, TheSettingsGoInAndComeBackOut) {
    settings.hunterName = "Mattie";
    settings.treeStandOption = 1;
    settings.baitOption = 0;
    settings.carriedItems = {24, 0, 99, 21}; // 99 is no item
    settings.currentWeapon = weapon_id::Pistol;
    Open();
    EXPECT_EQ(dialog->NameEdit()->GetWindowText(), "Mattie");
    EXPECT_TRUE(dialog->TreeStandBox()->IsChecked());
    EXPECT_FALSE(dialog->BaitBox()->IsChecked());
    EXPECT_EQ(dialog->WeaponPicture(), dialog->WeaponButton(weapon_id::Pistol)->Sprite());
    // The unknown 99 comes back as 0, and 21 stays in the last slot instead of moving into the
    // gap.
    EXPECT_EQ(Carried(), (std::array<std::int32_t, 4>{24, 0, 0, 21}));
    EXPECT_EQ(settings.currentWeapon, weapon_id::Pistol);
    // The exchange writes the weapon to both fields, so chosenWeapon is set although the test
    // never filled it in.
    EXPECT_EQ(settings.chosenWeapon, weapon_id::Pistol);
    EXPECT_EQ(settings.treeStandOption, 1);
}

// The bow's button has id 632 (2 is Cancel) but the settings keep the bow's
// weapon id; a launcher in the settings shows the rifle and stores it.
TEST_F(HuntSetupTest, WeaponsAreStoredByThePictureShown) {
    settings.currentWeapon = weapon_id::RocketLauncher;
    Open();
    // The dialog has no picture for the launcher to show, so merely opening it and exchanging
    // changes the stored weapon to the rifle.
    EXPECT_EQ(dialog->WeaponPicture(), dialog->WeaponButton(weapon_id::Rifle)->Sprite());
    dialog->ExchangeData(1);
    EXPECT_EQ(settings.currentWeapon, weapon_id::Rifle);
    EXPECT_EQ(settings.chosenWeapon, weapon_id::Rifle);
    // The button is looked up by weapon id, though its control id is a different number.
    ASSERT_EQ(dialog->WeaponButton(weapon_id::Bow)->GetDialogControlId(),
              GHuntSetupDlg::bowButtonId);
    ClickOn(dialog->WeaponButton(weapon_id::Bow));
    // A click taken for Cancel would have set a result, so none means that the dialog is still
    // open.
    EXPECT_EQ(dialog->Result(), GDialog::resultNone) << "the bow is not Cancel";
    dialog->ExchangeData(1);
    EXPECT_EQ(settings.currentWeapon, weapon_id::Bow);
    EXPECT_EQ(settings.chosenWeapon, weapon_id::Bow);
}

// The panel shows the frame of the focused control's place in its list.
TEST_F(HuntSetupTest, TheDescriptionFollowsTheFocus) {
    Open();
    EXPECT_EQ(dialog->DescriptionPicture()->FrameIndex(), 1);
    struct Case {
        GButton* control;
        int frame;
    };
    // Built after Open(), since the dialog makes the controls. The order matters: each frame
    // differs from the one before it, starting from 1, so a panel that did not change fails. The
    // bait box also has frame 1 and therefore comes after the 16 of the tree stand box.
    const Case cases[] = {
        {dialog->WeaponButton(weapon_id::Pistol), 0},
        {dialog->WeaponButton(weapon_id::Bow), 2},
        {dialog->ItemButton(24), 5},
        {dialog->ItemButton(8), 12},
        {dialog->TreeStandBox(), 16},
        {dialog->BaitBox(), 1},
        {dialog->WeaponButton(weapon_id::Rifle), 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        const plat::Rect r = c.control->SpriteRect();
        // The pointer only moves, without a click, so the focus has to follow the mouse. Two
        // pixels in from the corner is enough to be over the control.
        backend->MoveMouse(r.left + 2, r.top + 2);
        Drain();
        EXPECT_EQ(dialog->DescriptionPicture()->FrameIndex(), c.frame);
    }
}

// A name too long for the backup is cut at a character boundary, both ways.
TEST_F(HuntSetupTest, TheNameKeepsAtMost255BytesOfWholeCharacters) {
    // The two-byte character would take bytes 255 and 256, so it is dropped with all that follows,
    // and 254 bytes reach the edit field.
    settings.hunterName = std::string(254, 'x') + "\xC3\xA9" + "tail";
    Open();
    EXPECT_EQ(dialog->NameEdit()->GetWindowText(), std::string(254, 'x'));
    // The first three-byte character ends at 253 and stays. The second would end at 256, so the
    // exchange has to leave it out.
    dialog->NameEdit()->SetWindowText(std::string(250, 'y') + "\xE2\x82\xAC\xE2\x82\xAC");
    dialog->ExchangeData(1);
    EXPECT_EQ(settings.hunterName, std::string(250, 'y') + "\xE2\x82\xAC");
}

} // namespace
} // namespace hunt_dialogs_test
