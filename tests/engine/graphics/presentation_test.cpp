#include "engine/graphics/dib.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/palette.h"
#include "engine/graphics/surface.h"
#include "plat/backend.h"
#include "plat/clock.h"
#include "plat/headless_backend.h"
#include "plat/message_loop.h"

#include <gtest/gtest.h>

namespace {

// The device on the headless backend: what the player would see is the
// backend's last presented frame.
class PresentationTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto backend = std::make_unique<plat::HeadlessBackend>();
        backend->SetDesktopSize({1920, 1080});
        headless = backend.get();
        plat::SetBackend(std::move(backend));
        ASSERT_TRUE(graphics.Initialize(nullptr, 640, 480, 8));
    }
    void TearDown() override {
        graphics.ReleaseAll();
        plat::SetBackend(std::make_unique<plat::HeadlessBackend>());
        plat::ResetWindowSystem();
    }
    std::uint8_t Shown(int x, int y) const { return headless->LastFrame()->At(x, y); }

    plat::HeadlessBackend* headless = nullptr;
    GGraphics graphics;
};

TEST_F(PresentationTest, FlipsAndDirectWritesReachTheScreen) {
    EXPECT_EQ(plat::GetScreenWidth(), 640);
    graphics.Back()->Fill(nullptr, 5);
    ASSERT_EQ(graphics.Primary()->Flip(), 0);
    ASSERT_TRUE(headless->LastFrame());
    EXPECT_EQ(Shown(320, 240), 5);
    const int afterFlip = headless->PresentCount();

    // A button drawn straight onto the visible page shows at the next look for messages.
    const plat::Rect button{10, 10, 50, 30};
    graphics.Primary()->Fill(&button, 6);
    EXPECT_EQ(headless->PresentCount(), afterFlip);
    plat::Message m;
    plat::PeekMessage(&m);
    EXPECT_EQ(headless->PresentCount(), afterFlip + 1);
    EXPECT_EQ(Shown(10, 10), 6);
    EXPECT_EQ(Shown(50, 30), 5);
    plat::PeekMessage(&m); // nothing changed: nothing presented
    EXPECT_EQ(headless->PresentCount(), afterFlip + 1);

    // So does a palette change, also during a busy wait.
    GDIB dib;
    GPalette palette;
    ASSERT_TRUE(palette.CreateFromImage(dib)); // the grey ramp
    graphics.SetPalette(&palette);
    graphics.FadePalette(50, 0, 256);
    plat::Delay(5);
    EXPECT_EQ(headless->PresentCount(), afterFlip + 2);
    EXPECT_EQ(headless->LastFrame()->palette[200].red, 100);
}

TEST_F(PresentationTest, SuspendGivesTheScreenBackAndResumeTakesItAgain) {
    graphics.Suspend();
    EXPECT_TRUE(headless->PresentationSuspended());
    EXPECT_EQ(plat::GetScreenWidth(), 1920);
    graphics.Resume();
    EXPECT_FALSE(headless->PresentationSuspended());
    EXPECT_EQ(plat::GetScreenWidth(), 640);
    EXPECT_TRUE(graphics.IsReady());
}

} // namespace
