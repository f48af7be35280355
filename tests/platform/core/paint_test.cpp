/*
 * Checks how update regions grow and shrink and when they turn into erase and paint messages.
 * Showing, hiding, moving or invalidating a window marks areas, and PeekMessage hands out a paint
 * for a marked window once nothing else is waiting. UpdateWindow and RedrawWindow with UpdateNow
 * send it at once instead. A region stays until it is validated, by the default handling or by
 * ValidateRect, so the tests drain or validate between steps to start from a known state.
 */
#include "window_test_support.h"

namespace plat::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The dialog starts hidden with a visible edit inside it, so neither has been painted when a test
// begins and each test picks the moment they appear.
class PaintTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        main = MakeMain();
        dialog = Make("dialog", ws::Child, {100, 100, 300, 300}, main, 1);
        edit = Make("edit", ws::Child | ws::Visible, {10, 10, 110, 30}, dialog, 500);
        Drain();
        log.clear();
    }
    Probe* main = nullptr;
    Probe* dialog = nullptr;
    Probe* edit = nullptr;
};

TEST_F(PaintTest, ShowingPaintsParentBeforeChildrenAfterOtherMessages) {
    dialog->ShowWindow(sw::Show);
    // Posted after the window is shown but delivered first, as main:1024, because paints wait for
    // other messages.
    main->PostMessage(msg::User);
    Message m;
    std::vector<std::string> order;
    while (PeekMessage(&m)) {
        order.push_back(static_cast<Probe*>(m.window)->Name() + ":" + Name(m.message));
        DispatchMessage(m);
    }
    EXPECT_THAT(order, ElementsAre("main:1024", "dialog:paint", "edit:paint"));
    // The default paint handling erased (the class brush) and validated.
    EXPECT_THAT(Trace({msg::EraseBackground}), ElementsAre("dialog:erase", "edit:erase"));
    EXPECT_FALSE(dialog->GetUpdateRect());
}

TEST_F(PaintTest, HidingOrMovingRepaintsOnlyWhatWasUncoveredBelow) {
    dialog->ShowWindow(sw::Show);
    Drain();
    dialog->ShowWindow(sw::Hide);
    Rect r;
    ASSERT_TRUE(main->GetUpdateRect(&r));
    EXPECT_EQ(r, (Rect{100, 100, 300, 300}));
    EXPECT_FALSE(edit->GetUpdateRect()); // hidden with its parent
    Drain();

    dialog->ShowWindow(sw::Show);
    Drain();
    dialog->MoveWindow(150, 100, 200, 200, true);
    ASSERT_TRUE(main->GetUpdateRect(&r));
    // The dialog now starts at x = 150, so only the strip from 100 to 150 is really uncovered, but
    // its whole former rectangle is marked.
    EXPECT_EQ(r, (Rect{100, 100, 300, 300})); // the old place (a bounding rectangle)
    EXPECT_TRUE(dialog->GetUpdateRect());
    Drain();
    // Moving without repaint changes only the rectangle.
    dialog->MoveWindow(0, 0, 200, 200, false);
    EXPECT_FALSE(main->GetUpdateRect());
    EXPECT_FALSE(dialog->GetUpdateRect());
}

TEST_F(PaintTest, InvalidatingAParentInvalidatesTheChildrenBelowTheArea) {
    dialog->ShowWindow(sw::Show);
    Drain();
    Rect inside{0, 0, 50, 50};
    dialog->InvalidateRect(&inside, false);
    Rect r;
    ASSERT_TRUE(edit->GetUpdateRect(&r));
    // The edit lies at {10, 10, 110, 30} in the dialog. Its overlap with the area is {10, 10, 50,
    // 30}, which is {0, 0, 40, 20} in its own coordinates.
    EXPECT_EQ(r, (Rect{0, 0, 40, 20}));
    Drain();
    // Starts at x = 150, beyond the edit's right edge at 110, so the two do not overlap.
    Rect elsewhere{150, 150, 200, 200};
    dialog->InvalidateRect(&elsewhere, false);
    EXPECT_FALSE(edit->GetUpdateRect());
}

TEST_F(PaintTest, UpdateWindowPaintsNowAndValidateStopsPaint) {
    dialog->ShowWindow(sw::Show);
    dialog->UpdateWindow();
    EXPECT_THAT(Trace({msg::Paint}), ElementsAre("dialog:paint"));
    EXPECT_FALSE(dialog->GetUpdateRect());
    dialog->UpdateWindow(); // nothing invalid: nothing sent
    EXPECT_EQ(Trace({msg::Paint}).size(), 1u);

    log.clear();
    // UpdateWindow painted the dialog alone, so the edit is still waiting for its paint and must
    // be validated by hand to silence the queue.
    edit->ValidateRect();
    main->ValidateRect();
    Message m;
    EXPECT_FALSE(PeekMessage(&m));
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(PaintTest, RedrawNowSendsEraseThenPaintAtOnce) {
    // What the game answers: erase "done", paint validates without drawing.
    main->handler = [&](std::uint32_t m, WParam, LParam) -> std::optional<LResult> {
        if (m == msg::EraseBackground)
            return 1;
        if (m == msg::Paint) {
            main->ValidateRect();
            return 0;
        }
        return std::nullopt;
    };
    main->RedrawWindow(nullptr, rdw::Invalidate | rdw::Erase | rdw::UpdateNow);
    // Both were sent inside RedrawWindow, since no message has been peeked in between.
    EXPECT_THAT(Trace({msg::EraseBackground, msg::Paint}), ElementsAre("main:erase", "main:paint"));
    EXPECT_FALSE(main->GetUpdateRect());
}

TEST_F(PaintTest, AWindowThatNeverValidatesIsPaintedAgain) {
    main->handler = [](std::uint32_t m, WParam, LParam) -> std::optional<LResult> {
        // Returning 0 counts as handled and keeps the default procedure from validating, so the
        // region survives every paint.
        return m == msg::Paint ? std::optional<LResult>(0) : std::nullopt;
    };
    main->Invalidate();
    // The limit is what ends this loop, as each peek finds the same region still invalid.
    EXPECT_EQ(Drain(5), 5);
    main->ValidateRect();
    EXPECT_EQ(Drain(5), 0);
}

TEST_F(PaintTest, PartialValidationShrinksTheRegion) {
    Rect band{0, 0, 640, 100};
    main->ValidateRect();
    main->InvalidateRect(nullptr, false);
    main->ValidateRect(&band);
    Rect r;
    ASSERT_TRUE(main->GetUpdateRect(&r));
    // Taking the full-width band of 100 rows off {0, 0, 640, 480} leaves one exact rectangle.
    EXPECT_EQ(r, (Rect{0, 100, 640, 480}));
}

} // namespace
} // namespace plat::testing
