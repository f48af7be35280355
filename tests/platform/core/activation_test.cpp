/*
 * Drives a main window, two popups it owns and a button child through showing, hiding, destroying
 * and real focus changes, and checks which window is active, which has the focus and what messages
 * that produced. Events enter either through direct window calls or through the backend, whose
 * events take effect when the queue is drained. The probes write the messages they receive to one
 * shared log, so a test clears the log just before the step it wants to look at. The order of
 * entries in the log is part of what is checked.
 */
#include "plat/backend.h"
#include "plat/keys.h"
#include "window_test_support.h"

namespace plat::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Sets up the window tree the tests share. The popups are created without the visible style, so
// they start hidden and a test shows them when needed, while the button is visible from the start.
// Creation messages are drained and dropped, so each test begins with an empty log.
class ActivationTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        main = MakeMain();
        map = Make("map", ws::Popup, {0, 0, 640, 480}, main);
        hunt = Make("hunt", ws::Popup, {0, 0, 640, 480}, main);
        button = Make("button", ws::Child | ws::Visible, {0, 0, 50, 50}, main, 6);
        Drain();
        log.clear();
    }
    // Reduces the log to focus messages, written as "receiver:message(other window)". The other
    // window comes from wParam; when there is none, as on losing the focus to another program, it
    // reads "none". The cast to Probe holds only while the windows involved are probes.
    std::vector<std::string> FocusTrace() const {
        std::vector<std::string> out;
        for (const Logged& l : log) {
            if (l.message != msg::SetFocus && l.message != msg::KillFocus)
                continue;
            const auto* other = static_cast<Probe*>(WindowFromParam(l.wParam));
            out.push_back(l.window + ":" + Name(l.message) + "(" +
                          (other ? other->Name() : std::string("none")) + ")");
        }
        return out;
    }
    Probe* main = nullptr;
    Probe* map = nullptr;
    Probe* hunt = nullptr;
    Probe* button = nullptr;
};

TEST_F(ActivationTest, FirstShownWindowMakesTheProgramActiveWithFocus) {
    EXPECT_TRUE(IsApplicationActive());
    EXPECT_EQ(GetActiveWindow(), main);
    EXPECT_EQ(GetFocus(), main);
}

TEST_F(ActivationTest, SetFocusSendsKillThenSetNamingEachOther) {
    button->SetFocus();
    main->SetFocus();
    // The loser hears first and is told who gains, then the gainer is told who lost.
    EXPECT_THAT(FocusTrace(), ElementsAre("main:killfocus(button)", "button:setfocus(main)",
                                          "button:killfocus(main)", "main:setfocus(button)"));
    log.clear();
    EXPECT_EQ(main->SetFocus(), main); // no change, no messages
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(ActivationTest, ShowMessageOnlyOnRealVisibilityChanges) {
    // The steps build on each other, starting from a hidden popup, so their order matters. The
    // flag says whether the step changes visibility: the second Show finds the window visible
    // already and must send nothing.
    const std::vector<std::pair<int, bool>> steps = {
        {sw::Show, true},  {sw::Show, false},      {sw::ShowNormal, false}, {sw::Hide, true},
        {sw::Hide, false}, {sw::ShowNormal, true}, {sw::Hide, true},        {sw::ShowNA, true},
    };
    for (auto [command, sends] : steps) {
        log.clear();
        // Must be read before the call, since ShowWindow returns the visibility from before it.
        const bool wasVisible = map->IsWindowVisible();
        EXPECT_EQ(map->ShowWindow(command), wasVisible);
        EXPECT_EQ(Trace({msg::ShowWindow}).size(), sends ? 1u : 0u) << "command " << command;
    }
}

TEST_F(ActivationTest, ShowingAPopupActivatesItAndHidingGivesTheOwnerBack) {
    button->SetFocus();
    log.clear();
    map->ShowWindow(sw::Show);
    EXPECT_EQ(GetActiveWindow(), map);
    EXPECT_EQ(GetFocus(), map);
    EXPECT_THAT(FocusTrace(), ElementsAre("button:killfocus(map)", "map:setfocus(button)"));
    EXPECT_THAT(Trace({msg::Activate}), ElementsAre("main:activate", "map:activate"));

    // Keys now go to the map view without it ever asking for the focus.
    backend->PressKey(vk::Return);
    log.clear();
    DrainInput();
    EXPECT_THAT(Trace({msg::KeyDown}), ElementsAre("map:keydown"));

    log.clear();
    // The focus comes back to the owner itself, not to the button that had it before the popup was
    // shown.
    map->ShowWindow(sw::Hide);
    EXPECT_EQ(GetActiveWindow(), main);
    EXPECT_EQ(GetFocus(), main);
    EXPECT_THAT(FocusTrace(), ElementsAre("map:killfocus(main)", "main:setfocus(map)"));
}

TEST_F(ActivationTest, FocusIntoAnotherTopLevelWindowActivatesIt) {
    map->ShowWindow(sw::ShowNA); // shown without activation
    Probe* bar = Make("bar", ws::Child | ws::Visible, {0, 400, 640, 480}, map, 1);
    EXPECT_EQ(GetActiveWindow(), main);
    log.clear();
    // Only the child is asked to take the focus; the popup containing it becomes active as a
    // result, and the activation pair goes to the two top-level windows rather than to the child.
    bar->SetFocus();
    EXPECT_EQ(GetActiveWindow(), map);
    EXPECT_THAT(Trace({msg::Activate}), ElementsAre("main:activate", "map:activate"));
    EXPECT_THAT(FocusTrace(), ElementsAre("main:killfocus(bar)", "bar:setfocus(main)"));
}

TEST_F(ActivationTest, DestroyingTheActivePopupActivatesItsOwner) {
    map->ShowWindow(sw::Show);
    map->DestroyWindow();
    EXPECT_EQ(GetActiveWindow(), main);
    EXPECT_EQ(GetFocus(), main);
    // What it covered is repainted.
    EXPECT_TRUE(main->GetUpdateRect());
}

TEST_F(ActivationTest, HidingAFocusedChildGivesTheFocusToItsParent) {
    button->SetFocus();
    button->ShowWindow(sw::Hide);
    EXPECT_EQ(GetFocus(), main);
}

TEST_F(ActivationTest, FocusLossAndGainSendActivateAppToEveryTopLevelWindowHiddenOnesToo) {
    std::vector<bool> heard;
    AddActivationListener([&](bool active) { heard.push_back(active); });
    hunt->ShowWindow(sw::Show);
    log.clear();
    backend->FocusLost();
    Drain();
    EXPECT_FALSE(IsApplicationActive());
    EXPECT_EQ(GetFocus(), nullptr);
    // The still hidden map is in the list and the button, a child, is not. A wParam of zero marks
    // the loss.
    EXPECT_THAT(Trace({msg::ActivateApp}),
                ElementsAre("main:activateapp", "map:activateapp", "hunt:activateapp"));
    for (const Logged& l : log)
        if (l.message == msg::ActivateApp) {
            EXPECT_EQ(l.wParam, 0u);
        }
    EXPECT_THAT(FocusTrace(), ElementsAre("hunt:killfocus(none)"));

    // Keys while inactive are dropped.
    backend->PressKey('A');
    log.clear();
    Drain();
    EXPECT_THAT(Trace({msg::KeyDown, msg::KeyUp}), IsEmpty());

    backend->FocusGained();
    Drain();
    EXPECT_TRUE(IsApplicationActive());
    // The popup that had the focus before the loss gets it back, not the main window.
    EXPECT_EQ(GetFocus(), hunt);
    EXPECT_EQ(GetActiveWindow(), hunt);
    EXPECT_THAT(heard, ElementsAre(false, true));
    // A repeated gain must not reach the listener, whose count stays at two: one loss and one
    // return.
    backend->FocusGained(); // no change: nothing more
    Drain();
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(ActivationTest, MinimisingTheMainWindowHidesItsPopupsAndDeactivates) {
    hunt->ShowWindow(sw::Show);
    log.clear();
    // What the game does on deactivation: minimise from inside the handler.
    main->handler = [&](std::uint32_t m, WParam w, LParam) -> std::optional<LResult> {
        if (m == msg::ActivateApp && w == 0)
            main->ShowWindow(sw::Minimize);
        if (m == msg::ActivateApp && w == 1)
            main->ShowWindow(sw::ShowNormal);
        return std::nullopt;
    };
    backend->FocusLost();
    Drain();
    EXPECT_TRUE(main->IsIconic());
    EXPECT_EQ(backend->WindowState(), RealWindowState::Minimized);
    EXPECT_FALSE(hunt->IsWindowVisible());
    EXPECT_EQ(Trace({msg::ActivateApp}).size(), 3u); // once each, not again for minimising

    log.clear();
    // The restore is reported before the focus, and the handler then asks for ShowNormal as well.
    // The popup hidden by the minimise has to reappear without being shown by the test.
    backend->UserMinimize(false);
    backend->FocusGained();
    Drain();
    EXPECT_FALSE(main->IsIconic());
    EXPECT_TRUE(hunt->IsWindowVisible());
    EXPECT_TRUE(IsApplicationActive());
    EXPECT_EQ(backend->WindowState(), RealWindowState::Normal);
    EXPECT_EQ(Trace({msg::ActivateApp}).size(), 3u);
}

TEST_F(ActivationTest, TheProgramMinimisingItselfIsInactiveUntilRestored) {
    // No backend event is involved here: the ShowWindow call alone makes the program inactive, and
    // the next one makes it active again.
    main->ShowWindow(sw::Minimize);
    EXPECT_FALSE(IsApplicationActive());
    log.clear();
    main->ShowWindow(sw::ShowNormal);
    EXPECT_TRUE(IsApplicationActive());
    EXPECT_EQ(GetFocus(), main);
    EXPECT_THAT(Trace({msg::ActivateApp}),
                ElementsAre("main:activateapp", "map:activateapp", "hunt:activateapp"));
}

TEST_F(ActivationTest, FocusSetWhileInactiveIsGivenOnReturn) {
    backend->FocusLost();
    Drain();
    log.clear();
    // The request is remembered but not carried out: there is no focus window and no message until
    // the program is active again.
    button->SetFocus();
    EXPECT_EQ(GetFocus(), nullptr);
    EXPECT_THAT(FocusTrace(), IsEmpty());
    backend->FocusGained();
    Drain();
    EXPECT_EQ(GetFocus(), button);
}

TEST_F(ActivationTest, CloseRequestClosesTheMainWindowWhichDestroysIt) {
    backend->RequestClose();
    Drain();
    // Owned popups go before their owner, though both are hidden here, and the child goes after
    // its parent has been told.
    EXPECT_THAT(
        Trace({msg::Close, msg::Destroy}),
        ElementsAre("main:close", "map:destroy", "hunt:destroy", "main:destroy", "button:destroy"));
    EXPECT_FALSE(IsWindow(main));
}

} // namespace
} // namespace plat::testing
