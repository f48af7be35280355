// The main loop on the test clock: frames are paced at 36 a second without
// the loop spinning between them, the lodge's corner is animated on its own
// clock, and edge scrolling moves the view.

#include "plat/clock.h"
#include "plat/cursor.h"
#include "plat/headless_backend.h"
#include "plat/keys.h"
#include "plat/message_loop.h"
#include "plat/messages.h"
#include "tests/game/shell/game_fixture.h"

#include <algorithm>

namespace test {
namespace {

namespace gs = game_state;

TEST_F(GameFixture, HuntingFramesComeEveryPeriodAndTheLoopWaitsBetweenThem) {
    StartUpTo(gs::EnterHunt);
    GTamberGame& g = game();
    g.huntViewOpened = 0;
    g.timer.SetRate(36);
    FakeTag kill{"kill"};
    g.pendingKill = reinterpret_cast<GAnimal*>(&kill); // asked for on every hunting turn
    PutFake(g.snowfall, "snowfall");
    plat::SetCursorPos(320, 240);
    std::vector<std::uint32_t> frameTimes;
    subsystems->onHuntingFrame = [&](GTamberGame& game) {
        frameTimes.push_back(plat::GetTickCount());
        if (frameTimes.size() == 6) {
            game.running = 0;
        }
    };
    subsystems->sightLimit = 1000; // a loop that spins stops here instead of hanging
    EventLog().clear();

    EXPECT_EQ(g.Run(), 0);

    ASSERT_EQ(frameTimes.size(), 6u);
    for (std::size_t i = 1; i < frameTimes.size(); ++i) {
        EXPECT_EQ(frameTimes[i] - frameTimes[i - 1], 27u) << i;
    }
    // A few turns per frame, not thousands.
    EXPECT_LT(subsystems->sightings, 6 * 4);

    // One frame, in drawing order.
    std::vector<std::string> frame;
    auto first = std::find(EventLog().begin(), EventLog().end(), "AmbientTurn");
    auto flip = std::find(first, EventLog().end(), "FlipPrimary");
    ASSERT_NE(flip, EventLog().end());
    frame.assign(first, flip + 1);
    EXPECT_EQ(frame, (std::vector<std::string>{
                         "AmbientTurn", "ScrollFullViewport 0,0", "SetHunterFacing 320",
                         "AddDirtyAfterNext 0,0,640,480", "RedrawDirty", "DrawHuntingView",
                         "UpdateHuntingMap 0", "FlipPrimary"}));
    g.pendingKill = nullptr;
}

TEST_F(GameFixture, ARunGoesThroughTheStartUpToTheLodgeAndQuitsFromIt) {
    // Escape once the lodge is up, after a few corner redraws.
    subsystems->onShowLodge = [this] {
        backend->AdvanceClock(100);
        backend->PressKey(plat::vk::Escape);
    };
    const std::uint32_t start = plat::GetTickCount();
    EXPECT_EQ(game().Run(), 0);
    EXPECT_GE(plat::GetTickCount() - start, 5500u);

    const auto& log = EventLog();
    std::vector<std::string> milestones;
    for (const std::string& e : log) {
        for (const char* m : {"GatherSystemInfo", "ShowSplash", "InitGraphics", "InitSound",
                              "InitControls", "CreateHuntObjects", "ShowLodge", "DrawChimney",
                              "RestoreSystemColours", "ReleaseAnimalSprites", "delete graphics"}) {
            if (e == m && (milestones.empty() || milestones.back() != e)) {
                milestones.push_back(e);
            }
        }
    }
    EXPECT_EQ(milestones, (std::vector<std::string>{
                              "GatherSystemInfo", "ShowSplash", "InitGraphics", "InitSound",
                              "InitControls", "CreateHuntObjects", "ShowLodge", "DrawChimney",
                              "RestoreSystemColours", "ReleaseAnimalSprites", "delete graphics"}));
    EXPECT_TRUE(backend->MessageBoxes().empty());
}

TEST_F(GameFixture, WithoutFramesTheTimerStaysRestarted) {
    StartUpTo(gs::Credits);
    GTamberGame& g = game();
    g.framesEnabled = 0;
    backend->AdvanceClock(1000);
    g.Turn();
    EXPECT_EQ(g.timer.nextDue, plat::TimeGetTime());
    EXPECT_EQ(g.timer.due, 0);
}

// Runs the main loop for one second of the test clock and returns how often
// it waited for events.
int WaitsInOneSecond(GTamberGame& g, plat::HeadlessBackend& backend) {
    const int waits = backend.WaitCount();
    g.running = 1;
    // The loop ends as it would on a message arriving at that time.
    backend.AtTime(plat::GetTickCount() + 1000, [&g] {
        g.running = 0;
        plat::PostMessage(g.MainWnd(), plat::msg::Null);
    });
    g.Run();
    return backend.WaitCount() - waits;
}

int Count(const std::string& event) {
    return static_cast<int>(std::count(EventLog().begin(), EventLog().end(), event));
}

// Frames are enabled from the start-up on, but only the hunting view and the
// target range draw them: the lodge wakes for its smoke, not 36 times a second.
TEST_F(GameFixture, AnIdleLodgeWakesOnlyForItsSmoke) {
    StartUpTo(gs::Lodge);
    GTamberGame& g = game();
    g.timer.SetRate(36);
    ASSERT_EQ(g.framesEnabled, 1);
    WaitsInOneSecond(g, *backend); // the smoke's first passes
    EventLog().clear();
    const int waits = WaitsInOneSecond(g, *backend);
    // Three or four new smoke frames, each drawn on two passes.
    EXPECT_GE(Count("AdvanceChimney"), 3);
    EXPECT_LE(waits, 2 * 4 + 2);
}

// The overhead map paces its own frames at 36 a second, also when it is
// entered from the lodge with frames still enabled.
TEST_F(GameFixture, TheMapDrawsItsFramesAtTheFrameRate) {
    StartUpTo(gs::Map);
    GTamberGame& g = game();
    g.timer.SetRate(36);
    g.timer.Restart(plat::TimeGetTime());
    ASSERT_EQ(g.framesEnabled, 1);
    const int waits = WaitsInOneSecond(g, *backend);
    EXPECT_GE(Count("DrawMapView"), 36);
    EXPECT_LE(Count("DrawMapView"), 38);
    EXPECT_LE(waits, 2 * 38);
}

TEST_F(GameFixture, TheLodgeCornerKeepsItsOwnPace) {
    StartUpTo(gs::Lodge);
    GTamberGame& g = game();
    g.framesEnabled = 0;
    const std::uint32_t t0 = plat::GetTickCount();
    struct Turn {
        std::uint32_t at;
        bool redraw, advance;
    };
    // The first pass at once; a new chimney frame when more than 300 ms have
    // passed since the last frame change, drawn at once and once more at least
    // 34 ms later (one pass for each page); no pass in between would change
    // the picture.
    const Turn turns[] = {
        {0, true, true},    {33, false, false},  {34, true, false},   {60, false, false},
        {68, false, false}, {300, false, false}, {301, true, true},   {334, false, false},
        {335, true, false}, {369, false, false}, {601, false, false}, {602, true, true},
        {1000, true, true},
    };
    for (const Turn& t : turns) {
        SCOPED_TRACE(t.at);
        backend->SetClock(t0 + t.at);
        EventLog().clear();
        g.Turn();
        const bool redrew =
            std::find(EventLog().begin(), EventLog().end(), "DrawChimney") != EventLog().end();
        const bool advanced =
            std::find(EventLog().begin(), EventLog().end(), "AdvanceChimney") != EventLog().end();
        EXPECT_EQ(redrew, t.redraw);
        EXPECT_EQ(advanced, t.advance);
        if (t.redraw) {
            // The new frame is chosen before the pass that draws it.
            EXPECT_EQ(EventLog()[t.advance ? 1 : 0], "AddDirtyAfterNext 511,0,574,90");
        }
    }
}

TEST_F(GameFixture, EdgeScrollingMovesTheViewAndTheHuntersFacing) {
    StartUpTo(gs::Hunting);
    GTamberGame& g = game();
    g.edgeScrollOn = 1;

    // At the bottom-left corner, with extra scroll asked for by a screen.
    plat::SetCursorPos(0, 479);
    subsystems->viewportLeft = 1000;
    g.pendingScrollX = 3;
    g.pendingScrollY = -2;
    g.EdgeScroll();
    EXPECT_EQ(EventLog(),
              (std::vector<std::string>{"ScrollFullViewport -13,6", "SetHunterFacing 1307"}));
    EXPECT_EQ(g.pendingScrollX, 0);
    EXPECT_EQ(g.pendingScrollY, 0);

    // Past the panorama's east end the view wraps back by its width.
    EventLog().clear();
    plat::SetCursorPos(639, 240);
    subsystems->viewportLeft = 2230;
    g.EdgeScroll();
    EXPECT_EQ(EventLog(),
              (std::vector<std::string>{"ScrollFullViewport 16,0", "ShiftFullViewport -2560",
                                        "SetHunterFacing 6"}));

    // Nothing when it is off or the cursor cannot be read.
    EventLog().clear();
    g.pendingScrollX = 5;
    backend->SetCursorReadable(false);
    g.EdgeScroll();
    EXPECT_TRUE(EventLog().empty());
    EXPECT_EQ(g.pendingScrollX, 5);
    backend->SetCursorReadable(true);
    g.edgeScrollOn = 0;
    g.EdgeScroll();
    EXPECT_TRUE(EventLog().empty());
}

// The view wraps back only once its centre passes the panorama's east end:
// a left edge of 2240 puts the centre on 2560 itself.
TEST_F(GameFixture, ThePanoramaWrapsOnlyPastItsEastEnd) {
    StartUpTo(gs::Hunting);
    GTamberGame& g = game();
    g.edgeScrollOn = 1;
    plat::SetCursorPos(320, 240); // no edge step
    struct Case {
        int left;
        std::vector<std::string> log;
    };
    const Case cases[] = {
        {2239, {"ScrollFullViewport 0,0", "SetHunterFacing 2559"}},
        {2240, {"ScrollFullViewport 0,0", "SetHunterFacing 2560"}},
        {2241, {"ScrollFullViewport 0,0", "ShiftFullViewport -2560", "SetHunterFacing 1"}},
        {0, {"ScrollFullViewport 0,0", "SetHunterFacing 320"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        EventLog().clear();
        subsystems->viewportLeft = c.left;
        g.EdgeScroll();
        EXPECT_EQ(EventLog(), c.log);
    }
}

} // namespace
} // namespace test
