// The state steps: entry actions once per entry, the start-up stamps, the
// start-up failures, the screens that cannot be entered, the trophy room's
// entry sequence and the kill retrieval.

#include "plat/clock.h"
#include "plat/message_box.h"
#include "plat/message_loop.h"
#include "tests/game/shell/game_fixture.h"

#include <algorithm>

namespace test {
namespace {

namespace gs = game_state;

// Compares the whole event text, arguments included, so "PlaySound 283" does not match another
// sound's number. It says nothing about order or count; tests that care about those compare the
// full log instead.
bool Logged(const std::string& event) {
    return std::find(EventLog().begin(), EventLog().end(), event) != EventLog().end();
}

// Both waits end only once more than their time has passed: at exactly 500 ms the state is still
// Start and one more millisecond moves it on, and the splash does the same at 5000 and 5001. The
// repeated steps in between show that the entry action does not run again while the state lasts.
TEST_F(GameFixture, StartAndSplashLastTheirTimeAndRunTheirEntryOnce) {
    GTamberGame& g = game();
    g.Step();
    g.Step();
    EXPECT_EQ(EventLog(), (std::vector<std::string>{"GatherSystemInfo"}));
    backend->AdvanceClock(500);
    g.Step();
    EXPECT_EQ(g.state, gs::Start);
    backend->AdvanceClock(1);
    g.Step();
    EXPECT_EQ(g.state, gs::Splash);
    g.Step();
    g.Step();
    EXPECT_EQ(EventLog(), (std::vector<std::string>{"GatherSystemInfo", "ShowSplash"}));
    backend->AdvanceClock(5000);
    g.Step();
    EXPECT_EQ(g.state, gs::Splash);
    backend->AdvanceClock(1);
    g.Step();
    EXPECT_EQ(g.state, gs::Initialise);
}

// Setting the state by hand skips the two timed screens. One step then runs all four set-up calls
// in this order and reaches the lodge, but the lodge's own entry waits for the following step,
// which is why ShowLodge appears only after the log is cleared.
TEST_F(GameFixture, ASuccessfulInitialiseGoesStraightToTheLodge) {
    GTamberGame& g = game();
    g.state = gs::Initialise;
    g.Step();
    EXPECT_EQ(EventLog(), (std::vector<std::string>{"InitGraphics", "InitSound", "InitControls",
                                                    "CreateHuntObjects"}));
    EXPECT_EQ(g.state, gs::Lodge);
    EXPECT_EQ(g.framesEnabled, 1);
    EXPECT_EQ(g.timer.framesPerSecond, 36);
    // The period is in whole milliseconds, rounded down: 1000 / 36 is 27.7, kept as 27.
    EXPECT_EQ(g.timer.period, 27);
    EXPECT_EQ(g.stamp, plat::GetTickCount());
    EventLog().clear();
    g.Step();
    g.Step();
    EXPECT_EQ(EventLog(), (std::vector<std::string>{"ShowLodge"}));
}

// The three flags are the results the fake subsystems will report, and errorCode is handed over as
// the graphics error. The deleted names leave out the "delete " prefix, which the test adds when
// it searches the log.
struct FailureCase {
    const char* what;
    bool graphicsOk, soundOk, controlsOk;
    int errorCode;
    std::string text;
    std::vector<std::string> deleted;
};

class InitialiseFailure : public GameFixture, public ::testing::WithParamInterface<FailureCase> {};

// Runs the one Initialise step with a single subsystem failing, then checks what the player sees,
// what was released and how the program is told to end.
TEST_P(InitialiseFailure, ShowsItsMessageAndQuits) {
    const FailureCase& c = GetParam();
    subsystems->graphicsOk = c.graphicsOk;
    subsystems->graphicsError = c.errorCode;
    subsystems->soundOk = c.soundOk;
    subsystems->controlsOk = c.controlsOk;
    GTamberGame& g = game();
    g.state = gs::Initialise;
    g.Step();

    // This has to be an ASSERT: the next line indexes the first box, which must exist.
    ASSERT_EQ(backend->MessageBoxes().size(), 1u);
    const auto& box = backend->MessageBoxes()[0];
    if (std::string(c.text).find("Controls") == std::string::npos) {
        EXPECT_EQ(box.text, c.text);
    } else {
        // The message goes on to name the file.
        EXPECT_EQ(box.text.rfind(std::string(c.text) + "\n", 0), 0u) << box.text;
        EXPECT_NE(box.text.find("control.spf"), std::string::npos) << box.text;
    }
    EXPECT_EQ(box.caption, "Tallowmere");
    EXPECT_EQ(box.type, plat::mb::Ok | plat::mb::IconExclamation);
    EXPECT_EQ(g.state, gs::Quit);
    EXPECT_FALSE(mainWindow().IsWindowVisible());
    for (const std::string& name : c.deleted) {
        EXPECT_TRUE(Logged("delete " + name)) << name;
    }
    // The hunt objects come last in the set-up, so a failure in any earlier part must stop before
    // them.
    EXPECT_FALSE(Logged("CreateHuntObjects"));
    // The destroy message is still waiting in the queue after the step, so the release happens
    // when the message loop takes it and not inside the step itself.
    plat::Message m;
    ASSERT_TRUE(plat::PeekMessage(&m));
    EXPECT_EQ(m.message, plat::msg::Destroy);
}

// Code 5 adds the display mode line to the graphics message, while the unknown code 42 leaves the
// general line alone. The deleted lists name only what is checked, not everything that goes. Tests
// are named by position, since GoogleTest names cannot hold the spaces and commas of the
// descriptions, so reordering the cases renames them.
INSTANTIATE_TEST_SUITE_P(
    GTamberGame, InitialiseFailure,
    ::testing::Values(
        FailureCase{"display mode",
                    false,
                    true,
                    true,
                    5,
                    "ERROR: Graphics initialization failed.\nUnable to set Display Mode.",
                    {"graphics"}},
        FailureCase{"display, unknown code",
                    false,
                    true,
                    true,
                    42,
                    "ERROR: Graphics initialization failed.",
                    {"graphics"}},
        FailureCase{
            "sound", true, false, true, 0, "ERROR: Sound initialization failed.", {"sound"}},
        FailureCase{
            "controls", true, true, false, 0, "ERROR: Controls initialization failed.", {"sound"}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// Clearing the entered flag makes the next step try the entry again, and this time it is refused.
// The lodge's flag must be 0 afterwards so that the lodge runs its own entry on its next step.
TEST_F(GameFixture, AMapThatCannotBeEnteredReturnsToTheLodge) {
    StartUpTo(gs::Map);
    GTamberGame& g = game();
    g.mapEntered = 0;
    subsystems->enterOk = false;
    g.Step();
    EXPECT_EQ(g.state, gs::Lodge);
    EXPECT_EQ(g.lodgeEntered, 0);
}

// A frame takes two steps: the first only finds that the timer is due, the second updates the
// hunting map and then draws it. The third step falls inside the 27 ms period and must do nothing.
TEST_F(GameFixture, TheMapDrawsOnItsDueFrames) {
    StartUpTo(gs::Map);
    GTamberGame& g = game();
    g.timer.SetRate(36);
    g.timer.Restart(plat::TimeGetTime());
    g.Step(); // updates the timer: due now
    EXPECT_TRUE(EventLog().empty());
    g.Step();
    EXPECT_EQ(EventLog(), (std::vector<std::string>{"UpdateHuntingMap 1", "DrawMapView"}));
    EventLog().clear();
    g.Step(); // not due again within the period
    EXPECT_TRUE(EventLog().empty());
}

// A hunt whose view cannot open, and a range that cannot open, both go back to
// the lodge and take the loading window down.
TEST_F(GameFixture, AScreenThatCannotBeEnteredTakesTheLoadingWindowDown) {
    for (GameState s : {gs::EnterHunt, gs::TargetRange}) {
        SCOPED_TRACE(s);
        StartUpTo(s);
        GTamberGame& g = game();
        g.huntViewOpened = 0;
        g.targetRangeEntered = 0;
        g.loadingShown = 1;
        subsystems->enterOk = false;
        g.Step();
        EXPECT_EQ(g.state, gs::Lodge);
        EXPECT_TRUE(Logged("CloseLoading"));
        EXPECT_EQ(g.loadingShown, 0);
        // Both passes share the same subsystems, so entry is allowed again before StartUpTo brings
        // the game to the second state.
        subsystems->enterOk = true;
    }
}

// The area chosen in the game is copied to loadedArea on entry, for the hunt and the range alike.
// The hunt moves on to Hunting within the same step, while the range stays in its state, so a
// second step there shows that its entry is not repeated.
TEST_F(GameFixture, EnteringTheHuntOrTheRangeRemembersTheArea) {
    StartUpTo(gs::EnterHunt);
    GTamberGame& g = game();
    g.huntViewOpened = 0;
    g.area = 2;
    g.Step();
    EXPECT_EQ(g.state, gs::Hunting);
    EXPECT_EQ(g.loadedArea, 2);
    EXPECT_EQ(g.framesEnabled, 1);
    EXPECT_EQ(g.edgeScrollOn, 1);

    StartUpTo(gs::TargetRange);
    g.targetRangeEntered = 0;
    g.area = 5;
    g.Step();
    g.Step();
    EXPECT_EQ(g.state, gs::TargetRange);
    EXPECT_EQ(g.loadedArea, 5);
    EXPECT_EQ(EventLog(), (std::vector<std::string>{"EnterTargetRange", "CloseLoading"}));
}

// The calls are the complete log in order, not a selection. The taken flag matters only when a
// kill is pending.
struct TrophyCase {
    const char* what;
    bool killPending;
    bool taken;
    std::vector<std::string> calls;
};

class TrophyRoomEntry : public GameFixture, public ::testing::WithParamInterface<TrophyCase> {};

TEST_P(TrophyRoomEntry, OffersThePendingKill) {
    const TrophyCase& c = GetParam();
    StartUpTo(gs::TrophyRoom);
    GTamberGame& g = game();
    FakeTag kill{"kill"};
    // Only the address of the tag is used, as a non-null marker. Any code reached from here that
    // read it as a real animal would be undefined behaviour.
    g.pendingKill = c.killPending ? reinterpret_cast<GAnimal*>(&kill) : nullptr;
    g.trophyRoomEntered = 0;
    subsystems->offerTaken = c.taken;
    g.Step();
    g.Step();
    EXPECT_EQ(EventLog(), c.calls);
    // The kill is dropped whether the offer was taken or not, so it cannot be offered a second
    // time.
    EXPECT_EQ(g.pendingKill, nullptr);
    EXPECT_EQ(g.trophyRoomEntered, 1);
    EXPECT_EQ(g.state, gs::TrophyRoom);
}

// The offer is made after the room is created but before it is entered. A taken trophy gets a
// spoken remark and leaves sound 154 alone. A refused one plays sound 217 and hides the trophy
// buttons while the kill report shows, then brings them back and enters the room again.
INSTANTIATE_TEST_SUITE_P(
    GTamberGame, TrophyRoomEntry,
    ::testing::Values(
        TrophyCase{
            "no kill",
            false,
            false,
            {"CreateTrophyRoom", "EnterTrophyRoom", "StopSound 154", "SetSoundPosition 154 0"}},
        TrophyCase{"a new trophy",
                   true,
                   true,
                   {"CreateTrophyRoom", "OfferKill (taken)", "EnterTrophyRoom", "Speak 7 100"}},
        TrophyCase{"too small",
                   true,
                   false,
                   {"CreateTrophyRoom", "OfferKill (not taken)", "EnterTrophyRoom", "StopSound 154",
                    "SetSoundPosition 154 0", "LoadSound 217", "PlaySound 217",
                    "trophy buttons state 0 hidden", "ShowKillReport",
                    "trophy buttons state 2 shown", "EnterTrophyRoom"}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// Going to the lodge from any of these four states must forget the kill. The trophy room is then
// entered with the log cleared first, so that only its own entry is judged. The search is for part
// of an event, which rules out the taken and the not taken offer alike.
TEST_F(GameFixture, AKillLeftUnfoundIsNotOfferedFromTheLodge) {
    for (GameState from : {gs::Map, gs::Hunting, gs::EnterHunt, gs::TargetRange}) {
        SCOPED_TRACE(from);
        StartUpTo(from);
        GTamberGame& g = game();
        FakeTag kill{"kill"};
        g.pendingKill = reinterpret_cast<GAnimal*>(&kill);
        g.SetState(gs::Lodge);
        ASSERT_EQ(g.state, gs::Lodge);
        EXPECT_EQ(g.pendingKill, nullptr);
        g.SetState(gs::TrophyRoom);
        EventLog().clear();
        g.Step();
        EXPECT_EQ(g.state, gs::TrophyRoom);
        for (const std::string& event : EventLog()) {
            EXPECT_EQ(event.find("OfferKill"), std::string::npos);
            EXPECT_EQ(event.find("KillReport"), std::string::npos);
        }
    }
}

TEST_F(GameFixture, ATrophyRoomThatCannotBeEnteredReturnsToTheLodge) {
    StartUpTo(gs::TrophyRoom);
    game().trophyRoomEntered = 0;
    subsystems->enterOk = false;
    game().Step();
    EXPECT_EQ(game().state, gs::Lodge);
}

// The hunter stands at x 500. An animal at 600 is 100 away and counts as found, one at 900 is 400
// away and does not, so the limit lies somewhere between. A found kill leads to the trophy room
// and removes the snow and rain; if its fall was not seen, a sound and a wait of at least five
// seconds come first.
TEST_F(GameFixture, AFoundKillLeadsToTheTrophyRoom) {
    struct Case {
        const char* what;
        bool found, seenDying;
        bool thereHeIs;
    };
    for (const Case& c :
         {Case{"unseen fall", true, false, true}, Case{"seen fall", true, true, false},
          Case{"not yet found", false, false, false}}) {
        SCOPED_TRACE(c.what);
        StartUpTo(gs::Hunting);
        GTamberGame& g = game();
        FakeTag kill{"kill"};
        g.pendingKill = reinterpret_cast<GAnimal*>(&kill);
        PutFake(g.snowfall, "snowfall");
        PutFake(g.rainfall, "rainfall");
        EventLog().clear();
        // Starts from a blank sighting so that nothing set for the previous case carries over.
        subsystems->sighting = {};
        subsystems->sighting.deathFinished = true;
        subsystems->sighting.seenDying = c.seenDying;
        subsystems->sighting.hunterX = 500;
        subsystems->sighting.animalX = c.found ? 600 : 900;
        // The wait happens inside the step, so the tick count is taken on both sides of it.
        const std::uint32_t before = plat::GetTickCount();
        g.Step();
        const std::uint32_t waited = plat::GetTickCount() - before;
        EXPECT_EQ(Logged("PlaySound 283"), c.thereHeIs);
        if (c.thereHeIs) {
            EXPECT_GE(waited, 5000u);
        } else {
            EXPECT_LT(waited, 100u);
        }
        EXPECT_EQ(g.state, c.found ? gs::TrophyRoom : gs::Hunting);
        EXPECT_EQ(Logged("delete snowfall") && Logged("delete rainfall"), c.found);
        // The tag dies with this pass, and in the case not yet found the game still points at it.
        // The weather fakes are dropped too, since that case leaves them in place.
        g.pendingKill = nullptr;
        g.snowfall.reset();
        g.rainfall.reset();
    }
}

} // namespace
} // namespace test

namespace test {
namespace {

// Walks through the three places that would use sound, leaving for the trophy room, refusing a
// kill and returning to the lodge, with the sound object gone. The state changes must still go
// through.
TEST_F(GameFixture, WithoutASoundSystemNoSoundCallIsMade) {
    StartUpTo(game_state::Hunting);
    GTamberGame& g = game();
    g.sound.reset();
    EventLog().clear();
    g.SetState(game_state::TrophyRoom); // would stop every sound
    g.trophyRoomEntered = 0;
    FakeTag kill{"kill"};
    g.pendingKill = reinterpret_cast<GAnimal*>(&kill); // would play "too small"
    g.Step();
    g.SetState(game_state::Lodge); // would unload the trophy remarks
    for (const std::string& e : EventLog()) {
        // Matches on the start of each event, so a call is caught whatever sound number follows
        // it.
        for (const char* call : {"StopSound", "SetSoundPosition", "PlaySound", "LoadSound",
                                 "UnloadSound", "EnableSound"}) {
            EXPECT_NE(e.rfind(call, 0), 0u) << e;
        }
    }
    EXPECT_EQ(g.state, game_state::Lodge);
}

} // namespace
} // namespace test
