/*
 * Drives the message loop through a headless backend and fixes the order in which it hands out
 * messages: posted ones first, then quit, then input. Messages are posted and keys injected up
 * front, then taken with PeekMessage, GetMessage or WaitMessageUntil. The tests check what comes
 * out, what the Probe windows logged and how far the backend clock moved. Tests that depend on the
 * exact queue content call Drain first, so that messages left from creating windows do not mix
 * with their own.
 */
#include "window_test_support.h"

namespace plat::testing {
namespace {

using ::testing::ElementsAre;

TEST_F(WindowTest, PostedMessagesComeInOrderOnePerPeekThenQuitThenInput) {
    Probe* main = MakeMain();
    Drain();
    main->SetFocus();
    // The key goes in before anything is posted, so seeing it last shows that the order depends on
    // the kind of message and not on arrival.
    backend->PressKey('A');
    main->PostMessage(msg::User + 1, 11);
    PostMessage(main, msg::User + 2, 22);
    PostQuitMessage(5);
    // Posted after the quit request yet expected before it: quit waits until no posted message is
    // left.
    main->PostMessage(msg::User + 3, 33);

    std::vector<std::pair<std::uint32_t, WParam>> seen;
    Message m;
    while (PeekMessage(&m))
        seen.emplace_back(m.message, m.wParam);
    EXPECT_THAT(seen, ElementsAre(std::pair<std::uint32_t, WParam>{msg::User + 1, 11},
                                  std::pair<std::uint32_t, WParam>{msg::User + 2, 22},
                                  std::pair<std::uint32_t, WParam>{msg::User + 3, 33},
                                  std::pair<std::uint32_t, WParam>{msg::Quit, 5},
                                  std::pair<std::uint32_t, WParam>{msg::KeyDown, 'A'},
                                  std::pair<std::uint32_t, WParam>{msg::KeyUp, 'A'}));
    // Peeking never waits: an empty queue answers at once, time stands still.
    const std::uint32_t before = backend->Milliseconds();
    EXPECT_FALSE(PeekMessage(&m));
    EXPECT_EQ(backend->Milliseconds(), before);
}

TEST_F(WindowTest, NothingIsHandledUntilDispatchAndQuitHasNoWindow) {
    Probe* main = MakeMain();
    Drain();
    log.clear();
    main->PostMessage(msg::Command, 1);
    PostQuitMessage(0);
    Message m;
    ASSERT_TRUE(PeekMessage(&m));
    EXPECT_TRUE(log.empty());
    DispatchMessage(m);
    // 273 is msg::Command, which Name has no word for and so prints in decimal.
    EXPECT_THAT(Trace({msg::Command}), ElementsAre("main:273"));
    ASSERT_TRUE(PeekMessage(&m));
    EXPECT_EQ(m.message, msg::Quit);
    EXPECT_EQ(m.window, nullptr);
    EXPECT_EQ(DispatchMessage(m), 0);
    // Still one entry: dispatching the quit message reached no window procedure.
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(WindowTest, SendIsSynchronousReentrantAndReturnsTheResult) {
    Probe* main = MakeMain();
    Probe* child = Make("child", ws::Child | ws::Visible, {0, 0, 10, 10}, main, 1);
    int depth = 0;
    main->handler = [&](std::uint32_t m, WParam w, LParam) -> std::optional<LResult> {
        if (m != msg::User)
            return std::nullopt;
        ++depth;
        // The callee sends back into us before we return.
        const LResult inner = w > 0 ? child->SendMessage(msg::User, w - 1) : 100;
        --depth;
        return inner + 1;
    };
    child->handler = [&](std::uint32_t m, WParam w, LParam) -> std::optional<LResult> {
        if (m != msg::User)
            return std::nullopt;
        // A positive depth proves that main's handler is still on the stack while child runs.
        EXPECT_GT(depth, 0);
        return SendMessage(GetMainWindow(), msg::User, w) + 10;
    };
    // The wParam counts down 2, 1, 0 between main and child. The innermost main call gives 100 + 1
    // = 101, child makes it 111, main 112, child 122 and the outer main call 123.
    EXPECT_EQ(main->SendMessage(msg::User, 2), 100 + 1 + 10 + 1 + 10 + 1);
    EXPECT_EQ(depth, 0);
    EXPECT_EQ(SendMessage(nullptr, msg::User), 0);
}

TEST_F(WindowTest, ModalLoopsInsideAHandlerReenterWindowProcedures) {
    // A dialog's modal loop runs inside the main window's handler, takes the
    // input meant for the dialog and ends on its own message; the outer loop
    // then carries on with what is left.
    Probe* main = MakeMain();
    Probe* dialog = Make("dialog", ws::Child | ws::Visible, {0, 0, 100, 100}, main, 1);
    Drain();
    int result = 0;
    dialog->handler = [&](std::uint32_t m, WParam w, LParam) -> std::optional<LResult> {
        // Ending on the key-up, the last message of the key press, leaves none of that key for the
        // outer loop to deliver to main.
        if (m == msg::KeyUp && w == 0x0D)
            result = 1;
        return std::nullopt;
    };
    main->handler = [&](std::uint32_t m, WParam, LParam) -> std::optional<LResult> {
        if (m != msg::Command)
            return std::nullopt;
        // The key is already pending here. It still reaches the dialog, because its target is the
        // window that has the focus when the message is retrieved.
        dialog->SetFocus();
        Message inner;
        // The loop has no other way out than the dialog's handler setting result, so a key-up must
        // be pending or it would spin forever.
        while (result == 0) {
            if (PeekMessage(&inner)) {
                TranslateMessage(inner);
                DispatchMessage(inner);
            }
        }
        main->SetFocus();
        return 0;
    };
    // Posted messages overtake input, so the command handler starts its loop while this key is
    // still in the queue.
    backend->PressKey(0x0D);
    main->PostMessage(msg::Command, 1);
    main->PostMessage(msg::User + 9);
    log.clear();
    Drain();
    EXPECT_EQ(result, 1);
    // 1033 is msg::User + 9. The inner loop takes it from the same queue and dispatches it to
    // main, whose handler is still busy with the command.
    EXPECT_THAT(
        Trace({msg::Command, msg::KeyDown, msg::Char, msg::KeyUp, msg::User + 9}),
        ElementsAre("main:273", "main:1033", "dialog:keydown", "dialog:char", "dialog:keyup"));
    EXPECT_EQ(GetFocus(), main);
}

TEST_F(WindowTest, GetMessageReturnsQuitAsZeroAndFailsWhenNothingCanArrive) {
    Probe* main = MakeMain();
    Drain();
    main->PostMessage(msg::User);
    PostQuitMessage(3);
    Message m;
    EXPECT_EQ(GetMessage(&m), 1);
    EXPECT_EQ(GetMessage(&m), 0);
    EXPECT_EQ(m.wParam, 3u);
    EXPECT_EQ(GetMessage(&m), -1); // headless, nothing injected: would wait forever
    backend->PressKey('Q');
    EXPECT_EQ(GetMessage(&m), 1); // nothing focused? main has the focus
    EXPECT_EQ(m.message, msg::KeyDown);
}

TEST_F(WindowTest, WaitMessageUntilIdlesToTheDeadlineOrReturnsForInput) {
    MakeMain();
    Drain();
    backend->SetClock(1000);
    EXPECT_FALSE(WaitMessageUntil(1027));
    // With nothing pending the headless clock jumps straight to the deadline, 27 ms on.
    EXPECT_EQ(backend->Milliseconds(), 1027u);
    // A deadline already passed (wrap-safe) returns at once.
    backend->SetClock(5);
    // 0xFFFFFFF0 lies 21 ms before 5 once the 32-bit clock wraps, so it counts as past and not as
    // far in the future.
    EXPECT_FALSE(WaitMessageUntil(0xFFFFFFF0u));
    EXPECT_EQ(backend->Milliseconds(), 5u);
    backend->PressKey('B');
    EXPECT_TRUE(WaitMessageUntil(100000));
    // Pending input ends the wait before any time passes.
    EXPECT_EQ(backend->Milliseconds(), 5u);
}

TEST_F(WindowTest, PresentHookRunsAtEveryPeekButNotInsideItself) {
    MakeMain();
    int runs = 0;
    SetPresentHook([&] {
        ++runs;
        Message m;
        PeekMessageNoRemove(&m); // a hook that peeks does not recurse
    });
    Message m;
    PeekMessage(&m);
    PeekMessage(&m);
    EXPECT_EQ(runs, 2);
    // The hook holds a reference to the local runs, so it has to be removed before the test
    // returns.
    SetPresentHook(nullptr);
    PeekMessage(&m);
    EXPECT_EQ(runs, 2);
}

} // namespace
} // namespace plat::testing
