/*
 * Checks the bar at the foot of the hunting screen: which buttons it builds from the hunt
 * settings, where they stand and what it passes on to the view that owns it. Each test fills in
 * the settings, calls Open() to build and paint the bar, then clicks or sends messages and reads
 * the controls or the view's records. Settings changed after Open() are taken up through
 * RefreshButtons().
 */
#include "engine/graphics/sprite.h"
#include "engine/hunt/hunt_settings.h"
#include "engine/ui/button.h"
#include "engine/ui/push_button.h"
#include "hunt/dialogs/hunt_control_bar.h"
#include "hunt/instruments/instrument_ctrl.h"
#include "ids/weapons.h"
#include "plat/keys.h"
#include "tests/hunt/dialogs/dialog_fixture.h"

#include <utility>
#include <vector>

namespace hunt_dialogs_test {
namespace {

// The hunting view: keeps the clicks, keys and characters the bar passes on.
class HuntingView : public plat::Window {
public:
    // Records a message and still hands it to the base class, so the window behaves as usual. For
    // a click only the id is kept, as the header behind lParam belongs to the sender.
    plat::LResult WindowProc(std::uint32_t message, plat::WParam wParam,
                             plat::LParam lParam) override {
        if (message == plat::msg::Notify && lParam != 0) {
            const auto* h = reinterpret_cast<const plat::NotifyHeader*>(lParam);
            if (h->code == plat::notify::Click) {
                clicks.push_back(static_cast<int>(h->idFrom));
            }
        } else if (message == plat::msg::KeyDown || message == plat::msg::Char) {
            keys.push_back({message, static_cast<int>(wParam)});
        }
        return Window::WindowProc(message, wParam, lParam);
    }
    std::vector<int> clicks;
    std::vector<std::pair<std::uint32_t, int>> keys;
};

class ControlBarTest : public DialogFixture {
protected:
    // The view is a window of its own under the host, and must exist before Open() makes the bar
    // with it as parent.
    void SetUp() override {
        DialogFixture::SetUp();
        ASSERT_TRUE(view.CreateEx(0, "HuntDialogHost", "Hunting",
                                  plat::ws::Popup | plat::ws::Visible, {0, 0, 640, 480}, &host, 0));
    }
    // The settings have to be filled in before this call, since the buttons are made from them.
    void Open() {
        bar = std::make_unique<GHuntControlBar>(&graphics, &view, &controlSurface, &controlSprites,
                                                nullptr, settings);
        bar->ShowWindow(plat::sw::Show);
        bar->UpdateWindow();
        Drain();
    }
    // Moves the pointer there and drains before clicking, so that the control has handled the
    // mouse's arrival first. The rectangle is in screen coordinates.
    void ClickOn(plat::Window* control, const plat::Rect& r) {
        ASSERT_NE(control, nullptr);
        backend->MoveMouse(r.left + r.Width() / 2, r.top + r.Height() / 2);
        Drain();
        backend->Click(r.left + r.Width() / 2, r.top + r.Height() / 2);
        Drain();
    }
    // Takes the window rectangle because the sprite's rectangle is relative to the bar, 407 pixels
    // further up.
    void ClickOn(GButton* button) { ClickOn(button, button->GetWindowRect()); }

    // Declared before the bar, so the bar is destroyed first, while its parent view and the
    // settings still exist.
    HuntingView view;
    GHuntSettings settings;
    std::unique_ptr<GHuntControlBar> bar;
};

TEST_F(ControlBarTest, TheMapItemsHaveNoButtonAndTheBinocularsAToggle) {
    // Items 8 and 23 are the ones without a button, which leaves slots 0 and 2 empty, with 24 in
    // slot 1 and 19 in slot 3.
    settings.carriedItems = {8, 24, 23, 19};
    settings.currentWeapon = weapon_id::Shotgun;
    Open();
    EXPECT_EQ(bar->GetWindowRect(), (plat::Rect{0, 407, 640, 480}));
    EXPECT_EQ(bar->ItemButton(0), nullptr);
    EXPECT_EQ(bar->ItemButton(2), nullptr);
    ASSERT_NE(bar->ItemButton(1), nullptr);
    ASSERT_NE(bar->ItemButton(3), nullptr);
    // The toggle is the GPushButton: item 24 is one, while item 19 is a button of another type.
    EXPECT_NE(dynamic_cast<GPushButton*>(bar->ItemButton(1)), nullptr);
    EXPECT_EQ(dynamic_cast<GPushButton*>(bar->ItemButton(3)), nullptr);
    EXPECT_EQ(bar->ItemButton(1)->GetDialogControlId(), 24);
    EXPECT_EQ(bar->ItemButton(3)->GetDialogControlId(), 19);
    // Slots 56 apart from x 18, 12 down the bar; the weapon at 249.
    EXPECT_EQ(bar->ItemButton(1)->Sprite()->AnchorX(), 18 + 56);
    // Slots without a button keep their room: item 19 stays at 18 + 168 = 186 although slots 0 and
    // 2 are empty.
    EXPECT_EQ(bar->ItemButton(3)->Sprite()->AnchorX(), 18 + 3 * 56);
    EXPECT_EQ(bar->ItemButton(3)->Sprite()->AnchorY(), 12);
    ASSERT_NE(bar->WeaponButton(), nullptr);
    EXPECT_EQ(bar->WeaponButton()->GetDialogControlId(), weapon_id::Shotgun);
    EXPECT_EQ(bar->WeaponButton()->Sprite()->AnchorX(), 249);
    ASSERT_NE(bar->Compass(), nullptr);
    EXPECT_EQ(bar->Compass()->GetDialogControlId(), 43);
    ASSERT_NE(bar->WindGauge(), nullptr);
    EXPECT_EQ(bar->WindGauge()->GetDialogControlId(), 60);
    EXPECT_EQ(bar->MapButton()->GetDialogControlId(), 12);
    // A button on the visible page lies on the bar, 407 down.
    EXPECT_EQ(bar->ItemButton(3)->GetWindowRect().top, 407 + bar->ItemButton(3)->SpriteRect().top);
}

TEST_F(ControlBarTest, TheBinocularsStayPressedWhileTheyAreUp) {
    settings.carriedItems = {24, 0, 0, 0};
    Open();
    GButton* glasses = bar->ItemButton(0);
    ClickOn(glasses);
    EXPECT_TRUE(bar->BinocularsUp());
    EXPECT_TRUE(bar->IsItemChecked(24));
    // With the pointer away, the state read next can't come from the mouse resting on the button.
    backend->MoveMouse(600, 300); // off the bar
    Drain();
    // State 8 is the pressed look and 2 the normal one, so the toggle holds 8 until the binoculars
    // are put down.
    EXPECT_EQ(glasses->State(), 8);
    bar->PutBinocularsDown();
    EXPECT_FALSE(bar->BinocularsUp());
    EXPECT_EQ(glasses->State(), 2);
    EXPECT_FALSE(bar->IsItemChecked(19)) << "an item without a button";
}

TEST_F(ControlBarTest, ClicksKeysAndCharactersReachTheHuntingView) {
    settings.carriedItems = {20, 0, 0, 0};
    settings.currentWeapon = weapon_id::Bow;
    Open();
    ClickOn(bar->ItemButton(0));
    ClickOn(bar->WeaponButton());
    ClickOn(bar->MapButton());
    // Each click arrives once, in the order made, under the id of the item, the weapon or the map
    // button.
    EXPECT_EQ(view.clicks, (std::vector<int>{20, weapon_id::Bow, 12}));
    // Sent straight to the bar and not through the queue, so TranslateMessage() adds no character
    // of its own and the view records exactly these two entries.
    bar->SendMessage(plat::msg::KeyDown, plat::vk::Space);
    bar->SendMessage(plat::msg::Char, 'x');
    EXPECT_EQ(view.keys, (std::vector<std::pair<std::uint32_t, int>>{
                             {plat::msg::KeyDown, plat::vk::Space}, {plat::msg::Char, 'x'}}));
    EXPECT_TRUE(bar->IsWindowVisible()) << "the bar is no modal dialog";
}

TEST_F(ControlBarTest, RefreshRebuildsTheButtonsFromTheSettings) {
    settings.carriedItems = {15, 17, 0, 0};
    Open();
    GPushButton* rifle = bar->WeaponButton();
    // The test has set no weapon, so this is the default of the settings.
    ASSERT_EQ(rifle->GetDialogControlId(), weapon_id::Rifle);
    // Two item buttons stand now, for 15 and 17, and two after the refresh, for 21 and 24, as 23
    // gets none. The count of controls must therefore come out the same.
    const std::size_t controls = bar->Controls().size();
    settings.carriedItems = {0, 23, 21, 24};
    settings.currentWeapon = weapon_id::Pistol;
    // The weapon has changed, so the pointer to the rifle's button is not used after this call.
    bar->RefreshButtons();
    EXPECT_EQ(bar->ItemButton(0), nullptr);
    EXPECT_EQ(bar->ItemButton(1), nullptr);
    ASSERT_NE(bar->ItemButton(2), nullptr);
    EXPECT_EQ(bar->ItemButton(2)->GetDialogControlId(), 21);
    EXPECT_EQ(bar->ItemButton(3)->GetDialogControlId(), 24);
    EXPECT_EQ(bar->WeaponButton()->GetDialogControlId(), weapon_id::Pistol);
    EXPECT_EQ(bar->Controls().size(), controls) << "old buttons left in the focus list";
    // The same weapon again keeps its button.
    GPushButton* pistol = bar->WeaponButton();
    bar->RefreshButtons();
    // Compares addresses: a new button for the same pistol would have the right id and still fail
    // here.
    EXPECT_EQ(bar->WeaponButton(), pistol);
}

TEST_F(ControlBarTest, HidingLeavesTheMapButtonNormal) {
    Open();
    // Puts the button in its pressed look by hand; hiding the bar has to undo that, or it would
    // still look pressed when shown again.
    bar->MapButton()->SetState(8);
    bar->ShowWindow(plat::sw::Hide);
    EXPECT_EQ(bar->MapButton()->State(), 2);
}

} // namespace
} // namespace hunt_dialogs_test
