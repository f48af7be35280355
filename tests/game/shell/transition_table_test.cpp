// The transition table, row by row: from a state, a request leads to a state,
// changes some of the game's flags and has side effects on the subsystems,
// the window system and the objects the game owns.

#include "plat/message_loop.h"
#include "tests/game/shell/game_fixture.h"

#include <set>

namespace test {
namespace {

namespace gs = game_state;

// Each row of the table is one test: the game is put into a state, SetState gets one request, and
// the new state, the changed flags and the side effects are compared with the row. A refused
// request is a row whose state stays as it was, with no flags and no effects. The flags are found
// by filling them with a marker value beforehand, the effects by fakes and small windows that log
// what happens to them. A new transition needs only a row, but a new flag must also be added to
// kFlags or its changes go unseen.
struct TransitionRow {
    GameState from;
    GameState request;
    // Differs from the request when it is refused or led elsewhere: a hunt asked for in area 5
    // becomes the target range, and Hunting asked for from Inactive becomes EnterHunt.
    GameState to;
    // The flags that changed, as "name=value" in the order below; "cheats
    // reset" at the end when the typed codes' switches were cleared.
    std::string flags;
    // Everything logged, then "main window hidden" and "destroy posted" when
    // the quit action ran.
    std::vector<std::string> effects;
    // Stands last with a default so that most rows can leave it out. The target range row passes
    // 5, which changes both the new state and the scene loaded.
    int area = 3;
};

// The test library finds this function by its name and argument type, so it has to stay in the
// namespace of TransitionRow. Without it a failing row would be printed as raw bytes.
void PrintTo(const TransitionRow& row, std::ostream* os) {
    *os << row.from << " requests " << row.request;
}

// Every flag starts at 2, a value no transition writes, so each write shows.
struct Flag {
    const char* name;
    // A member pointer, so one loop can set and read all the flags. Each watched member must be a
    // 32-bit integer for this.
    std::int32_t GTamberGame::*field;
};
// Mostly switches written as 0 or 1, but resumeState takes the number of the state that was left:
// 4 for the lodge, 11 for a hunt. These numbers must not be 2 either, or the write would not show.
const Flag kFlags[] = {
    {"startEntered", &GTamberGame::startEntered},
    {"splashEntered", &GTamberGame::splashEntered},
    {"lodgeEntered", &GTamberGame::lodgeEntered},
    {"trophyRoomEntered", &GTamberGame::trophyRoomEntered},
    {"creditsEntered", &GTamberGame::creditsEntered},
    {"mapEntered", &GTamberGame::mapEntered},
    {"targetRangeEntered", &GTamberGame::targetRangeEntered},
    {"huntViewOpened", &GTamberGame::huntViewOpened},
    {"framesEnabled", &GTamberGame::framesEnabled},
    {"edgeScrollOn", &GTamberGame::edgeScrollOn},
    {"ambientLoopOn", &GTamberGame::ambientLoopOn},
    {"loadingShown", &GTamberGame::loadingShown},
    {"resumeState", &GTamberGame::resumeState},
};

// The picture goes first, then each of the five buttons is reset and hidden in the order they were
// made. The button of the credits screen is not one of them.
const std::vector<std::string> kLodgeLeaves = {
    "delete lodgeSurface",
    "delete lodgeImage",
    "huntButton state 0",
    "huntButton hidden",
    "creditsSignButton state 0",
    "creditsSignButton hidden",
    "trophyButton state 0",
    "trophyButton hidden",
    "helpButton state 0",
    "helpButton hidden",
    "quitButton state 0",
    "quitButton hidden",
    // once as the focus moves to the main window, once more from the main
    // window's own focus handling in the lodge
    "holder loses focus",
    "holder loses focus",
};
// Sound goes off and straight on again: this stops what is playing and leaves sound enabled for
// the next state.
const std::vector<std::string> kHuntingLeaves = {"LeaveHuntingView", "EnableSound 0",
                                                 "EnableSound 1"};
// The same silence as after a hunt, only the view that is left differs.
const std::vector<std::string> kRangeLeaves = {"LeaveTargetRange", "EnableSound 0",
                                               "EnableSound 1"};
// The three sounds are unloaded before the room is left, also when the game only becomes inactive.
const std::vector<std::string> kTrophyLeaves = {"UnloadSound 215", "UnloadSound 216",
                                                "UnloadSound 217", "LeaveTrophyRoom"};
// Hiding the main window takes the focus from the window inside it.
const std::vector<std::string> kQuitAction = {"RestoreSystemColours", "holder loses focus",
                                              "main window hidden", "destroy posted"};

// The first list is taken by value, so the append works on a copy and the shared lists above stay
// as they are.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The shared lists must stay above this table, because globals in one file are built in the order
// they are defined and the rows copy them. The effects are in the order they happen: first what
// the old state does on leaving, then what the new one needs. Quitting from the lodge spells out
// its effects instead of using kQuitAction, since leaving the lodge has already taken the focus
// from the holder and hiding the window cannot take it again.
const TransitionRow kRows[] = {
    // Start and splash move on; nothing else is accepted.
    {gs::Start, gs::Splash, gs::Splash, "startEntered=0", {}},
    {gs::Start, gs::Quit, gs::Start, "", {}},
    {gs::Start, gs::Inactive, gs::Start, "", {}},
    {gs::Splash, gs::Initialise, gs::Initialise, "splashEntered=0", {"delete splashImage"}},
    {gs::Splash, gs::Lodge, gs::Splash, "", {}},
    {gs::Initialise, gs::Quit, gs::Quit, "", kQuitAction},
    {gs::Initialise, gs::Lodge, gs::Initialise, "", {}},

    // Leaving the lodge: its picture goes, its buttons hide, the main window takes the focus.
    {gs::Lodge, gs::TrophyRoom, gs::TrophyRoom, "lodgeEntered=0 trophyRoomEntered=0", kLodgeLeaves},
    {gs::Lodge, gs::Credits, gs::Credits, "lodgeEntered=0 creditsEntered=0", kLodgeLeaves},
    {gs::Lodge, gs::Map, gs::Map, "lodgeEntered=0 mapEntered=0", kLodgeLeaves},
    {gs::Lodge, gs::Quit, gs::Quit, "lodgeEntered=0",
     kLodgeLeaves + std::vector<std::string>{"FillScreens 0", "RestoreSystemColours",
                                             "main window hidden", "destroy posted"}},
    {gs::Lodge, gs::Inactive, gs::Inactive, "lodgeEntered=0 resumeState=4", kLodgeLeaves},
    {gs::Lodge, gs::Hunting, gs::Lodge, "", {}},

    {gs::TrophyRoom, gs::Lodge, gs::Lodge, "lodgeEntered=0 trophyRoomEntered=0 cheats reset",
     kTrophyLeaves + std::vector<std::string>{"holder loses focus"}},
    {gs::TrophyRoom, gs::Inactive, gs::Inactive, "trophyRoomEntered=0 resumeState=5",
     kTrophyLeaves},
    {gs::TrophyRoom, gs::Quit, gs::TrophyRoom, "", {}},

    // Credits back to the lodge keeps the typed codes.
    {gs::Credits,
     gs::Lodge,
     gs::Lodge,
     "lodgeEntered=0 creditsEntered=0",
     {"credits button loses focus", "holder loses focus", "delete creditsImage",
      "delete creditsSurface"}},
    {gs::Credits, gs::Inactive, gs::Inactive, "creditsEntered=0 resumeState=6", {}},
    {gs::Credits, gs::Quit, gs::Credits, "", {}},

    {gs::Map,
     gs::Lodge,
     gs::Lodge,
     "lodgeEntered=0 mapEntered=0 cheats reset",
     {"LeaveMapView", "FillScreens 0", "holder loses focus"}},
    {gs::Map,
     gs::EnterHunt,
     gs::EnterHunt,
     "mapEntered=0 loadingShown=1",
     {"LeaveMapView", "FillScreens 0", "ShowLoading", "AdvanceLoading 1", "LoadScene 3",
      "AdvanceLoading 1", "PauseHuntingClock"}},
    {gs::Map,
     gs::EnterHunt,
     gs::TargetRange,
     "mapEntered=0 targetRangeEntered=0 framesEnabled=1 edgeScrollOn=1 loadingShown=1",
     {"LeaveMapView", "FillScreens 0", "ShowLoading", "AdvanceLoading 1", "LoadScene 5",
      "AdvanceLoading 1"},
     5},
    {gs::Map,
     gs::Inactive,
     gs::Inactive,
     "mapEntered=0 framesEnabled=0 resumeState=7",
     {"LeaveMapView"}},
    {gs::Map, gs::Quit, gs::Map, "", {}},

    // Leaving a hunt stops its sounds and frames.
    {gs::Hunting, gs::Lodge, gs::Lodge,
     "lodgeEntered=0 huntViewOpened=0 framesEnabled=0 edgeScrollOn=0 ambientLoopOn=0 cheats reset",
     kHuntingLeaves + std::vector<std::string>{"FillScreens 0", "holder loses focus"}},
    {gs::Hunting, gs::TrophyRoom, gs::TrophyRoom,
     "trophyRoomEntered=0 huntViewOpened=0 framesEnabled=0 edgeScrollOn=0 ambientLoopOn=0",
     kHuntingLeaves},
    {gs::Hunting, gs::Map, gs::Map,
     "mapEntered=0 huntViewOpened=0 framesEnabled=0 edgeScrollOn=0 ambientLoopOn=0",
     kHuntingLeaves + std::vector<std::string>{"FillScreens 0"}},
    {gs::Hunting, gs::Inactive, gs::Inactive,
     "huntViewOpened=0 framesEnabled=0 edgeScrollOn=0 ambientLoopOn=0 resumeState=11",
     kHuntingLeaves},
    {gs::Hunting, gs::Quit, gs::Hunting, "", {}},

    {gs::TargetRange, gs::Map, gs::Map,
     "mapEntered=0 targetRangeEntered=0 huntViewOpened=0 framesEnabled=0 edgeScrollOn=0 "
     "ambientLoopOn=0",
     kRangeLeaves},
    {gs::TargetRange, gs::Inactive, gs::Inactive,
     "targetRangeEntered=0 framesEnabled=0 edgeScrollOn=0 ambientLoopOn=0 resumeState=10",
     kRangeLeaves},
    {gs::TargetRange, gs::Lodge, gs::Lodge,
     "lodgeEntered=0 targetRangeEntered=0 framesEnabled=0 edgeScrollOn=0 ambientLoopOn=0 "
     "cheats reset",
     kRangeLeaves + std::vector<std::string>{"FillScreens 0", "holder loses focus"}},
    {gs::TargetRange, gs::Quit, gs::TargetRange, "", {}},

    {gs::EnterHunt,
     gs::Lodge,
     gs::Lodge,
     "lodgeEntered=0 huntViewOpened=0 cheats reset",
     {"FillScreens 0", "holder loses focus"}},
    {gs::EnterHunt,
     gs::Hunting,
     gs::Hunting,
     "huntViewOpened=0 framesEnabled=1 edgeScrollOn=1",
     {}},
    {gs::EnterHunt, gs::Quit, gs::Quit, "huntViewOpened=0",
     std::vector<std::string>{"FillScreens 0"} + kQuitAction},
    {gs::EnterHunt, gs::Inactive, gs::EnterHunt, "", {}},

    // Coming back: the state's entry actions run again; a hunt reopens its view.
    {gs::Inactive, gs::Lodge, gs::Lodge, "lodgeEntered=0", {}},
    {gs::Inactive, gs::TrophyRoom, gs::TrophyRoom, "trophyRoomEntered=0", {}},
    {gs::Inactive, gs::Credits, gs::Credits, "creditsEntered=0", {}},
    {gs::Inactive, gs::Map, gs::Map, "mapEntered=0", {}},
    {gs::Inactive,
     gs::Hunting,
     gs::EnterHunt,
     "huntViewOpened=0 framesEnabled=1 edgeScrollOn=1",
     {}},
    {gs::Inactive,
     gs::EnterHunt,
     gs::EnterHunt,
     "huntViewOpened=0 framesEnabled=1 edgeScrollOn=1",
     {}},
    {gs::Inactive,
     gs::TargetRange,
     gs::TargetRange,
     "targetRangeEntered=0 framesEnabled=1 edgeScrollOn=1",
     {}},
    {gs::Inactive, gs::Quit, gs::Inactive, "", {}},
    {gs::Inactive, gs::Start, gs::Inactive, "", {}},
};

class TransitionTable : public GameFixture, public ::testing::WithParamInterface<TransitionRow> {};

// All objects and windows are put in place for every row, whatever its state, so a transition that
// touches something outside its own part shows up as an extra effect.
TEST_P(TransitionTable, Row) {
    const TransitionRow& row = GetParam();
    StartUpTo(row.from);
    GTamberGame& g = game();
    for (const Flag& f : kFlags) {
        // Done after StartUpTo, which sets flags of its own.
        g.*f.field = 2;
    }
    g.area = row.area;
    // Fakes that log their deletion. Leaving the splash must delete only splashImage, and leaving
    // the credits must keep creditsButton.
    PutFake(g.splashImage, "splashImage");
    PutFake(g.lodgeImage, "lodgeImage");
    PutFake(g.lodgeSurface, "lodgeSurface");
    PutFake(g.creditsImage, "creditsImage");
    PutFake(g.creditsSurface, "creditsSurface");
    PutFake(g.creditsButton, "creditsButton");
    // A child of the main window that holds the focus, so any transition that moves the focus away
    // leaves a line in the log.
    ProbeWnd holder("holder");
    ASSERT_TRUE(holder.CreateEx(0, plat::RegisterWindowClass(0, {}, false), "holder",
                                plat::ws::Child | plat::ws::Visible, {0, 0, 10, 10}, &mainWindow(),
                                77));
    ProbeWnd creditsButtonWindow("credits button");
    ASSERT_TRUE(creditsButtonWindow.CreateEx(0, plat::RegisterWindowClass(0, {}, false), "button",
                                             plat::ws::Child | plat::ws::Visible, {0, 0, 10, 10},
                                             &mainWindow(), 3));
    // Lent to the fake subsystems for this test only; the row from Credits to Lodge expects this
    // window to log a focus loss before the holder does.
    subsystems->creditsButtonWindow = &creditsButtonWindow;
    holder.SetFocus();
    GHuntSettings& settings = GHuntSettings::Get();
    // All four typed-code settings are moved away from their cleared values, so that a reset can
    // be told from settings left alone.
    settings.cheated = settings.doubleAnimals = settings.largestAnimals = 1;
    settings.speciesOverride = 2;
    // Everything up to here was set-up, including the focus change, and must not count as an
    // effect.
    EventLog().clear();

    // The result is 1 for a refused request too, so only the state below tells whether it was
    // accepted.
    EXPECT_EQ(g.SetState(row.request), 1);

    EXPECT_EQ(g.state, row.to);
    std::string flags;
    for (const Flag& f : kFlags) {
        if (g.*f.field != 2) {
            flags +=
                (flags.empty() ? "" : " ") + std::string(f.name) + "=" + std::to_string(g.*f.field);
        }
    }
    // Counts as a reset only if all four are cleared. A partial one adds nothing here, and a row
    // that expects the reset then fails.
    if (settings.speciesOverride == -1 && settings.cheated == 0 && settings.doubleAnimals == 0 &&
        settings.largestAnimals == 0) {
        flags += flags.empty() ? "cheats reset" : " cheats reset";
    }
    // The flags in the row are written in any order: compare them as sets.
    auto words = [](const std::string& s) {
        // A multiset, so a flag written twice in a row does not pass as one.
        std::multiset<std::string> out;
        std::string w;
        // The added space ends the last word, which would otherwise never be stored.
        for (char c : s + " ") {
            if (c == ' ') {
                // "cheats reset" is one entry made of two words: "reset" is dropped and "cheats"
                // stands for both. "lodgeEntered=0 cheats reset" thus gives two entries, not
                // three.
                if (!w.empty() && w != "reset") {
                    out.insert(w == "cheats" ? "cheats reset" : w);
                }
                w.clear();
            } else {
                w += c;
            }
        }
        return out;
    };
    EXPECT_EQ(words(flags), words(row.flags)) << "flags: " << flags;

    // A copy, as the two lines added below are not part of the log. They are found out afterwards,
    // so they stand at the end whenever they really happened.
    std::vector<std::string> effects = EventLog();
    if (!mainWindow().IsWindowVisible()) {
        effects.push_back("main window hidden");
    }
    // Posted messages come first, before any paint.
    plat::Message m;
    // Looks at one waiting message only. With an empty queue the first test fails and m is not
    // read.
    if (plat::PeekMessage(&m) && m.window == &mainWindow() && m.message == plat::msg::Destroy) {
        effects.push_back("destroy posted");
    }
    EXPECT_EQ(effects, row.effects);
    // The window is local to this test, so the pointer is taken back before it goes.
    subsystems->creditsButtonWindow = nullptr;
}

INSTANTIATE_TEST_SUITE_P(GTamberGame, TransitionTable, ::testing::ValuesIn(kRows));

} // namespace
} // namespace test
