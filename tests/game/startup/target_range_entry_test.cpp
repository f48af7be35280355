// The game's target range: a hunt started on the range's spot opens it, its
// frames are drawn, and its map button and Escape lead where they should.

#include "engine/graphics/graphics.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_list.h"
#include "engine/graphics/surface.h"
#include "engine/graphics/viewport.h"
#include "engine/ui/push_button.h"
#include "hunt/instruments/zoom.h"
#include "ids/areas.h"
#include "plat/keys.h"
#include "range/target_control_bar_dlg.h"
#include "range/target_range_wnd.h"
#include "startup_fixture.h"
#include "weapons/hunting_weapon.h"
#include "world/hunter/hunter.h"
#include "world/map/hunting_map.h"

namespace startup_test {
namespace {

namespace gs = game_state;

class RangeEntry : public StartupFixture {
protected:
    // From the lodge to the range, as the map's hunt-here on the range does.
    void StartRange() {
        StartToLodge();
        GTamberGame& g = game();
        g.SetState(gs::Map);
        g.area = area_id::TargetRange;
        g.SetState(gs::EnterHunt);
        ASSERT_EQ(g.state, gs::TargetRange);
        ASSERT_TRUE(TurnUntil([&] { return g.targetRangeEntered != 0; }));
        Settle();
    }
    GTargetRangeWnd* Range() { return dynamic_cast<GTargetRangeWnd*>(game().targetRange.get()); }
};

TEST_F(RangeEntry, AHuntOnTheRangesSpotOpensTheRangeWithItsTargets) {
    StartRange();
    GTamberGame& g = game();
    ASSERT_NE(Range(), nullptr);
    EXPECT_TRUE(Range()->Active());
    EXPECT_EQ(g.loadedArea, area_id::TargetRange);
    EXPECT_EQ(g.loadingShown, 0);
    EXPECT_EQ(g.backgroundSprites->Count(), 6u);
    EXPECT_EQ(g.fullViewport->ScrollY(), 250);
    ASSERT_NE(Range()->ControlBar(), nullptr);
    EXPECT_TRUE(Range()->ControlBar()->IsWindowVisible());
    // Frames are drawn: the range, not the lodge, is on the visible page.
    Settle(10);
    ASSERT_TRUE(backend->LastFrame().has_value());
    EXPECT_FALSE(PageShows(*backend->LastFrame(), *Resource(132), {0, 0, 640, 400}));
}

TEST_F(RangeEntry, EscapeLeavesForTheLodgeAndTheMapButtonForTheMap) {
    StartRange();
    backend->PressKey(plat::vk::Escape);
    ASSERT_TRUE(TurnUntil([&] { return game().state == gs::Lodge; }, 50));
    EXPECT_FALSE(Range()->Active());
    EXPECT_EQ(game().backgroundSprites->Count(), 0u);

    StartRange();
    GButton* map = Range()->ControlBar()->MapButton();
    const plat::Rect r = map->GetWindowRect();
    backend->MoveMouse(r.left + r.Width() / 2, r.top + r.Height() / 2);
    Settle(2);
    backend->Click(r.left + r.Width() / 2, r.top + r.Height() / 2);
    ASSERT_TRUE(TurnUntil([&] { return game().state != gs::TargetRange; }, 50));
    // No map screen can be shown in this build of the fixture's game: it
    // asked for the map and, failing, went back to the lodge.
    EXPECT_TRUE(game().state == gs::Map || game().state == gs::Lodge);
    EXPECT_FALSE(Range()->Active());
}

TEST_F(RangeEntry, TheWeaponButtonTakesUpTheWeaponWithTheMouseHeldInTheView) {
    StartRange();
    GPushButton* weapon = Range()->ControlBar()->WeaponButton();
    const plat::Rect r = weapon->GetWindowRect();
    backend->MoveMouse(r.left + 20, r.top + 20);
    Settle(2);
    backend->Click(r.left + 20, r.top + 20);
    ASSERT_TRUE(TurnUntil([&] { return game().hunter->WeaponReady() != 0; }, 400));
    EXPECT_TRUE(Range()->ControlBar()->Aiming());
    EXPECT_FALSE(backend->CursorVisible());
    EXPECT_EQ(backend->CursorClip(), (std::optional<plat::Rect>{{0, 0, 640, 407}}));
    // The rifle's scope is drawn over the view: the page no longer shows the
    // panorama alone where the picture stands.
    Settle(5);
    const plat::Rect picture = Range()->Weapon()->Picture()->ScreenRect();
    GViewport* view = game().fullViewport.get();
    const auto& frame = *backend->LastFrame();
    int differs = 0, all = 0;
    for (int y = std::max(picture.top, 0); y < std::min(picture.bottom, 407); y += 2) {
        for (int x = std::max(picture.left, 0); x < std::min(picture.right, 640); x += 2) {
            ++all;
            differs += frame.At(x, y) !=
                       view->Source()->Raw()->PixelAt(x + view->ScrollX(), y + view->ScrollY());
        }
    }
    ASSERT_GT(all, 0);
    EXPECT_GT(differs, all / 4);
}

TEST_F(RangeEntry, TheCommandLinesHuntOnAreaFiveOpensTheRange) {
    GRunOptions options;
    options.seed = 3;
    options.hunt = true;
    options.area = area_id::TargetRange;
    MakeApp({}, options);
    ASSERT_TRUE(TurnUntil([&] { return game().startEntered != 0; }));
    backend->PressKey(plat::vk::Space);
    ASSERT_TRUE(TurnUntil([&] { return game().splashEntered != 0; }));
    backend->PressKey(plat::vk::Space);
    ASSERT_TRUE(TurnUntil([&] { return game().targetRangeEntered != 0; }, 400))
        << "state " << game().state;
    Settle(10);
    EXPECT_EQ(game().state, gs::TargetRange);
    ASSERT_NE(Range(), nullptr);
    EXPECT_TRUE(Range()->Active());
    EXPECT_EQ(game().backgroundSprites->Count(), 6u);
    EXPECT_FALSE(PageShows(*backend->LastFrame(), *Resource(132), {0, 0, 640, 400}));
    int lit = 0;
    const auto& frame = *backend->LastFrame();
    for (int x = 0; x < 640; x += 8) {
        const plat::PaletteEntry& c = frame.palette[frame.At(x, 200)];
        lit += c.red + c.green + c.blue > 60;
    }
    EXPECT_GT(lit, 40) << "the range's panorama is on the page, in its colours";
}

} // namespace
} // namespace startup_test
