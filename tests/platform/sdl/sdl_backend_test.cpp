// Runs the SDL backend on SDL's dummy video driver: no display is needed.

#include "plat/clock.h"
#include "plat/cursor.h"
#include "plat/message_box.h"
#include "plat/message_loop.h"
#include "plat/profile.h"
#include "plat/resources.h"
#include "plat/sdl_backend.h"
#include "plat/window.h"
#include "sdl_cursor.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <vector>

namespace plat {
namespace {

class SdlBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        config = std::filesystem::temp_directory_path() /
                 ("kvrn-sdl-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
        std::filesystem::create_directories(config);
        setenv("XDG_CONFIG_HOME", config.c_str(), 1);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        SetApplicationProfile("Brindlewick", "Tallowmere");
        ResetWindowSystem();
        SetBackend(CreateSdlBackend());
        RegisterWindowClass(WindowClass{"Main", cs::HRedraw | cs::VRedraw, Cursor{104}, true});
    }
    void TearDown() override {
        main.reset();
        SetBackend(nullptr);
        ResetWindowSystem();
        std::filesystem::remove_all(config);
    }
    std::filesystem::path config;
    std::unique_ptr<Window> main;
};

TEST_F(SdlBackendTest, OpensTheWindowPumpsAndPresents) {
    main = std::make_unique<Window>();
    ASSERT_TRUE(main->CreateEx(ws_ex::TopMost, "Main", "Corvanna", ws::Popup | ws::Visible,
                               {0, 0, GetScreenWidth(), GetScreenHeight()}, nullptr, 0));
    EXPECT_GT(GetScreenWidth(), 0);
    SetGameScreenMode(true);
    EXPECT_EQ(GetScreenWidth(), 640);
    EXPECT_EQ(GetScreenHeight(), 480);

    std::vector<std::uint8_t> page(640 * 480);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            page[y * 640 + x] = static_cast<std::uint8_t>(x ^ y);
    PaletteEntry palette[256];
    for (int i = 0; i < 256; ++i)
        palette[i] = {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i), 0, 0};
    PresentFrame(page.data(), 640, 640, 480, palette);

    // The loop runs: messages flow, the clock moves, a busy wait ends.
    main->PostMessage(msg::User, 5);
    Message m;
    bool seen = false;
    while (PeekMessage(&m)) {
        seen = seen || (m.message == msg::User && m.wParam == 5);
        DispatchMessage(m); // the paint of the new window validates it
    }
    EXPECT_TRUE(seen);
    const std::uint32_t start = GetTickCount();
    EXPECT_GE(Delay(20), 20u);
    EXPECT_GE(GetTickCount() - start, 20u);
    EXPECT_FALSE(WaitMessageUntil(GetTickCount() + 5));

    // Cursor operations reach the backend without trouble.
    EXPECT_EQ(ShowCursor(false), -1);
    const Rect viewport{0, 0, 640, 407};
    ClipCursor(&viewport);
    SetCursorPos(320, 210);
    Point p;
    ASSERT_TRUE(GetCursorPos(&p));
    EXPECT_EQ(p, (Point{320, 210}));
    ClipCursor(nullptr);
    EXPECT_EQ(ShowCursor(true), 0);

    main->ShowWindow(sw::Minimize);
    main->ShowWindow(sw::ShowNormal);
    SuspendPresentation();
    ResumePresentation();
    PresentFrame(page.data(), 640, 640, 480, palette);
    EXPECT_TRUE(main->DestroyWindow());
}

// The SDL window the backend made (the only one).
SDL_Window* RealWindow() {
    for (Uint32 id = 1; id < 16; ++id)
        if (SDL_Window* w = SDL_GetWindowFromID(id))
            return w;
    return nullptr;
}

TEST_F(SdlBackendTest, DisplaySettingsChooseFullScreenOrAScaledWindow) {
    struct Case {
        int fullscreen; // -1: not set
        int scale;      // 0: not set
        bool expectFullscreen;
        int expectWidth;
    };
    const Case cases[] = {
        {-1, 0, true, 0}, {0, 0, false, 1280}, {0, 3, false, 1920}, {0, 99, false, 1280}};
    for (const Case& c : cases) {
        ProfileStore& store = ApplicationProfile();
        store.DeleteSection("Display");
        if (c.fullscreen >= 0)
            store.WriteProfileInt("Display", "Fullscreen", c.fullscreen);
        if (c.scale)
            store.WriteProfileInt("Display", "Window Scale", c.scale);
        main = std::make_unique<Window>();
        ASSERT_TRUE(main->CreateEx(0, "Main", "Corvanna", ws::Popup | ws::Visible, {0, 0, 640, 480},
                                   nullptr, 0));
        SDL_Window* real = RealWindow();
        ASSERT_NE(real, nullptr);
        EXPECT_STREQ(SDL_GetWindowTitle(real), "Corvanna");
        const bool fullscreen = (SDL_GetWindowFlags(real) & SDL_WINDOW_FULLSCREEN_DESKTOP) ==
                                SDL_WINDOW_FULLSCREEN_DESKTOP;
        EXPECT_EQ(fullscreen, c.expectFullscreen) << c.fullscreen << " " << c.scale;
        if (!c.expectFullscreen) {
            int w = 0, h = 0;
            SDL_GetWindowSize(real, &w, &h);
            EXPECT_EQ(w, c.expectWidth);
            EXPECT_EQ(h, c.expectWidth * 3 / 4);
        }
        main.reset();
        EXPECT_EQ(RealWindow(), nullptr);
    }
}

TEST_F(SdlBackendTest, MessageBoxWithoutAScreenAnswersItsDefaultButton) {
    EXPECT_EQ(MessageBox(nullptr, "ERROR: test.", "Tallowmere", mb::Ok | mb::IconExclamation),
              id::Ok);
    EXPECT_EQ(MessageBox(nullptr, "Sure?", "Tallowmere", mb::YesNo), id::Yes);
}

TEST_F(SdlBackendTest, ProgramCursorPicturesAreReadFromTheirResource) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(picture, nullptr);
    SDL_FillRect(picture, nullptr, 0x80FF0000u);
    std::vector<std::uint8_t> bmp(64 * 1024);
    SDL_RWops* rw = SDL_RWFromMem(bmp.data(), static_cast<int>(bmp.size()));
    ASSERT_EQ(SDL_SaveBMP_RW(picture, rw, 0), 0);
    bmp.resize(static_cast<std::size_t>(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    SDL_FreeSurface(picture);

    std::vector<std::uint8_t> resource = {'K', 'C', 'U', 'R', 3, 0, 4, 0};
    resource.insert(resource.end(), bmp.begin(), bmp.end());
    // Whether the dummy driver makes real cursors varies; a malformed picture
    // must never give one.
    if (SDL_Cursor* cursor = sdl::CreateProgramCursor(resource, 2))
        SDL_FreeCursor(cursor);
    std::vector<std::uint8_t> wrongTag = resource;
    wrongTag[0] = 'X';
    EXPECT_EQ(sdl::CreateProgramCursor(wrongTag, 1), nullptr);
    std::vector<std::uint8_t> cut(resource.begin(), resource.begin() + 40);
    EXPECT_EQ(sdl::CreateProgramCursor(cut, 1), nullptr);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST_F(SdlBackendTest, HeadlessVideoSettingUsesTheDummyDriver) {
    SetBackend(nullptr);
    unsetenv("SDL_VIDEODRIVER");
    setenv("KVRN_VIDEO", "headless", 1);
    SetBackend(CreateSdlBackend());
    main = std::make_unique<Window>();
    EXPECT_TRUE(main->CreateEx(0, "Main", "Corvanna", ws::Popup | ws::Visible, {0, 0, 640, 480},
                               nullptr, 0));
    EXPECT_STREQ(SDL_GetCurrentVideoDriver(), "dummy");
    unsetenv("KVRN_VIDEO");
}

} // namespace
} // namespace plat
