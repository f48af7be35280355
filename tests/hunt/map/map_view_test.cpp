// The overhead map view on a hand-made map: what Enter draws (the terrain
// layer reaches the screen, cells centred on their sample points), the route
// dragged from the marker and walked, the tools and their refusals, the hunt
// start and the way back, and the typed codes.

#include "engine/graphics/image.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/button_states.h"
#include "hunt/map/map_layers.h"
#include "ids/items.h"
#include "ids/map_items.h"
#include "map_fixture.h"
#include "plat/clock.h"
#include "plat/cursor.h"
#include "plat/keys.h"

namespace hunt_map_test {
namespace {

using worldtest::Area;
using worldtest::Point;
using namespace map_view;

class MapViewTest : public MapFixture {};

// The pixels of the map rectangle that differ from the plain map picture.
std::vector<plat::Point> DifferFromPicture(MapFixture& f, GGraphics& graphics) {
    // Loads the picture afresh into a surface of its own and compares its palette indexes with the
    // primary surface. The map rectangle's corner is added to each point, so the result is in
    // screen coordinates. The checks are EXPECT because ASSERT cannot be used in a function that
    // returns a value.
    GImage picture;
    EXPECT_TRUE(picture.Load(GMapViewWnd::kMapPicture));
    GSurface plain;
    EXPECT_TRUE(plain.CreateFromImage(&graphics, &picture, false));
    std::vector<plat::Point> out;
    for (int y = 0; y < kMapPixels; ++y)
        for (int x = 0; x < kMapPixels; ++x)
            if (plain.Raw()->PixelAt(x, y) !=
                graphics.Primary()->Raw()->PixelAt(kMapRect.left + x, kMapRect.top + y))
                out.push_back({kMapRect.left + x, kMapRect.top + y});
    return out;
}

TEST_F(MapViewTest, EnterShowsTheTerrainCellCentredOnItsSamplePoint) {
    // One sample point of high ground (5000, 5000); the hunter far from it.
    LoadMap({Area(map_item::HighGround, 4900, 4900, 5100, 5100)}, {1000, 1000});
    Open();
    const std::vector<plat::Point> changed = DifferFromPicture(*this, graphics);
    // The marker at the hunter, and the one cell.
    plat::Rect cell{1000, 1000, 0, 0};
    // The hunter's spot comes out at about (66, 365) and the sample point at (216, 215), so
    // leaving out 20 pixels round the marker cannot hide the cell.
    const plat::Point marker = MapToScreen({1000, 1000});
    for (plat::Point p : changed) {
        if (std::abs(p.x - marker.x) < 20 && std::abs(p.y - marker.y) < 20)
            continue;
        // The box starts inside out, with left and top at 1000 and right and bottom at 0. The
        // first point therefore sets all four sides, and with no point at all the box stays empty,
        // which the ASSERT below catches.
        cell = {std::min(cell.left, p.x), std::min(cell.top, p.y), std::max(cell.right, p.x + 1),
                std::max(cell.bottom, p.y + 1)};
    }
    ASSERT_FALSE(cell.IsEmpty()) << "the terrain cell never reached the screen";
    const plat::Point sample = MapToScreen({5000, 5000});
    EXPECT_LE(std::abs((cell.left + cell.right) / 2 - sample.x), 6);
    EXPECT_LE(std::abs((cell.top + cell.bottom) / 2 - sample.y), 6);
    // Open entered the view once, so the frame timer must have been restarted exactly once.
    EXPECT_EQ(host.timerRestarts, 1);
}

TEST_F(MapViewTest, LowGroundWithoutTreesLeavesThePictureAsItIsButForTheMarker) {
    // No records means low ground everywhere, so any changed pixel must belong to the marker near
    // (216, 215).
    LoadMap({}, {5000, 5000});
    Open();
    const plat::Point marker = MapToScreen({5000, 5000});
    for (plat::Point p : DifferFromPicture(*this, graphics)) {
        EXPECT_LT(std::abs(p.x - marker.x), 20);
        EXPECT_LT(std::abs(p.y - marker.y), 20);
    }
}

TEST_F(MapViewTest, TheOverheadFileIsReadOnceAcrossVisits) {
    LoadMap({});
    Open();
    // Comparing the surface's address before and after shows that the second Enter kept the loaded
    // icons. The same view object is left and entered again, not replaced.
    GSurface* first = view->Icons().Surface();
    view->Leave();
    ASSERT_TRUE(view->Enter());
    EXPECT_EQ(view->Icons().Surface(), first);
    EXPECT_TRUE(view->Active());
}

TEST_F(MapViewTest, AClickOutsideTheMapStartsNoDragAndOneInsideHoldsTheCursor) {
    LoadMap({});
    Open();
    // Columns 28 and 403 test the two sides closely: the map scale begins at 29 and ends at 403.
    for (plat::Point outside : {plat::Point{10, 10}, plat::Point{500, 200}, plat::Point{28, 200},
                                plat::Point{403, 200}}) {
        ClickAt(outside);
        EXPECT_FALSE(view->Dragging()) << outside.x << "," << outside.y;
    }
    EXPECT_TRUE(backend->CursorVisible());
    // This point is on the map but outside the smaller rectangle that holds the cursor, so the
    // drag starts and its end is moved to (38, 37). The button is pressed and not released, to
    // look at the view in the middle of a drag.
    MoveTo({30, 30});
    backend->PressMouse(plat::input::MouseButton::Left);
    Drain();
    ASSERT_TRUE(view->Dragging());
    EXPECT_FALSE(backend->CursorVisible());
    ASSERT_TRUE(backend->CursorClip().has_value());
    EXPECT_EQ(*backend->CursorClip(), (plat::Rect{38, 37, 394, 393}));
    EXPECT_EQ(view->DragEnd(), (plat::Point{38, 37})) << "the end is kept inside";
    EXPECT_EQ(view->DragStart(), MapToScreen(hunter.position));
    // Escape gives the drag up: the marker goes back to the hunter.
    backend->PressKey(plat::vk::Escape);
    Drain();
    EXPECT_FALSE(view->Dragging());
    EXPECT_TRUE(backend->CursorVisible());
    EXPECT_FALSE(backend->CursorClip().has_value());
    // Escape is used up by the drag. Only without a drag does it ask for the lodge, as the
    // hunt-here test below shows.
    EXPECT_TRUE(host.lodge.empty());
}

TEST_F(MapViewTest, AShortWalkEndsAtOnceOnThePoint) {
    LoadMap({});
    Open();
    const plat::Point from = MapToScreen(hunter.position);
    // The marker is drawn centred on the hunter.
    const plat::Rect drawn = view->Marker()->ScreenRect();
    // One pixel of slack allows for the halves lost in integer division.
    EXPECT_LE(std::abs((drawn.left + drawn.right) / 2 - from.x), 1);
    EXPECT_LE(std::abs((drawn.top + drawn.bottom) / 2 - from.y), 1);
    ClickAt(from);
    ASSERT_TRUE(view->Dragging());
    ClickAt({from.x + 3, from.y}); // about 80 units east
    EXPECT_FALSE(view->Dragging());
    EXPECT_FALSE(view->Walking());
    EXPECT_LE(view->WalkFrames(), 1);
    const GPoint target = ScreenToMap({from.x + 3, from.y});
    // The position must equal the target exactly, so the walk may not stop a step short or keep a
    // rounding remainder.
    EXPECT_EQ(hunter.position, target);
    EXPECT_TRUE(backend->CursorVisible());
}

TEST_F(MapViewTest, ALongWalkMovesTheMarkerFrameByFrameWhileTheWorldRunsFast) {
    LoadMap({});
    Open();
    const plat::Point from = MapToScreen(hunter.position);
    // Both clocks are read before the first click, so the real time measured also includes what
    // passes outside the walk itself.
    const std::uint32_t clockBefore = map.clock;
    const std::uint32_t ticks = plat::GetTickCount();
    ClickAt(from);
    const int waits = backend->WaitCount();
    const int presents = backend->PresentCount();
    ClickAt({from.x + 60, from.y - 40});
    // The loop waits for each next frame, and shows every new picture: at
    // least one for each of the 60 pixels the marker moves across.
    EXPECT_GE(backend->WaitCount() - waits, view->WalkFrames() - 1);
    EXPECT_GE(backend->PresentCount() - presents, 60);
    EXPECT_FALSE(view->Walking());
    EXPECT_GT(view->WalkFrames(), 20);
    const GPoint target = ScreenToMap({from.x + 60, from.y - 40});
    EXPECT_EQ(hunter.position, target);
    EXPECT_EQ(view->Marker()->AnchorX(), MapToScreen(target).x);
    // Real time passed frame by frame, and game time 125 times as fast.
    const std::uint32_t real = plat::GetTickCount() - ticks;
    // Each gap lasts at least 27 ms; 21 frames, the fewest the check above accepts, give 20 * 27 =
    // 540 ms.
    EXPECT_GE(real, static_cast<std::uint32_t>(view->WalkFrames() - 1) * 27);
    // The bound is looser than 125 times: it takes 250 ms off and asks for a factor of 100. With
    // 1000 ms of real time the game clock must gain 75000, against 125000 at full speed. The
    // subtraction is unsigned and would wrap below 250 ms, but the 540 ms shown above keep it
    // clear of that.
    EXPECT_GE(map.clock - clockBefore, (real - 250) * 100);
}

TEST_F(MapViewTest, TheStandGoesAtTheTreeAndNeverOnHighGround) {
    settings.treeStandOption = 1;
    settings.baitOption = 1;
    // The second tree lies inside the high ground with the hunter 50 units from it, so it is the
    // ground and not a lack of trees that refuses the stand.
    LoadMap({Point(0, 3000, 3000), Point(1, 7000, 7000),
             Area(map_item::HighGround, 6500, 6500, 7500, 7500)},
            {7050, 7000});
    Open();
    ClickTool(GMapToolbarDlg::standId);
    EXPECT_EQ(Features(map_item::TreeStand), 0);
    EXPECT_TRUE(view->StandRefused());
    EXPECT_EQ(view->InformationFrameId(), 49);
    ClickTool(GMapToolbarDlg::baitId);
    EXPECT_EQ(Features(map_item::BearBait), 0);
    EXPECT_TRUE(view->BaitRefused());
    // The new refusal must clear the old one. The information picture prefers a refused stand (49)
    // to a refused bait (64), so a stale flag would keep 49 on show.
    EXPECT_FALSE(view->StandRefused());
    EXPECT_EQ(view->InformationFrameId(), 64);

    // Beside the tree on low ground: the stand stands at the tree.
    hunter.position = hunter.destination = {3060, 3000};
    ClickTool(GMapToolbarDlg::standId);
    ASSERT_EQ(Features(map_item::TreeStand), 1);
    for (const auto& f : map.Features()) {
        if (f->type == map_item::TreeStand) {
            // The hunter stands 60 units east of the tree, so this tells the tree's place from the
            // hunter's.
            EXPECT_EQ(f->centre, GPoint(3000, 3000));
        }
    }
    EXPECT_EQ(view->Toolbar()->Button(GMapToolbarDlg::standId)->State(), button_state::Disabled);
    // A tool shown as not usable does nothing: no second stand, even when
    // its click reaches the map.
    ClickTool(GMapToolbarDlg::standId);
    EXPECT_EQ(Features(map_item::TreeStand), 1);
    GButton* stand = view->Toolbar()->Button(GMapToolbarDlg::standId);
    // A disabled button may swallow the mouse click, so the notification is sent straight to the
    // view, which has to refuse it by itself.
    plat::NotifyHeader click{stand, static_cast<std::uintptr_t>(GMapToolbarDlg::standId),
                             plat::notify::Click};
    view->SendMessage(plat::msg::Notify, click.idFrom, reinterpret_cast<plat::LParam>(&click));
    EXPECT_EQ(Features(map_item::TreeStand), 1);
    EXPECT_EQ(view->InformationFrameId(), 41) << "the stand is near";
}

TEST_F(MapViewTest, ToolsAreUsableAsTheSettingsAndTheMapSay) {
    struct Case {
        int bait, stand;
        std::array<std::int32_t, 4> items;
        bool baitUsable, standUsable, animalsUsable, markerUsable;
    };
    // The two items sit in different slots, first and last, and each makes just one tool usable:
    // 23 the animals, OverheadItemB the marker. Bait and stand depend on their options alone.
    const Case cases[] = {
        {0, 0, {0, 0, 0, 0}, false, false, false, false},
        {1, 0, {23, 0, 0, 0}, true, false, true, false},
        {0, 1, {0, 0, 0, item_id::OverheadItemB}, false, true, false, true},
    };
    // All cases share this one map, so its markers add up. That is why the count is compared with
    // the one taken just before the click.
    LoadMap({});
    for (const Case& c : cases) {
        settings.baitOption = c.bait;
        settings.treeStandOption = c.stand;
        settings.carriedItems = c.items;
        Open();
        auto usable = [&](int id) {
            return view->Toolbar()->Button(id)->State() == button_state::Normal;
        };
        EXPECT_EQ(usable(GMapToolbarDlg::baitId), c.baitUsable);
        EXPECT_EQ(usable(GMapToolbarDlg::standId), c.standUsable);
        EXPECT_EQ(usable(GMapToolbarDlg::showAnimalsId), c.animalsUsable);
        EXPECT_EQ(usable(GMapToolbarDlg::markerId), c.markerUsable);
        const int markers = Features(map_item::Marker);
        ClickTool(GMapToolbarDlg::markerId);
        EXPECT_EQ(Features(map_item::Marker), markers + (c.markerUsable ? 1 : 0));
        ClickTool(GMapToolbarDlg::showAnimalsId);
        // The switch was off before the click, so it ends up on only where the tool is usable.
        EXPECT_EQ(map.showAnimals, c.animalsUsable);
        // The switch belongs to the map and would otherwise carry over into the next case.
        map.showAnimals = false;
        // Each case gets a new view, made and entered after its settings are in place.
        view.reset();
    }
    // A map that has its bait already offers no second one.
    settings.baitOption = 1;
    // The last case left the bait option off, so it is turned on first. Otherwise the button would
    // be disabled for that reason and the bait on the map would prove nothing.
    map.AddMapItem({100, 100}, map_item::BearBait);
    Open();
    EXPECT_EQ(view->Toolbar()->Button(GMapToolbarDlg::baitId)->State(), button_state::Disabled);
}

TEST_F(MapViewTest, HuntHereNearTheRangeGoesToTheRangeAndEnterStartsInTheSpotsArea) {
    LoadMap({Point(map_item::TargetRange, 2000, 2000), Area(map_item::HighGround, 0, 0, 3000, 3000),
             Area(map_item::Timber, 6000, 6000, 9000, 9000)},
            {2300, 2300});
    Open();
    // The hunter is about 424 units from the range (300 each way) and on high ground, yet the area
    // is 5: the range wins over the terrain.
    ClickTool(GMapToolbarDlg::huntHereId);
    hunter.position = {7000, 7000};
    backend->PressKey(plat::vk::Return); // no hunt-here before: the spot decides
    Drain();
    hunter.position = {2800, 2800};
    // Now about 1131 units from the range, too far for it to count, so the high ground gives area
    // 4. The timber before it gave 3.
    ClickTool(GMapToolbarDlg::huntHereId);
    EXPECT_EQ(host.hunts, (std::vector<std::int32_t>{5, 3, 4}));
    ClickTool(GMapToolbarDlg::lodgeId);
    backend->PressKey(plat::vk::Escape);
    Drain();
    // The toolbar's lodge button passes true for endWeather, and Escape passes false.
    EXPECT_EQ(host.lodge, (std::vector<bool>{true, false}));
    // The help command opens the game's help.
    plat::NotifyHeader help{view->Toolbar(), static_cast<std::uintptr_t>(GMapToolbarDlg::helpId),
                            plat::notify::Click};
    view->SendMessage(plat::msg::Notify, help.idFrom, reinterpret_cast<plat::LParam>(&help));
    EXPECT_EQ(host.helps, 1);
}

TEST_F(MapViewTest, HuntHereBesideAStandClimbsIt) {
    settings.treeStandOption = 1;
    LoadMap({Point(0, 3000, 3000)}, {3050, 3000});
    Open();
    ClickTool(GMapToolbarDlg::standId);
    ASSERT_EQ(Features(map_item::TreeStand), 1);
    ClickTool(GMapToolbarDlg::huntHereId);
    // The hunter is moved from 50 units away onto the stand's own centre before the hunt starts;
    // the area is 1 because the ground there is low.
    EXPECT_EQ(hunter.position, GPoint(3000, 3000));
    EXPECT_EQ(host.hunts, (std::vector<std::int32_t>{1}));
}

TEST_F(MapViewTest, TypedCodesToggleTheirSwitchesAndMarkTheHuntCheated) {
    LoadMap({});
    Open();
    Type("qzplum");
    EXPECT_TRUE(map.showAllAnimals);
    EXPECT_EQ(settings.cheated, 1);
    Type("QZFINCH");
    EXPECT_TRUE(hunter.teleportSwitch);
    Type("QZOCTAL");
    EXPECT_TRUE(hunter.exposureSwitch);
    Type("QZGLACIER");
    EXPECT_TRUE(map.showTracks);
    // The same code a second time turns its switch off again.
    Type("QZPLUM");
    EXPECT_FALSE(map.showAllAnimals);
    // Five codes were completed, and the one that switched off spoke as well. Each call carries
    // kind 8 and chance 25.
    EXPECT_EQ(host.spoken.size(), 5u);
    for (const auto& s : host.spoken)
        EXPECT_EQ(s, (std::array<int, 2>{8, 25}));
}

TEST_F(MapViewTest, OnlyTheAnimalsInSightOrAllOfThemWithTheCodeAreShown) {
    LoadMap({Area(map_item::HighGround, 0, 0, 3000, 3000),
             Area(map_item::Foothills, 3000, 0, 6000, 3000)},
            {2000, 1000});
    worldtest::FakeAnimal near, far;
    near.position = {3600, 1000}; // 1600 units, on 47
    // More than 10000 units from the hunter, far beyond the longest sighting range of 2200, so
    // only the code alone can show this animal.
    far.position = {9000, 9000};
    // With both switches off nothing is shown, whatever the distance.
    map.showAnimals = map.showAllAnimals = false;
    EXPECT_FALSE(AnimalShown(map, near));
    map.showAllAnimals = true;
    EXPECT_TRUE(AnimalShown(map, near));
    EXPECT_TRUE(AnimalShown(map, far));
    map.showAnimals = true; // with both, the sighting ranges apply
    EXPECT_FALSE(AnimalShown(map, near)) << "1600 is beyond 1500 from 49 onto 47";
    EXPECT_FALSE(AnimalShown(map, far));
    // The stand is 50 units from the hunter, near enough to count as being in it: 1500 and a tenth
    // make 1650, which now covers the 1600.
    map.AddMapItem({2000, 1050}, map_item::TreeStand);
    EXPECT_TRUE(AnimalShown(map, near)) << "a tenth farther in a stand";
    // Ten units inside the edge of the high ground, the terrain must still read as 49; from 48 the
    // range onto 47 would be 1000.
    hunter.position = {2000, 2990};
    map.showAllAnimals = false;
    EXPECT_EQ(SightingRange(map.TerrainAt(hunter.position), 47, false), 1500);
}

} // namespace
} // namespace hunt_map_test
