#include "plat/cursor.h"
#include "plat/input.h"
#include "plat/resources.h"
#include "window_test_support.h"

namespace plat::testing {
namespace {

using ::testing::ElementsAre;

class MouseTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        main = MakeMain();
        dialog = Make("dialog", ws::Child | ws::Visible, {100, 100, 300, 300}, main, 1);
        first = Make("first", ws::Child | ws::Visible, {10, 10, 110, 60}, dialog, 2);
        second = Make("second", ws::Child | ws::Visible, {50, 40, 150, 90}, dialog, 3);
        hidden = Make("hidden", ws::Child, {0, 0, 640, 480}, main, 4);
        popup = Make("popup", ws::Popup, {400, 0, 640, 100}, main, 0, "Other");
        Drain();
        log.clear();
    }
    // The window and client position of each mouse message delivered.
    std::vector<std::string> Deliveries() {
        std::vector<std::string> out;
        Message m;
        while (PeekMessage(&m)) {
            if (m.message >= msg::MouseMove && m.message <= msg::MButtonUp)
                out.push_back(static_cast<Probe*>(m.window)->Name() + ":" + Name(m.message) + "@" +
                              std::to_string(PointParamX(m.lParam)) + "," +
                              std::to_string(PointParamY(m.lParam)));
            DispatchMessage(m);
        }
        return out;
    }
    Probe *main, *dialog, *first, *second, *hidden, *popup;
};

TEST_F(MouseTest, MovesGoToTheTopmostVisibleWindowInItsClientCoordinates) {
    popup->ShowWindow(sw::ShowNA);
    struct Case {
        Point at;
        const char* expected;
    };
    const Case cases[] = {
        {{5, 5}, "main:mousemove@5,5"},           // hidden child covering all is skipped
        {{100, 100}, "dialog:mousemove@0,0"},     // a child's top-left corner
        {{299, 299}, "dialog:mousemove@199,199"}, // right/bottom edges exclusive
        {{300, 300}, "main:mousemove@300,300"},   {{115, 115}, "first:mousemove@5,5"},
        {{160, 150}, "second:mousemove@10,10"}, // later sibling above the earlier
        {{450, 50}, "popup:mousemove@50,50"},   // owned pop-up above its owner
    };
    for (const Case& c : cases) {
        backend->MoveMouse(c.at.x, c.at.y);
        EXPECT_THAT(Deliveries(), ElementsAre(c.expected)) << c.at.x << "," << c.at.y;
    }
    EXPECT_EQ(WindowFromPoint({450, 50}), popup);
    EXPECT_EQ(backend->CursorShape(), StandardArrowCursor()); // the pop-up's class cursor
    backend->MoveMouse(5, 5);
    Deliveries();
    EXPECT_EQ(backend->CursorShape(), Cursor{104});
}

// A window that appears, goes away or is destroyed under a resting pointer
// changes the cursor at once to the class cursor of what is now under it.
TEST_F(MouseTest, TheCursorFollowsWindowsThatComeAndGoUnderAStillPointer) {
    backend->MoveMouse(450, 50);
    Deliveries();
    ASSERT_EQ(backend->CursorShape(), Cursor{104}); // the main window, under the hidden pop-up
    popup->ShowWindow(sw::ShowNA);
    EXPECT_EQ(backend->CursorShape(), StandardArrowCursor());
    popup->ShowWindow(sw::Hide);
    EXPECT_EQ(backend->CursorShape(), Cursor{104});
    popup->ShowWindow(sw::ShowNA);
    popup->DestroyWindow();
    EXPECT_EQ(backend->CursorShape(), Cursor{104});
    main->ShowWindow(sw::Hide); // nothing of the program under it: the arrow
    EXPECT_EQ(backend->CursorShape(), Cursor{});
    EXPECT_TRUE(Deliveries().empty()) << "no mouse message was made up";
}

TEST_F(MouseTest, PendingMovesAreCoalescedButNotAcrossButtons) {
    backend->MoveMouse(10, 10);
    backend->MoveMouse(20, 20);
    backend->MoveMouse(115, 115);
    backend->PressMouse(input::MouseButton::Left);
    backend->MoveMouse(300, 300);
    backend->MoveMouse(301, 301);
    backend->ReleaseMouse(input::MouseButton::Left);
    EXPECT_THAT(Deliveries(), ElementsAre("first:mousemove@5,5", "first:lbuttondown@5,5",
                                          "main:mousemove@301,301", "main:lbuttonup@301,301"));
}

TEST_F(MouseTest, ReleasingElsewhereGivesThePressedWindowNoButtonUp) {
    backend->MoveMouse(115, 115);
    backend->PressMouse(input::MouseButton::Left);
    backend->MoveMouse(500, 400);
    backend->ReleaseMouse(input::MouseButton::Left);
    Deliveries();
    EXPECT_THAT(Trace({msg::LButtonDown, msg::LButtonUp}),
                ElementsAre("first:lbuttondown", "main:lbuttonup"));
    // The held-button flag travels with moves.
    for (const Logged& l : log)
        if (l.message == msg::MouseMove && l.window == "main") {
            EXPECT_EQ(l.wParam & mk::LButton, mk::LButton);
        }
}

TEST_F(MouseTest, WarpingMovesOnlyOnChangeAndStaysInsideTheClip) {
    backend->MoveMouse(320, 210);
    Deliveries();
    // Aiming: every move warps back to (320,210); the warp to where the cursor
    // already is produces nothing, so the handler does not loop.
    int moves = 0;
    main->handler = [&](std::uint32_t m, WParam, LParam) -> std::optional<LResult> {
        if (m == msg::MouseMove) {
            ++moves;
            SetCursorPos(320, 210);
        }
        return std::nullopt;
    };
    EXPECT_TRUE(SetCursorPos(320, 210));
    EXPECT_EQ(Drain(), 0);
    backend->MoveMouse(330, 215);
    Drain();
    EXPECT_EQ(moves, 2); // the user's move, then the move the warp made
    EXPECT_EQ(backend->Warps().back(), (Point{320, 210}));
    main->handler = nullptr;

    const Rect viewport{0, 0, 640, 407};
    ClipCursor(&viewport);
    EXPECT_EQ(GetClipCursor(), viewport);
    SetCursorPos(700, 500);
    Point p;
    ASSERT_TRUE(GetCursorPos(&p));
    EXPECT_EQ(p, (Point{639, 406}));
    backend->MoveMouse(-20, 450);
    Drain();
    ASSERT_TRUE(GetCursorPos(&p));
    EXPECT_EQ(p, (Point{0, 406}));

    // Clipping to a rectangle the cursor is outside of moves it in at once.
    const Rect map{38, 37, 394, 393};
    ClipCursor(&map);
    ASSERT_TRUE(GetCursorPos(&p));
    EXPECT_EQ(p, (Point{38, 392}));
    ClipCursor(nullptr);
    EXPECT_FALSE(GetClipCursor().has_value());
    SetCursorPos(639, 0);
    ASSERT_TRUE(GetCursorPos(&p));
    EXPECT_EQ(p, (Point{639, 0}));
}

TEST_F(MouseTest, ShowCountDecidesVisibility) {
    EXPECT_EQ(ShowCursor(false), -1);
    EXPECT_FALSE(backend->CursorVisible());
    EXPECT_EQ(ShowCursor(false), -2);
    EXPECT_EQ(ShowCursor(true), -1);
    EXPECT_FALSE(backend->CursorVisible());
    EXPECT_EQ(ShowCursor(true), 0);
    EXPECT_TRUE(backend->CursorVisible());
    EXPECT_EQ(ShowCursor(true), 1);
    EXPECT_TRUE(backend->CursorVisible());
}

TEST_F(MouseTest, CursorPositionCanFailToBeRead) {
    Point p{-5, -5};
    backend->SetCursorReadable(false);
    EXPECT_FALSE(GetCursorPos(&p));
    EXPECT_EQ(p, (Point{-5, -5}));
    backend->SetCursorReadable(true);
    EXPECT_TRUE(GetCursorPos(&p));
    EXPECT_FALSE(GetCursorPos(nullptr));
}

TEST_F(MouseTest, CursorResourcesAreLoadedOnlyWhenRegistered) {
    EXPECT_FALSE(LoadCursor(104));
    static const std::uint8_t bytes[] = {0};
    const ResourceEntry entry{ResourceKind::Cursor, 104, bytes, sizeof bytes};
    RegisterResources({&entry, 1});
    EXPECT_EQ(LoadCursor(104), Cursor{104});
    ClearResources();
}

} // namespace
} // namespace plat::testing
