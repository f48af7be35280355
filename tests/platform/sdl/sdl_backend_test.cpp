// Runs the SDL backend on SDL's dummy video driver: no display is needed.

#include "plat/clock.h"
#include "plat/cursor.h"
#include "plat/message_box.h"
#include "plat/message_loop.h"
#include "plat/profile.h"
#include "plat/resources.h"
#include "plat/sdl_backend.h"
#include "plat/verbose.h"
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
    // The order matters: the environment is set before the backend is created, because SDL takes
    // its driver names from there when its subsystems start, and the window class is registered
    // after the window system has been reset.
    void SetUp() override {
        // One folder per test: CTest runs the tests of this program in parallel
        // processes, which must not share (or remove) each other's settings.
        config = std::filesystem::temp_directory_path() /
                 ("kvrn-sdl-" +
                  std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(config);
        // The last argument overwrites a value inherited from the shell, so a developer's own
        // settings and display stay out of the test.
        setenv("XDG_CONFIG_HOME", config.c_str(), 1);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        SetApplicationProfile("Brindlewick", "Tallowmere");
        ResetWindowSystem();
        SetBackend(CreateSdlBackend());
        RegisterWindowClass(WindowClass{"Main", cs::HRedraw | cs::VRedraw, Cursor{104}, true});
    }
    // The window goes first, while the backend that made its SDL window is still installed. The
    // folder goes last, when nothing here uses the settings any more.
    void TearDown() override {
        main.reset();
        SetBackend(nullptr);
        ResetWindowSystem();
        std::filesystem::remove_all(config);
    }
    std::filesystem::path config;
    // Held by the fixture and not by the test, so that a failed ASSERT, which returns early, still
    // has its window destroyed in TearDown.
    std::unique_ptr<Window> main;
};

TEST_F(SdlBackendTest, OpensTheWindowPumpsAndPresents) {
    main = std::make_unique<Window>();
    ASSERT_TRUE(main->CreateEx(ws_ex::TopMost, "Main", "Corvanna", ws::Popup | ws::Visible,
                               {0, 0, GetScreenWidth(), GetScreenHeight()}, nullptr, 0));
    EXPECT_GT(GetScreenWidth(), 0);
    // From here on the screen size is the game's 640 x 480, whatever the desktop measures; the
    // window above was created with the desktop's size.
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
    // The first 640 is the distance between rows in the page, the next two numbers are the
    // picture's width and height.
    PresentFrame(page.data(), 640, 640, 480, palette);

    // The loop runs: messages flow, the clock moves, a busy wait ends.
    main->PostMessage(msg::User, 5);
    Message m;
    // seen stays true once set, and the loop goes on until the queue is empty. The timed wait
    // further down relies on that: a message left over could end it early.
    bool seen = false;
    while (PeekMessage(&m)) {
        seen = seen || (m.message == msg::User && m.wParam == 5);
        DispatchMessage(m); // the paint of the new window validates it
    }
    EXPECT_TRUE(seen);
    // The difference is taken in unsigned arithmetic, so it stays right even if the tick counter
    // wraps between the two readings.
    const std::uint32_t start = GetTickCount();
    EXPECT_GE(Delay(20), 20u);
    EXPECT_GE(GetTickCount() - start, 20u);
    // The argument is a point in time, not a duration. False means that it passed without a
    // message.
    EXPECT_FALSE(WaitMessageUntil(GetTickCount() + 5));

    // Cursor operations reach the backend without trouble.
    EXPECT_EQ(ShowCursor(false), -1);
    // The point set next lies inside this area, so clipping must leave it unchanged.
    const Rect viewport{0, 0, 640, 407};
    ClipCursor(&viewport);
    SetCursorPos(320, 210);
    Point p;
    ASSERT_TRUE(GetCursorPos(&p));
    EXPECT_EQ(p, (Point{320, 210}));
    ClipCursor(nullptr);
    EXPECT_EQ(ShowCursor(true), 0);

    // Presenting again after minimising, restoring, suspending and resuming shows that the backend
    // can still draw once its presentation has been interrupted.
    main->ShowWindow(sw::Minimize);
    main->ShowWindow(sw::ShowNormal);
    SuspendPresentation();
    ResumePresentation();
    PresentFrame(page.data(), 640, 640, 480, palette);
    EXPECT_TRUE(main->DestroyWindow());
}

// The SDL window the backend made (the only one).
SDL_Window* RealWindow() {
    // SDL numbers windows from 1 and does not reuse a number while video stays up, so a later
    // window can have a higher id. A test that opens more than 15 in one session needs a larger
    // bound.
    for (Uint32 id = 1; id < 16; ++id)
        if (SDL_Window* w = SDL_GetWindowFromID(id))
            return w;
    return nullptr;
}

// The dummy driver's desktop is 1024 x 768: a window of scale 2 or 3 would
// not fit on it, so it gets the largest whole scale that does.
TEST_F(SdlBackendTest, DisplaySettingsChooseFullScreenOrAScaledWindowThatFitsTheDesktop) {
    // expectWidth is compared for windowed rows only, so the full-screen row can leave it 0.
    struct Case {
        int fullscreen; // -1: not set
        int scale;      // 0: not set
        bool expectFullscreen;
        int expectWidth;
    };
    const Case cases[] = {{-1, 0, true, 0},
                          {0, 0, false, 640},
                          {0, 1, false, 640},
                          {0, 3, false, 640},
                          {0, 99, false, 640}};
    for (const Case& c : cases) {
        ProfileStore& store = ApplicationProfile();
        // Without this a row that leaves a key unset would inherit the value of the row before it
        // instead of testing the default.
        store.DeleteSection("Display");
        if (c.fullscreen >= 0)
            store.WriteProfileInt("Display", "Fullscreen", c.fullscreen);
        if (c.scale)
            store.WriteProfileInt("Display", "Window Scale", c.scale);
        // The settings have to be in the store by now, because the mode and size are checked right
        // after creation.
        main = std::make_unique<Window>();
        ASSERT_TRUE(main->CreateEx(0, "Main", "Corvanna", ws::Popup | ws::Visible, {0, 0, 640, 480},
                                   nullptr, 0));
        SDL_Window* real = RealWindow();
        ASSERT_NE(real, nullptr);
        EXPECT_STREQ(SDL_GetWindowTitle(real), "Corvanna");
        // SDL_WINDOW_FULLSCREEN_DESKTOP consists of several bits and includes
        // SDL_WINDOW_FULLSCREEN, so the masked value is compared with the whole constant; a test
        // for non-zero would also accept the other full-screen mode.
        const bool fullscreen = (SDL_GetWindowFlags(real) & SDL_WINDOW_FULLSCREEN_DESKTOP) ==
                                SDL_WINDOW_FULLSCREEN_DESKTOP;
        EXPECT_EQ(fullscreen, c.expectFullscreen) << c.fullscreen << " " << c.scale;
        if (!c.expectFullscreen) {
            int w = 0, h = 0;
            SDL_GetWindowSize(real, &w, &h);
            EXPECT_EQ(w, c.expectWidth);
            EXPECT_EQ(h, c.expectWidth * 3 / 4);
            // Inside the usable area, centred on it.
            SDL_Rect usable{};
            ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0);
            int x = 0, y = 0;
            SDL_GetWindowPosition(real, &x, &y);
            // If the whole 1024 x 768 desktop is usable, a 640 x 480 window sits at (1024 - 640) /
            // 2 = 192 and (768 - 480) / 2 = 144.
            EXPECT_EQ(x, usable.x + (usable.w - w) / 2);
            EXPECT_EQ(y, usable.y + (usable.h - h) / 2);
        }
        // Destroying the window inside the loop keeps RealWindow from finding this one in the next
        // row, and shows that the SDL window goes with its owner.
        main.reset();
        EXPECT_EQ(RealWindow(), nullptr);
    }
}

// Without a display behind it the picture goes through the window's own
// surface: letter-boxed, each picture pixel a square of window pixels, the
// choice said once on standard error when asked.
TEST_F(SdlBackendTest, TheFramebufferPathShowsTheLetterBoxedPicture) {
    ApplicationProfile().WriteProfileInt("Display", "Fullscreen", 0);
    ApplicationProfile().WriteProfileInt("Display", "Window Scale", 1);
    // Verbose output and the capture both start before the window is created, since that is when
    // the choice is reported. The flag outlives the window, so it is switched off again below.
    SetVerbose(true);
    ::testing::internal::CaptureStderr();
    main = std::make_unique<Window>();
    ASSERT_TRUE(main->CreateEx(0, "Main", "Corvanna", ws::Popup | ws::Visible, {0, 0, 640, 480},
                               nullptr, 0));
    const std::string said = ::testing::internal::GetCapturedStderr();
    SetVerbose(false);
    EXPECT_NE(said.find("presentation: framebuffer"), std::string::npos) << said;
    SDL_Window* real = RealWindow();
    ASSERT_NE(real, nullptr);
    // 1280 x 1000 allows a scale of exactly 2: the picture takes 1280 x 960 and 40 rows remain, 20
    // above and 20 below.
    SDL_SetWindowSize(real, 1280, 1000);
    Message m;
    // Emptying the queue lets the backend learn of the new size before it is given a frame.
    while (PeekMessage(&m))
        DispatchMessage(m);

    std::vector<std::uint8_t> page(640 * 480);
    // x / 3 is at most 213 and y / 2 at most 239, so the result stays below 256 and the cast loses
    // nothing.
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            page[y * 640 + x] = static_cast<std::uint8_t>((x / 3) ^ (y / 2));
    PaletteEntry palette[256];
    // The third component runs from 1 to 128 and is never 0, so no picture colour can be mistaken
    // for the black of the bars.
    for (int i = 0; i < 256; ++i)
        palette[i] = {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i),
                      static_cast<std::uint8_t>(i / 2 + 1), 0};
    PresentFrame(page.data(), 640, 640, 480, palette);

    // Fetched after the resize and the frame, because SDL invalidates a window's surface when its
    // size changes.
    SDL_Surface* surface = SDL_GetWindowSurface(real);
    ASSERT_NE(surface, nullptr);
    ASSERT_EQ(surface->w, 1280);
    ASSERT_EQ(surface->h, 1000);
    auto at = [&](int x, int y) {
        Uint8 r = 0, g = 0, b = 0;
        // pitch counts bytes, so the row is found with a byte pointer before it is read as 32-bit
        // pixels.
        const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
        SDL_GetRGB(reinterpret_cast<const Uint32*>(row)[x], surface->format, &r, &g, &b);
        return PaletteEntry{r, g, b, 0};
    };
    // Mismatches are counted and checked once; an expectation for each of the 1,280,000 pixels
    // could flood the log.
    int wrong = 0;
    for (int y = 0; y < 1000; ++y)
        for (int x = 0; x < 1280; ++x) {
            PaletteEntry expected{0, 0, 0, 0}; // 20 black rows above and below
            // Dividing before multiplying by 640 gives each picture pixel two rows: window pixel
            // (5, 23) reads row 3 / 2 = 1 and column 5 / 2 = 2, which is page[642].
            if (y >= 20 && y < 980)
                expected = palette[page[(y - 20) / 2 * 640 + x / 2]];
            wrong += !(at(x, y) == expected);
        }
    EXPECT_EQ(wrong, 0);
}

// Nobody can press a button here, so the call has to return by itself. Without a flag naming
// another default, the answer is the first button.
TEST_F(SdlBackendTest, MessageBoxWithoutAScreenAnswersItsDefaultButton) {
    EXPECT_EQ(MessageBox(nullptr, "ERROR: test.", "Tallowmere", mb::Ok | mb::IconExclamation),
              id::Ok);
    EXPECT_EQ(MessageBox(nullptr, "Sure?", "Tallowmere", mb::YesNo), id::Yes);
}

TEST_F(SdlBackendTest, ProgramCursorPicturesAreReadFromTheirResource) {
    // This test opens no window, so it starts video itself for the cursor calls. SDL counts these
    // starts, and the matching quit at the end balances this one.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(picture, nullptr);
    SDL_FillRect(picture, nullptr, 0x80FF0000u);
    // Room to spare: the pixels take 32 * 32 * 4 = 4096 bytes, plus the BMP headers.
    std::vector<std::uint8_t> bmp(64 * 1024);
    SDL_RWops* rw = SDL_RWFromMem(bmp.data(), static_cast<int>(bmp.size()));
    // The final 0 keeps the stream open, so that its position can then be read as the number of
    // bytes written.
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
    // Only the first byte differs from the accepted form, so a refusal here can come only from the
    // tag.
    std::vector<std::uint8_t> wrongTag = resource;
    wrongTag[0] = 'X';
    EXPECT_EQ(sdl::CreateProgramCursor(wrongTag, 1), nullptr);
    // 40 bytes keep the 8 in front and 32 of the BMP, which ends within its headers. The tag is
    // still right, so it is reading the picture that has to fail.
    std::vector<std::uint8_t> cut(resource.begin(), resource.begin() + 40);
    EXPECT_EQ(sdl::CreateProgramCursor(cut, 1), nullptr);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST_F(SdlBackendTest, HeadlessVideoSettingUsesTheDummyDriver) {
    // The fixture's backend is removed first, and SDL's own variable is cleared so that the dummy
    // driver can come only from KVRN_VIDEO. The checks are EXPECTs, so a failure still reaches the
    // unsetenv that keeps the setting from later tests.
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
