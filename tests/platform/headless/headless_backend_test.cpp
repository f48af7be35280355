/*
 * Checks the backend that stands in for a real screen, keyboard and clock in tests. Each test
 * installs it, scripts it through the backend pointer (desktop size, answers, keys, time) and then
 * calls the ordinary plat functions to see that they act on the script. In the other direction,
 * frames and message boxes sent through plat are recorded for the test to read. ResetWindowSystem
 * ends each test, so no script carries over to the next.
 */
#include "plat/backend.h"
#include "plat/clock.h"
#include "plat/headless_backend.h"
#include "plat/message_box.h"
#include "plat/message_loop.h"
#include "plat/window.h"

#include <gtest/gtest.h>
#include <vector>

namespace plat {
namespace {

class HeadlessTest : public ::testing::Test {
protected:
    // The pointer only observes the installed backend; the fixture never deletes it.
    void SetUp() override { backend = &InstallHeadlessBackend(); }
    void TearDown() override { ResetWindowSystem(); }
    HeadlessBackend* backend = nullptr;
};

TEST_F(HeadlessTest, KeepsACopyOfTheLastFrameAndItsPalette) {
    // A page with a wider pitch than its width, as surfaces have.
    const int pitch = 648;
    // The 8 padding bytes of each row keep 0xEE. If the copy ignored the pitch, At(5, 1) would
    // read offset 645, which is padding of row 0, instead of 5 + 3 * 1 = 8.
    std::vector<std::uint8_t> page(pitch * 480, 0xEE);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            page[y * pitch + x] = static_cast<std::uint8_t>((x + 3 * y) & 0xFF);
    PaletteEntry palette[256];
    // Red rises and blue falls with the index, so entry 7 is 7, 0, 248, and neither a shifted
    // entry nor swapped channels can pass.
    for (int i = 0; i < 256; ++i)
        palette[i] = {static_cast<std::uint8_t>(i), 0, static_cast<std::uint8_t>(255 - i), 0};
    PresentFrame(page.data(), pitch, 640, 480, palette);
    // Changing the page afterwards does not change what was presented.
    page[0] = 99;
    palette[7].red = 1;

    ASSERT_TRUE(backend->LastFrame().has_value());
    // Must show the values from the moment of PresentFrame, although page[0] and palette entry 7
    // have changed since.
    const auto& frame = *backend->LastFrame();
    EXPECT_EQ(frame.width, 640);
    EXPECT_EQ(frame.height, 480);
    EXPECT_EQ(frame.At(0, 0), 0);
    EXPECT_EQ(frame.At(639, 479), static_cast<std::uint8_t>((639 + 3 * 479) & 0xFF));
    EXPECT_EQ(frame.At(5, 1), 8);
    EXPECT_EQ(frame.palette[7], (PaletteEntry{7, 0, 248, 0}));
    EXPECT_EQ(backend->PresentCount(), 1);

    SuspendPresentation();
    EXPECT_TRUE(backend->PresentationSuspended());
    ResumePresentation();
    EXPECT_FALSE(backend->PresentationSuspended());
}

TEST_F(HeadlessTest, ScreenSizeIsTheDesktopsUntilTheGameModeIsTaken) {
    backend->SetDesktopSize({1920, 1080});
    EXPECT_EQ(GetScreenWidth(), 1920);
    EXPECT_EQ(GetScreenHeight(), 1080);
    SetGameScreenMode(true);
    EXPECT_EQ(GetScreenWidth(), 640);
    EXPECT_EQ(GetScreenHeight(), 480);
    SetGameScreenMode(false);
    EXPECT_EQ(GetScreenWidth(), 1920);
}

TEST_F(HeadlessTest, MessageBoxesAreRecordedAndAnsweredAsScripted) {
    // One answer is queued and used up by the first box. The second box finds the queue empty and
    // gets Yes, and the box with only an OK button gets Ok.
    backend->QueueMessageBoxAnswer(id::No);
    EXPECT_EQ(MessageBox(nullptr, "Clear the room?", "Tallowmere", mb::YesNo), id::No);
    EXPECT_EQ(MessageBox(nullptr, "Again?", "Tallowmere", mb::YesNo), id::Yes);
    EXPECT_EQ(MessageBox(nullptr, "ERROR: Sound initialization failed.", "Tallowmere",
                         mb::Ok | mb::IconExclamation),
              id::Ok);
    ASSERT_EQ(backend->MessageBoxes().size(), 3u);
    EXPECT_EQ(backend->MessageBoxes()[2].text, "ERROR: Sound initialization failed.");
    EXPECT_EQ(backend->MessageBoxes()[2].type, mb::IconExclamation);
}

TEST_F(HeadlessTest, InjectedInputWaitsForThePumpAndStopsIdleWaits) {
    RegisterWindowClass(WindowClass{"W", 0, Cursor{}, false});
    Window w;
    ASSERT_TRUE(w.CreateEx(0, "W", "t", ws::Popup | ws::Visible, {0, 0, 640, 480}, nullptr, 0));
    // Clears the paint request of the new window, so the key is the only thing that can end the
    // wait or come out of PeekMessage.
    w.ValidateRect();
    backend->SetClock(100);
    backend->KeyDown('K');
    EXPECT_TRUE(backend->HasPendingInput());
    // The wait moves the injected key into the message queue, which is why nothing is pending
    // afterwards, and the clock stays at 100 instead of running to 5000.
    EXPECT_TRUE(WaitMessageUntil(5000)); // input arrives: no time passes
    EXPECT_EQ(GetTickCount(), 100u);
    EXPECT_FALSE(backend->HasPendingInput());
    Message m;
    // Takes the key out, or the second wait would end with true because of it.
    ASSERT_TRUE(PeekMessage(&m));
    EXPECT_EQ(m.message, msg::KeyDown);
    // With time frozen a bounded wait returns at once instead of hanging.
    backend->SetAutoAdvance(false);
    EXPECT_FALSE(WaitMessageUntil(5000));
    EXPECT_EQ(GetTickCount(), 100u);
}

TEST_F(HeadlessTest, NoDisplayMeansNoMainWindow) {
    // Has to come before CreateEx, which is the call that fails without a display.
    backend->SetDisplayAvailable(false);
    RegisterWindowClass(WindowClass{"W", 0, Cursor{}, false});
    Window w;
    EXPECT_FALSE(
        w.CreateEx(0, "W", "Corvanna", ws::Popup | ws::Visible, {0, 0, 640, 480}, nullptr, 0));
    EXPECT_FALSE(backend->WindowOpen());
}

} // namespace
} // namespace plat
