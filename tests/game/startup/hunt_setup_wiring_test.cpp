// Going hunting from the lodge: the set-up dialog opens over the lodge; OK
// keeps what the player chose, writes it to the profile store, prepares a
// new hunt on the generated map and shows the overhead map; Cancel goes back
// to the lodge with nothing prepared. From the map a hunt starts in the area
// of the hunter's spot, and Escape goes back to the lodge.

#include "engine/graphics/sprite.h"
#include "engine/hunt/hunt_settings.h"
#include "engine/ui/button.h"
#include "engine/ui/edit.h"
#include "game/game_state.h"
#include "hunt/dialogs/hunt_setup_dlg.h"
#include "hunt/map/map_layers.h"
#include "hunt/map/map_rules.h"
#include "hunt/map/map_view_wnd.h"
#include "plat/keys.h"
#include "plat/profile.h"
#include "startup_fixture.h"
#include "world/hunter/hunter.h"
#include "world/map/hunting_map.h"

namespace startup_test {
namespace {

namespace gs = game_state;

// The centre of a control in the game's 640 x 480 picture.
plat::Point Centre(plat::Window& control) {
    const plat::Rect r = control.GetWindowRect();
    return control.GetTopLevel()->ScreenToClient({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
}

class HuntSetupWiring : public StartupFixture {
protected:
    using Step = std::function<void(GHuntSetupDlg&)>;
    // Clicks Go hunting; once the set-up waits for input, each step runs on
    // it in turn, the next when the set-up waits again.
    void GoHunting(std::vector<Step> steps) {
        pending = std::move(steps);
        next = 0;
        ScheduleNext(200);
        const plat::Point p = OpaquePoint(*game().huntButton);
        backend->Click(p.x, p.y);
        ASSERT_TRUE(TurnUntil([&] { return opened && !game().setupDialog; }));
        EXPECT_TRUE(sawSetup);
        EXPECT_EQ(next, pending.size());
        EXPECT_FALSE(game().inSetupDialog);
    }
    // Steps that point at a control, then click it.
    using Control = std::function<plat::Window&(GHuntSetupDlg&)>;
    void PointAt(std::vector<Step>& steps, Control control) {
        steps.push_back([this, control](GHuntSetupDlg& d) {
            const plat::Point p = Centre(control(d));
            backend->MoveMouse(p.x, p.y);
        });
    }
    void ClickOn(std::vector<Step>& steps, Control control) {
        PointAt(steps, control);
        steps.push_back([this, control](GHuntSetupDlg& d) {
            const plat::Point p = Centre(control(d));
            backend->Click(p.x, p.y);
        });
    }
    void Type(std::vector<Step>& steps, std::string text) {
        steps.push_back([this, text](GHuntSetupDlg&) { backend->TypeText(text); });
    }
    static plat::Window& Name(GHuntSetupDlg& d) { return *d.NameEdit(); }
    static plat::Window& Ok(GHuntSetupDlg& d) { return *d.Controls()[0]; }
    static plat::Window& Cancel(GHuntSetupDlg& d) { return *d.Controls()[1]; }

private:
    void ScheduleNext(std::uint32_t after) {
        if (next >= pending.size())
            return;
        backend->AtTime(backend->Milliseconds() + after, [this] {
            if (!game().setupDialog)
                return;
            opened = true;
            sawSetup = game().inSetupDialog && game().setupDialog->IsWindowVisible();
            pending[next++](*game().setupDialog);
            ScheduleNext(50);
        });
    }
    std::vector<Step> pending;
    std::size_t next = 0;
    bool opened = false;
    bool sawSetup = false;
};

TEST_F(HuntSetupWiring, OkKeepsTheChoicesSavesThemAndPreparesANewHunt) {
    StartToLodge();
    GHuntSettings::Get().cheated = 1;
    ASSERT_TRUE(game().huntingMap->Scenery().empty());
    std::vector<Step> steps;
    PointAt(steps, Name); // the field takes the focus and selects its text
    Type(steps, "Ana");
    ClickOn(steps, [](GHuntSetupDlg& d) -> plat::Window& { return *d.WeaponButton(2); });
    ClickOn(steps, [](GHuntSetupDlg& d) -> plat::Window& { return *d.ItemButton(17); });
    ClickOn(steps, [](GHuntSetupDlg& d) -> plat::Window& { return *d.ItemButton(23); });
    ClickOn(steps, Ok);
    GoHunting(std::move(steps));
    const GHuntSettings& s = GHuntSettings::Get();
    EXPECT_EQ(s.hunterName, "Ana");
    EXPECT_EQ(s.currentWeapon, 2);
    EXPECT_EQ(s.carriedItems[0], 17);
    EXPECT_EQ(s.carriedItems[1], 23);
    EXPECT_EQ(s.cheated, 0);
    plat::ProfileStore& store = plat::ApplicationProfile();
    EXPECT_EQ(store.GetProfileString("Settings", "Name", ""), "Ana");
    EXPECT_EQ(store.GetProfileInt("Settings", "Options", 0), s.EncodeOptions());
    EXPECT_EQ(store.GetProfileInt("Settings", "Weapon", -1), s.EncodeWeapon());
    // The new hunt: the map read, the hunter at the start, animals placed.
    EXPECT_FALSE(game().huntingMap->Scenery().empty());
    EXPECT_FALSE(game().huntingMap->Animals().empty());
    EXPECT_EQ(game().huntingMap->clock, GHuntingMap::kLoadClock);
    EXPECT_FALSE(game().loadingWindow) << "the loading window is gone before the map";
    EXPECT_FALSE(game().loadingShown);
}

TEST_F(HuntSetupWiring, TheMapShowsTheNewHuntAndStartsItInTheAreaOfTheHuntersSpot) {
    StartToLodge();
    GHuntSettings::Get().cheated = 1;
    std::vector<Step> steps;
    ClickOn(steps, Ok);
    GoHunting(std::move(steps));
    ASSERT_TRUE(TurnUntil([&] { return game().state == gs::Map && game().mapEntered; }));
    auto* map = dynamic_cast<GMapViewWnd*>(game().mapView.get());
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->Active());
    EXPECT_TRUE(map->IsWindowVisible());
    EXPECT_EQ(game().hunter->position, GPoint(5000, 5000));
    const plat::Point marker = map_view::MapToScreen(game().hunter->position);
    EXPECT_EQ(map->Marker()->AnchorX(), marker.x);
    EXPECT_EQ(map->Marker()->AnchorY(), marker.y);
    // The map's frames run the world.
    const std::uint32_t clock = game().huntingMap->clock;
    Settle(100);
    EXPECT_GT(game().huntingMap->clock, clock);
    EXPECT_EQ(game().hunter->position, GPoint(5000, 5000)) << "the hunter stays where he is";

    // Enter before any hunt-here: the spot decides the area.
    const std::int32_t area = map_view::AreaAtHunter(*game().huntingMap);
    backend->PressKey(plat::vk::Return);
    ASSERT_TRUE(TurnUntil([&] { return game().state != gs::Map; }));
    Settle(10);
    EXPECT_EQ(game().area, area);
    EXPECT_EQ(game().loadedArea, area);
    EXPECT_FALSE(map->Active());
    EXPECT_FALSE(game().loadingShown);
    EXPECT_FALSE(game().loadingWindow);
    EXPECT_TRUE(game().sceneSprites) << "the area's scene was loaded";
    EXPECT_EQ(game().state, gs::Hunting);
}

TEST_F(HuntSetupWiring, EscapeOnTheMapGoesBackToTheLodgeAndClearsTheCheats) {
    StartToLodge();
    std::vector<Step> steps;
    ClickOn(steps, Ok);
    GoHunting(std::move(steps));
    ASSERT_TRUE(TurnUntil([&] { return game().state == gs::Map && game().mapEntered; }));
    backend->TypeText("QZPLUM");
    Settle(10); // one message a turn
    EXPECT_TRUE(game().huntingMap->showAllAnimals);
    EXPECT_EQ(GHuntSettings::Get().cheated, 1);
    backend->PressKey(plat::vk::Escape);
    ASSERT_TRUE(TurnUntil([&] { return game().state == gs::Lodge && game().lodgeEntered; }));
    EXPECT_EQ(GHuntSettings::Get().cheated, 0);
    EXPECT_FALSE(game().mapView->Window()->IsWindowVisible());
}

TEST_F(HuntSetupWiring, CancelGoesBackToTheLodgeWithNothingPrepared) {
    StartToLodge();
    const std::string before = GHuntSettings::Get().hunterName;
    std::vector<Step> steps;
    PointAt(steps, Name);
    Type(steps, "Zed");
    ClickOn(steps, Cancel);
    GoHunting(std::move(steps));
    ASSERT_TRUE(TurnUntil([&] { return game().state == gs::Lodge && game().lodgeEntered; }));
    EXPECT_TRUE(game().huntingMap->Scenery().empty());
    EXPECT_EQ(plat::ApplicationProfile().GetProfileString("Settings", "Name", before), before);
    for (GButton* button : game().lodgeButtons) {
        EXPECT_TRUE(button->IsWindowVisible());
    }
}

} // namespace
} // namespace startup_test
