/*
 * Sets up what a hunt dialog needs before it can be built, in order: resources, host window, 8-bit
 * display, then the control sprites and the surface made from them. Derived fixtures construct
 * their dialog on these members, send input through the backend and call Drain() to have it
 * handled. Results are read from the controls or from the primary surface.
 */
#pragma once
// The hunt dialogs on the headless backend: a full-screen host window, the
// display device, the program's pictures and the generated control sprite
// file (from the data directory CTest names).

#include "engine/graphics/graphics.h"
#include "engine/graphics/sprite_map.h"
#include "engine/graphics/surface.h"
#include "plat/backend.h"
#include "plat/headless_backend.h"
#include "plat/message_loop.h"
#include "plat/resources.h"
#include "plat/window.h"
#include "tools/assetgen/resources/program_resources.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace hunt_dialogs_test {

class DialogFixture : public ::testing::Test {
protected:
    void SetUp() override {
        const char* data = std::getenv("KVRN_DATA_DIR");
        ASSERT_NE(data, nullptr) << "KVRN_DATA_DIR is not set";
        plat::RegisterResources(KvrnResources());
        plat::RegisterWindowClass(plat::WindowClass{"HuntDialogHost", 0, {}, true});
        ASSERT_TRUE(host.CreateEx(0, "HuntDialogHost", "host", plat::ws::Popup | plat::ws::Visible,
                                  {0, 0, 640, 480}, nullptr, 0));
        ASSERT_TRUE(graphics.Initialize(&host, 640, 480, 8));
        oldDirectory = std::filesystem::current_path();
        std::filesystem::current_path(data); // the game's files are found from there
        // The sprite map has to be loaded first, since the surface is created from it.
        ASSERT_TRUE(controlSprites.Load("control.spf"));
        ASSERT_TRUE(controlSurface.CreateFromSpriteMap(&graphics, &controlSprites));
        Drain();
    }
    void TearDown() override {
        // Runs before the members are destroyed, so the host window and graphics are still alive
        // here.
        plat::ResetWindowSystem();
        std::error_code ignored;
        std::filesystem::current_path(oldDirectory, ignored);
    }

    // Runs until the queue is empty, including messages posted by the handlers themselves. Without
    // it, posted input would not have reached the controls when a test looks at them.
    static void Drain() {
        plat::Message m;
        while (plat::PeekMessage(&m)) {
            plat::TranslateMessage(m);
            plat::DispatchMessage(m);
        }
    }
    std::uint8_t Primary(int x, int y) const { return graphics.Primary()->Raw()->PixelAt(x, y); }

    std::filesystem::path oldDirectory;
    // Members are initialised in the order declared, so the backend is installed before the host
    // window is constructed.
    plat::HeadlessBackend* backend = &plat::InstallHeadlessBackend();
    plat::Window host;
    GGraphics graphics;
    GSpriteMap controlSprites;
    GSurface controlSurface;
};

} // namespace hunt_dialogs_test
