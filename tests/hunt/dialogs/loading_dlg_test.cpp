/*
 * Checks that each step of the loading dialog reaches the visible page at once, and that two
 * messages sent to the dialog end up at its top-level window. The progress test resets the dialog,
 * advances it one step at a time and compares the current frame's opaque pixels with the primary
 * surface after each step. The message test replaces the fixture's host with a window that records
 * what it receives.
 */
#include "engine/graphics/frame.h"
#include "engine/graphics/sprite.h"
#include "hunt/dialogs/loading_dlg.h"
#include "plat/keys.h"
#include "tests/hunt/dialogs/dialog_fixture.h"

namespace hunt_dialogs_test {
namespace {

class LoadingDlgTest : public DialogFixture {};

// Opaque pixels of the shown progress frame that are not on the visible page
// at the frame's place.
int MissingPixels(GLoadingDlg& dialog, const GGraphics& graphics) {
    GSprite& sprite = *dialog.Progress();
    const GFrame& frame = *sprite.CurrentFrame();
    const plat::Surface& source = *sprite.Source()->Raw();
    const int key = sprite.Source()->KeyIndex();
    int missing = 0;
    for (int y = 0; y < frame.rect.Height(); ++y) {
        for (int x = 0; x < frame.rect.Width(); ++x) {
            // The frame is a rectangle within a larger sprite surface, so its corner is added for
            // the source, while the sprite's own position is used for the page.
            const int value = source.PixelAt(frame.rect.left + x, frame.rect.top + y);
            if (value != key &&
                graphics.Primary()->Raw()->PixelAt(sprite.Left() + x, sprite.Top() + y) != value) {
                ++missing;
            }
        }
    }
    return missing;
}

TEST_F(LoadingDlgTest, SixStepsShowTheSixFramesAndThenStay) {
    GLoadingDlg dialog(&graphics, &host, &controlSurface, &controlSprites, nullptr);
    ASSERT_TRUE(plat::IsWindow(&dialog));
    // Centred on the 640 x 480 main window; the progress picture 24, 169 in.
    EXPECT_EQ(dialog.GetWindowRect(), (plat::Rect{220, 102, 419, 377}));
    ASSERT_NE(dialog.Progress(), nullptr);
    // The anchor is the fixed point; the picture's left edge lies the frame's hot spot to the left
    // of it.
    EXPECT_EQ(dialog.Progress()->Left(), 244 - dialog.Progress()->CurrentFrame()->hotX);
    EXPECT_EQ(dialog.Progress()->AnchorX(), 244);
    EXPECT_EQ(dialog.Progress()->AnchorY(), 271);
    ASSERT_EQ(dialog.Progress()->FrameCount(), 6);
    dialog.ShowWindow(plat::sw::Show);
    dialog.UpdateWindow();
    dialog.Reset();
    // Reset leaves the step one before the first frame, so that the first Advance(1) lands on
    // frame 0.
    EXPECT_EQ(dialog.Step(), -1);
    // Seven advances for six frames: the last one must hold at 5 instead of running past the end.
    const int expected[] = {0, 1, 2, 3, 4, 5, 5};
    for (int frame : expected) {
        SCOPED_TRACE(frame);
        dialog.Advance(1);
        EXPECT_EQ(dialog.Step(), frame);
        EXPECT_EQ(dialog.Progress()->FrameIndex(), frame);
        EXPECT_EQ(MissingPixels(dialog, graphics), 0) << "the step is not on the visible page";
    }
    // Back before the start, a step below 0 shows nothing new.
    dialog.Reset();
    dialog.Advance(-3);
    // The step is not clamped at the low end: -1 - 3 = -4. The picture stays on frame 5, left over
    // from the loop.
    EXPECT_EQ(dialog.Step(), -4);
    EXPECT_EQ(dialog.Progress()->FrameIndex(), 5);
}

// The activation change and F10 go to the top-level window, not the dialog.
class Recorder : public plat::Window {
public:
    plat::LResult WindowProc(std::uint32_t message, plat::WParam wParam,
                             plat::LParam lParam) override {
        if (message == plat::msg::ActivateApp || message == plat::msg::SysKeyDown) {
            // Just these two are kept, so other messages the window receives cannot disturb the
            // comparison; all of them still go on to the base class.
            seen.push_back(message);
        }
        return Window::WindowProc(message, wParam, lParam);
    }
    std::vector<std::uint32_t> seen;
};

TEST_F(LoadingDlgTest, ActivationAndTheScreenshotKeyGoToTheTopLevelWindow) {
    // Declared before the dialog so that it outlives the dialog that holds it as parent.
    Recorder top;
    ASSERT_TRUE(top.CreateEx(0, "HuntDialogHost", "top", plat::ws::Popup | plat::ws::Visible,
                             {0, 0, 640, 480}, nullptr, 0));
    GLoadingDlg dialog(&graphics, &top, &controlSurface, &controlSprites, nullptr);
    EXPECT_EQ(dialog.SendMessage(plat::msg::ActivateApp, 0), 0);
    EXPECT_EQ(dialog.SendMessage(plat::msg::SysKeyDown, plat::vk::F10), 0);
    // Equality of the whole list requires each message to arrive once, in the order sent.
    EXPECT_EQ(top.seen,
              (std::vector<std::uint32_t>{plat::msg::ActivateApp, plat::msg::SysKeyDown}));
}

} // namespace
} // namespace hunt_dialogs_test
