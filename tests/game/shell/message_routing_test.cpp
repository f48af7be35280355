// The main window's messages on their way through the window system to the
// game's handler: before the game is linked, keys per state, activation,
// notifications, the close request and the destroy message.

#include "plat/keys.h"
#include "plat/message_loop.h"
#include "plat/profile.h"
#include "tests/game/shell/game_fixture.h"

#include <algorithm>

namespace test {
namespace {

namespace gs = game_state;

// Uses the fixture without StartUpTo, so the game is still in its first state and a single key is
// enough to show whether a message got through.
TEST_F(GameFixture, MessagesBeforeTheGameIsLinkedGetDefaultProcessing) {
    GTamberWnd window;
    GTamberGame& g = game();
    // A second game window, not linked: its messages must not reach the game.
    ASSERT_TRUE(window.CreateEx(0, plat::RegisterWindowClass(0, {}, true), "unlinked",
                                plat::ws::Popup, {0, 0, 10, 10}, nullptr, 0));
    // Either message would leave a trace if it reached the game: Escape would move the start on to
    // the splash, and the destroy message would clear the running flag.
    window.SendMessage(plat::msg::KeyDown, plat::vk::Escape);
    window.SendMessage(plat::msg::Destroy);
    // Compared with the window's own default answer and not with a fixed number; the linked window
    // below answers 1 instead.
    EXPECT_EQ(window.SendMessage(plat::msg::EraseBackground),
              window.DefWindowProc(plat::msg::EraseBackground, 0, 0));
    EXPECT_EQ(g.state, gs::Start);
    EXPECT_EQ(g.running, 1);
    EXPECT_TRUE(EventLog().empty());

    // Linked, the same key moves the start on.
    window.game = &g;
    window.SendMessage(plat::msg::KeyDown, 'A');
    EXPECT_EQ(g.state, gs::Splash);
    EXPECT_EQ(window.SendMessage(plat::msg::EraseBackground), 1);
    // Unlinked before the local window is destroyed, so that no message from its destruction can
    // reach the game.
    window.game = nullptr;
}

struct KeyCase {
    GameState from;
    int key;
    GameState to;
    std::vector<std::string> effects; // besides the state change's own
};

// GoogleTest finds this function through the namespace of KeyCase and uses it to describe a
// failing case; without it the parameter would be shown as raw bytes.
void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << "state " << c.from << " key " << c.key;
}

class KeyHandling : public GameFixture, public ::testing::WithParamInterface<KeyCase> {};

// The key goes in at the backend and passes through the queue and its translation, not straight to
// the handler. DispatchAll runs no game step, so the state checked is the one the key itself set.
TEST_P(KeyHandling, KeyDownReachesTheGameThroughTheQueue) {
    const KeyCase& c = GetParam();
    StartUpTo(c.from);
    backend->KeyDown(c.key);
    DispatchAll();
    EXPECT_EQ(game().state, c.to);
    std::vector<std::string> matched;
    for (const std::string& e : EventLog()) {
        // A match at position 0 means the line starts with the name. Lines from leaving a screen
        // or quitting are dropped, so a case lists just what the code matcher received, and an
        // empty list means that it received nothing.
        if (e.rfind("MatchKeyCode", 0) == 0) {
            matched.push_back(e);
        }
    }
    EXPECT_EQ(matched, c.effects);
}

// The expected lines hold decimal key codes: 'A' is 65, 'Q' is 81, and F1 + 1 is F2, 113. Escape
// during a hunt is the case where neither the state changes nor the matcher is called.
INSTANTIATE_TEST_SUITE_P(
    GTamberGame, KeyHandling,
    ::testing::Values(
        // Any key ends the start and the splash, Escape included (it never quits there).
        KeyCase{gs::Start, 'A', gs::Splash, {"MatchKeyCode 65"}},
        KeyCase{gs::Start, plat::vk::Escape, gs::Splash, {}},
        KeyCase{gs::Splash, plat::vk::Escape, gs::Initialise, {}},
        KeyCase{gs::Splash, plat::vk::Space, gs::Initialise, {}},
        // Escape leaves the lodge for good and the other screens for the lodge.
        KeyCase{gs::Lodge, plat::vk::Escape, gs::Quit, {}},
        KeyCase{gs::TrophyRoom, plat::vk::Escape, gs::Lodge, {}},
        KeyCase{gs::Credits, plat::vk::Escape, gs::Lodge, {}},
        KeyCase{gs::Map, plat::vk::Escape, gs::Lodge, {}},
        KeyCase{gs::Hunting, plat::vk::Escape, gs::Hunting, {}},
        // Space resumes a hunt from the background, and is no code letter.
        KeyCase{gs::Inactive, plat::vk::Space, gs::EnterHunt, {}},
        KeyCase{gs::Lodge, plat::vk::Space, gs::Lodge, {}},
        // Every other key goes to the code matcher, F keys included.
        KeyCase{gs::Lodge, 'Q', gs::Lodge, {"MatchKeyCode 81"}},
        KeyCase{gs::Hunting, plat::vk::F1 + 1, gs::Hunting, {"MatchKeyCode 113"}}));

TEST_F(GameFixture, CharactersGoToTheCreditsMatcherOnlyOnTheCredits) {
    StartUpTo(gs::Credits);
    backend->KeyDown('M', false, "m");
    DispatchAll();
    // Starting up again clears the log, so the check below looks at the lodge's key alone.
    StartUpTo(gs::Lodge);
    backend->KeyDown('M', false, "m");
    DispatchAll();
    std::vector<std::string> credits;
    for (const std::string& e : EventLog()) {
        if (e.rfind("MatchCreditsCode", 0) == 0) {
            credits.push_back(e);
        }
    }
    EXPECT_TRUE(credits.empty()); // the lodge's key went to the key matcher only
    StartUpTo(gs::Credits);
    backend->KeyDown('M', false, "m");
    DispatchAll();
    // The key is 'M', code 77, but the text it types is a small m, code 109. The credits matcher
    // gets the typed character, where the key matcher gets the key.
    EXPECT_NE(std::find(EventLog().begin(), EventLog().end(), "MatchCreditsCode 109"),
              EventLog().end());
}

TEST_F(GameFixture, F10ArrivesAsASystemKeyAndTakesAScreenshot) {
    StartUpTo(gs::Lodge);
    backend->KeyDown(plat::vk::F10);
    DispatchAll();
    EXPECT_EQ(std::count(EventLog().begin(), EventLog().end(), "TakeScreenshot"), 1);
    // 121 is the code of F10. Had it come as an ordinary key, the matcher would have logged it.
    EXPECT_EQ(std::count(EventLog().begin(), EventLog().end(), "MatchKeyCode 121"), 0);
}

// Follows a hunt through the loss and return of the focus. The whole log is compared at each
// stage, so an extra call or a changed order fails the test too.
TEST_F(GameFixture, LosingAndRegainingTheActivationReopensTheHunt) {
    StartUpTo(gs::Hunting);
    backend->FocusLost();
    DispatchAll();
    EXPECT_EQ(game().state, gs::Inactive);
    // The state to resume is EnterHunt and not Hunting, because the view was left and has to be
    // entered again.
    EXPECT_EQ(game().resumeState, gs::EnterHunt);
    EXPECT_TRUE(mainWindow().IsIconic());
    EXPECT_EQ(EventLog(), (std::vector<std::string>{"LeaveHuntingView", "EnableSound 0",
                                                    "EnableSound 1", "SuspendDisplay"}));
    EventLog().clear();

    backend->FocusGained();
    DispatchAll();
    EXPECT_FALSE(mainWindow().IsIconic());
    EXPECT_TRUE(mainWindow().IsWindowVisible());
    EXPECT_EQ(game().state, gs::EnterHunt);
    EXPECT_EQ(game().framesEnabled, 1);
    EXPECT_EQ(EventLog(), (std::vector<std::string>{"ResumeDisplay"}));

    // The next step opens the hunting view again.
    EventLog().clear();
    // Regaining the focus only restores the display and the state; entering the view is left to
    // this step.
    game().Step();
    EXPECT_EQ(game().state, gs::Hunting);
    EXPECT_EQ(EventLog(), (std::vector<std::string>{"EnterHuntingView", "CloseLoading"}));
}

// StartUpTo is not called, so no graphics exist yet and the state is set by hand. Unlike a hunt,
// these states must not turn into Inactive, or the start-up would lose its place. The second pass
// reuses the window, so the first has to end with it restored.
TEST_F(GameFixture, LosingTheActivationDuringStartUpKeepsTheState) {
    for (GameState s : {gs::Start, gs::Splash}) {
        SCOPED_TRACE(s);
        game().state = s;
        backend->FocusLost();
        DispatchAll();
        EXPECT_EQ(game().state, s);
        EXPECT_TRUE(mainWindow().IsIconic());
        backend->FocusGained();
        DispatchAll();
        EXPECT_EQ(game().state, s);
        EXPECT_FALSE(mainWindow().IsIconic());
    }
}

TEST_F(GameFixture, TheOpenSetUpDialogHearsOfTheDeactivation) {
    StartUpTo(gs::Lodge);
    // Setting the flag is enough to pose as an open dialog, since the recording session never
    // shows one.
    game().inSetupDialog = 1;
    backend->FocusLost();
    DispatchAll();
    EXPECT_EQ(game().state, gs::Inactive);
    // The lodge is resumed as itself, where a hunt is resumed through its entry state.
    EXPECT_EQ(game().resumeState, gs::Lodge);
    const auto& log = EventLog();
    // Looks for this one line only, as the other calls of a deactivation are not the subject here.
    EXPECT_NE(std::find(log.begin(), log.end(), "ForwardActivationToSetup 0"), log.end());
}

struct NotifyCase {
    GameState from;
    int id;
    int code;
    GameState to;
    std::vector<std::string> calls; // the calls of interest among the log
};

void PrintTo(const NotifyCase& c, std::ostream* os) {
    *os << "state " << c.from << " id " << c.id << " code " << c.code;
}

class Notifications : public GameFixture, public ::testing::WithParamInterface<NotifyCase> {};

// Notify sends directly, so the click has been handled when it returns. The answer is 0 in every
// case, including notifications that the state ignores.
TEST_P(Notifications, ClicksOfTheScreensButtons) {
    const NotifyCase& c = GetParam();
    StartUpTo(c.from);
    EXPECT_EQ(Notify(c.id, c.code), 0);
    EXPECT_EQ(game().state, c.to);
    std::vector<std::string> calls;
    for (const std::string& e : EventLog()) {
        // The events form the outer loop, so the calls keep the order of the log and not that of
        // this list. Matching by prefix keeps the number at the end, as in "RunHuntSetup 1".
        for (const char* interesting : {"RunHuntSetup", "OpenHelpViewer", "PrepareHunter",
                                        "RefreshControlBar", "RestoreSystemColours"}) {
            if (e.rfind(interesting, 0) == 0) {
                calls.push_back(e);
            }
        }
    }
    EXPECT_EQ(calls, c.calls);
}

// The same id can act in one state and be ignored in another: 6 opens the credits from the lodge
// but does nothing on the credits, and 3 works the other way round. Button 30 leads to the map
// because setupResult is 1 by default. The last two cases show that a quit button notification
// other than a click does not quit.
INSTANTIATE_TEST_SUITE_P(
    GTamberGame, Notifications,
    ::testing::Values(NotifyCase{gs::Lodge, 6, plat::notify::Click, gs::Credits, {}},
                      NotifyCase{
                          gs::Lodge, 7, plat::notify::Click, gs::Quit, {"RestoreSystemColours"}},
                      NotifyCase{gs::Lodge,
                                 9,
                                 plat::notify::Click,
                                 gs::Inactive,
                                 {"RestoreSystemColours", "OpenHelpViewer"}},
                      NotifyCase{gs::Lodge,
                                 30,
                                 plat::notify::Click,
                                 gs::Map,
                                 {"RunHuntSetup 1", "PrepareHunter", "RefreshControlBar"}},
                      NotifyCase{gs::Lodge, 34, plat::notify::Click, gs::TrophyRoom, {}},
                      NotifyCase{gs::Lodge, 3, plat::notify::Click, gs::Lodge, {}},
                      NotifyCase{gs::Credits, 3, plat::notify::Click, gs::Lodge, {}},
                      NotifyCase{gs::Credits, 6, plat::notify::Click, gs::Credits, {}},
                      NotifyCase{gs::Map, 7, plat::notify::Click, gs::Map, {}},
                      NotifyCase{gs::Lodge, 7, plat::notify::KillFocus, gs::Lodge, {}},
                      NotifyCase{gs::Lodge, 7, 0, gs::Lodge, {}}));

TEST_F(GameFixture, AnAcceptedHuntSetUpPreparesTheHuntUnderTheLoadingWindow) {
    StartUpTo(gs::Lodge);
    Notify(30, plat::notify::Click);
    std::vector<std::string> calls;
    for (const std::string& e : EventLog()) {
        // EnterMapView is searched for although it is not expected: its absence shows that the
        // click only chooses the map state and does not enter the screen.
        for (const char* step : {"RunHuntSetup", "ShowLoading", "AdvanceLoading", "PrepareHunter",
                                 "CloseLoading", "EnterMapView"}) {
            if (e.rfind(step, 0) == 0) {
                calls.push_back(e);
            }
        }
    }
    // The loading window moves on by one step before and one after the hunter is prepared, and it
    // is closed before the click returns.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"RunHuntSetup 1", "ShowLoading", "AdvanceLoading 1",
                                        "PrepareHunter", "AdvanceLoading 1", "CloseLoading"}));
    EXPECT_EQ(game().loadingShown, 0);
    EXPECT_EQ(game().state, gs::Map);
}

TEST_F(GameFixture, ACancelledHuntSetUpRedrawsTheLodge) {
    StartUpTo(gs::Lodge);
    subsystems->setupResult = 2;
    // Gives a mistaken save something to write. The profile starts out empty in the fixture's
    // temporary folder, so a stored name could come only from this click.
    GHuntSettings::Get().hunterName = "Nobody";
    Notify(30, plat::notify::Click);
    EXPECT_EQ(game().state, gs::Lodge);
    // StartUpTo set this flag to 1; back at 0, it makes the lodge's entry action due again, and
    // that redraws the screen.
    EXPECT_EQ(game().lodgeEntered, 0);
    EXPECT_EQ(game().inSetupDialog, 0);
    // Nothing was saved.
    EXPECT_FALSE(plat::ApplicationProfile().GetRaw("Settings", "Name").has_value());
}

TEST_F(GameFixture, AnAcceptedHuntSetUpSavesTheSettingsAndClearsTheCheatMark) {
    StartUpTo(gs::Lodge);
    GHuntSettings& settings = GHuntSettings::Get();
    settings.hunterName = "Ada";
    settings.chosenWeapon = weapon_id::Bow;
    settings.cheated = 1;
    settings.speciesOverride = 3; // a code typed at the lodge still changes the hunt
    Notify(30, plat::notify::Click);
    EXPECT_EQ(game().state, gs::Map);
    EXPECT_EQ(plat::ApplicationProfile().GetProfileString("Settings", "Name"), "Ada");
    // The bow is stored as 2. The fallback of -1 makes a missing entry differ from the expected
    // value.
    EXPECT_EQ(plat::ApplicationProfile().GetProfileInt("Settings", "Weapon", -1), 2);
    EXPECT_EQ(settings.cheated, 0);
    EXPECT_EQ(settings.speciesOverride, 3);
}

// Two probe windows stand in for the lodge's buttons 30 and 34, so the test can see which of them
// the game tells about a lost focus.
TEST_F(GameFixture, TheLodgeTracksItsFocusedButton) {
    StartUpTo(gs::Lodge);
    ProbeWnd first("first"), second("second");
    const std::string cls = plat::RegisterWindowClass(0, {}, false);
    ASSERT_TRUE(first.CreateEx(0, cls, "b", plat::ws::Child | plat::ws::Visible, {0, 0, 5, 5},
                               &mainWindow(), 30));
    ASSERT_TRUE(second.CreateEx(0, cls, "b", plat::ws::Child | plat::ws::Visible, {5, 5, 9, 9},
                                &mainWindow(), 34));
    // Creating the children may leave messages and log lines behind; both are cleared away before
    // the notifications are tested.
    DispatchAll();
    EventLog().clear();

    EXPECT_EQ(Notify(30, plat::notify::SetFocus, &first), 0);
    EXPECT_EQ(game().focusedControl, &first);
    EXPECT_EQ(Notify(34, plat::notify::SetFocus, &second), 0);
    EXPECT_EQ(game().focusedControl, &second);
    // The first notification has no earlier button to tell, so it logs nothing. The second sends
    // the loss to the first button only; the new one gets no message from the game.
    EXPECT_EQ(EventLog(), (std::vector<std::string>{"first loses focus"}));

    // Moving the mouse over the lodge takes the highlight away, unless the
    // set-up dialog is open.
    game().inSetupDialog = 1;
    mainWindow().SendMessage(plat::msg::MouseMove, 0, plat::MakePointParam(300, 300));
    EXPECT_EQ(game().focusedControl, &second);
    game().inSetupDialog = 0;
    mainWindow().SendMessage(plat::msg::MouseMove, 0, plat::MakePointParam(300, 300));
    EXPECT_EQ(game().focusedControl, nullptr);
    EXPECT_EQ(EventLog(), (std::vector<std::string>{"first loses focus", "second loses focus"}));
    // The game only borrows this pointer. It is cleared again because a failed EXPECT above does
    // not stop the test, and the probes are destroyed before the tear-down.
    game().focusedControl = nullptr;
}

// Quitting takes two stages: the key hides the window and posts the destroy message, and only
// handling that message releases the objects and ends the loop. Hence running is still 1 after the
// first turn.
TEST_F(GameFixture, QuitLeadsToDestroyThenToTheQuitMessageWithCodeZero) {
    StartUpTo(gs::Lodge);
    backend->KeyDown(plat::vk::Escape);
    game().Turn(); // the key: the quit action posts the destroy message
    EXPECT_EQ(game().state, gs::Quit);
    EXPECT_FALSE(mainWindow().IsWindowVisible());
    EXPECT_EQ(game().running, 1);
    // The key's character, then the destroy message: everything is released,
    // quit is posted.
    for (int turn = 0; turn < 5 && game().running; ++turn) {
        // At most five turns, so that a destroy message that never comes fails the next check
        // instead of hanging the test.
        game().Turn();
    }
    EXPECT_EQ(game().running, 0);
    // Released by the destroy message itself, while the game object still exists.
    EXPECT_EQ(game().graphics, nullptr);
    plat::Message m;
    // The game's loop has stopped, so the quit message is still waiting in the queue. The ASSERT
    // guards the reads of m that follow.
    ASSERT_TRUE(plat::PeekMessage(&m));
    EXPECT_EQ(m.message, plat::msg::Quit);
    EXPECT_EQ(m.wParam, 0u);
    const auto& log = EventLog();
    EXPECT_NE(std::find(log.begin(), log.end(), "CloseHelpViewer"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "EnableSound 0"), log.end());
}

TEST_F(GameFixture, ClosingTheWindowQuitsFromAnyState) {
    // Escape has no effect in this state, so the end of Run shows that a close request takes a
    // path of its own.
    StartUpTo(gs::Hunting); // a state that ignores quit requests
    backend->RequestClose();
    EXPECT_EQ(game().Run(), 0);
    EXPECT_EQ(game().state, gs::Quit);
    EXPECT_EQ(game().graphics, nullptr);
}

// The leave name serves twice: as the log line to look for and as the name of the test case.
struct CloseCase {
    GameState from;
    const char* leave;
};

class ClosingInAScreen : public GameFixture, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(ClosingInAScreen, LeavesTheScreenShownBeforeReleasingAnything) {
    StartUpTo(GetParam().from);
    EventLog().clear();
    backend->RequestClose();
    EXPECT_EQ(game().Run(), 0);
    const auto& log = EventLog();
    const auto left = std::find(log.begin(), log.end(), GetParam().leave);
    // This line marks the beginning of the release. The screen has to be left before it, while the
    // objects it may use still exist.
    const auto released = std::find(log.begin(), log.end(), "EmptyBackgroundSprites");
    // Both ASSERTs are needed before the positions are compared, since a line that was not found
    // would count as the end of the log.
    ASSERT_NE(left, log.end());
    ASSERT_NE(released, log.end());
    EXPECT_LT(left - log.begin(), released - log.begin());
}

// GoogleTest accepts only letters, digits and underscores in these names and wants them unique, so
// a new case needs a leave name that fits.
INSTANTIATE_TEST_SUITE_P(GTamberGame, ClosingInAScreen,
                         ::testing::Values(CloseCase{gs::TrophyRoom, "LeaveTrophyRoom"},
                                           CloseCase{gs::TargetRange, "LeaveTargetRange"},
                                           CloseCase{gs::Map, "LeaveMapView"}),
                         [](const auto& info) { return std::string(info.param.leave); });

TEST_F(GameFixture, AltF4QuitsThroughTheDefaultProcessingOfSystemKeys) {
    StartUpTo(gs::Credits); // a state that ignores quit requests
    plat::input::Modifiers alt;
    alt.alt = true;
    // Alt has to be down before F4 is pressed, so that the key arrives as a system key and the
    // default processing turns it into a close.
    backend->SetModifiers(alt);
    backend->KeyDown(plat::vk::F4);
    EXPECT_EQ(game().Run(), 0);
    EXPECT_EQ(game().state, gs::Quit);
    EXPECT_FALSE(mainWindow().IsWindowVisible());
}

TEST_F(GameFixture, PaintIsValidatedAndEraseReportedDone) {
    StartUpTo(gs::Lodge);
    mainWindow().Invalidate();
    // Makes sure there is an area to validate; otherwise the check after the dispatch would pass
    // without a paint.
    ASSERT_TRUE(mainWindow().GetUpdateRect());
    DispatchAll();
    EXPECT_FALSE(mainWindow().GetUpdateRect());
    EXPECT_EQ(mainWindow().SendMessage(plat::msg::EraseBackground), 1);
    EXPECT_EQ(mainWindow().SendMessage(plat::msg::RButtonDown), 0);
    // With a null header the handler has to answer 0 without reading through the pointer, even
    // though 30 is the id of a working button.
    EXPECT_EQ(mainWindow().SendMessage(plat::msg::Notify, 30, 0), 0); // no header
}

} // namespace
} // namespace test
