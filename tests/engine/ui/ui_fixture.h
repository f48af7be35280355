#pragma once
// A small world for the toolkit's tests: the headless backend, a display
// device at 640 x 480, a full-screen host window that records what its
// controls tell it, and a sprite file with button frames. Each frame is one
// solid palette index, so a pixel on the screen tells which frame is shown.

#include "engine/graphics/graphics.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_map.h"
#include "engine/graphics/surface.h"
#include "engine/graphics/viewport.h"
#include "engine/ui/dialog.h"
#include "plat/backend.h"
#include "plat/headless_backend.h"
#include "plat/message_loop.h"
#include "plat/window.h"
#include "tests/engine/graphics/fixtures.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace uitest {

// Frame colours.
constexpr char kDisabled = 'd';
constexpr char kFocused = 'f';
constexpr char kNormal = 'n';
constexpr char kPressed = 'p';
constexpr char kScreen = 'g'; // the picture behind buttons on the host
constexpr char kTransparent = static_cast<char>(fixtures::kKey);

// Frame sets of the test sprite file and the states each has frames for.
enum Sets {
    allStates = 1,     // disabled, focused, normal, pressed (6 x 4)
    normalPressed = 2, // normal, pressed
    focusedPressed = 3,
    shaped = 4, // focused, normal, pressed, a diamond (6 x 4) with transparent corners
};

inline std::vector<std::string> Solid(char c) {
    return {std::string(6, c), std::string(6, c), std::string(6, c), std::string(6, c)};
}
inline std::vector<std::string> Diamond(char c) {
    const std::string t(1, kTransparent);
    return {t + t + c + c + t + t, t + std::string(4, c) + t, std::string(6, c),
            t + t + c + c + t + t};
}

inline std::vector<fixtures::FixtureFrame> ButtonFrames() {
    return {
        {1, allStates, 0, 0, Solid(kDisabled)},     {2, allStates, 6, 0, Solid(kFocused)},
        {3, allStates, 12, 0, Solid(kNormal)},      {4, allStates, 18, 0, Solid(kPressed)},
        {5, normalPressed, 0, 4, Solid(kNormal)},   {6, normalPressed, 6, 4, Solid(kPressed)},
        {7, focusedPressed, 0, 8, Solid(kFocused)}, {8, focusedPressed, 6, 8, Solid(kPressed)},
        {9, shaped, 0, 12, Diamond(kFocused)},      {10, shaped, 6, 12, Diamond(kNormal)},
        {11, shaped, 12, 12, Diamond(kPressed)},
    };
}

struct Notice {
    int id;
    int code;
    friend bool operator==(const Notice&, const Notice&) = default;
};

// A window that keeps every notification and key message it receives.
class Recorder : public plat::Window {
public:
    plat::LResult WindowProc(std::uint32_t message, plat::WParam wParam,
                             plat::LParam lParam) override {
        if (message == plat::msg::Notify && lParam != 0) {
            const auto* h = reinterpret_cast<const plat::NotifyHeader*>(lParam);
            notices.push_back({static_cast<int>(h->idFrom), h->code});
            return 0;
        }
        if (message == plat::msg::KeyDown || message == plat::msg::KeyUp ||
            message == plat::msg::Char)
            keys.push_back({message, static_cast<int>(wParam)});
        return Window::WindowProc(message, wParam, lParam);
    }
    std::vector<Notice> notices;
    std::vector<std::pair<std::uint32_t, int>> keys;
};

// A dialog that keeps what its controls tell it, then handles it as dialogs do.
class RecordingDialog : public GDialog {
public:
    plat::LResult WindowProc(std::uint32_t message, plat::WParam wParam,
                             plat::LParam lParam) override {
        if (message == plat::msg::Notify && lParam != 0) {
            const auto* h = reinterpret_cast<const plat::NotifyHeader*>(lParam);
            notices.push_back({static_cast<int>(h->idFrom), h->code});
        }
        if (message == plat::msg::KeyDown || message == plat::msg::KeyUp)
            keys.push_back({message, static_cast<int>(wParam)});
        return GDialog::WindowProc(message, wParam, lParam);
    }
    std::vector<Notice> notices;
    std::vector<std::pair<std::uint32_t, int>> keys;
};

inline std::ostream& operator<<(std::ostream& os, const Notice& n) {
    return os << "{id " << n.id << ", code " << n.code << "}";
}

class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::RegisterWindowClass(plat::WindowClass{"UiTestHost", 0, {}, false});
        ASSERT_TRUE(host.CreateEx(0, "UiTestHost", "host", plat::ws::Popup | plat::ws::Visible,
                                  {0, 0, 640, 480}, nullptr, 0));
        ASSERT_TRUE(graphics.Initialize(&host, 640, 480, 8));
        ASSERT_TRUE(map.LoadFromBytes(fixtures::SpriteFile(24, 16, ButtonFrames())));
        ASSERT_TRUE(frames.CreateFromSpriteMap(&graphics, &map));
        ASSERT_TRUE(screen.Create(&graphics, 640, 480));
        screen.Fill(nullptr, kScreen);
        const plat::Rect all{0, 0, 640, 480};
        screenView.Attach(&screen, graphics.Back(), &all, 0, 0);
        Drain();
        host.notices.clear();
    }

    // A sprite of the test file at (x, y), drawn through view from picture.
    std::unique_ptr<GSprite> Sprite(int set, int x, int y, GSurface* picture, GViewport* view) {
        auto s = std::make_unique<GSprite>(x, y, 0, &frames, set, &map);
        s->AttachTo(picture, view);
        return s;
    }
    // A sprite standing on the host's full-screen picture.
    std::unique_ptr<GSprite> ScreenSprite(int set, int x, int y) {
        return Sprite(set, x, y, &screen, &screenView);
    }

    // Dispatches everything waiting (injected input first reaches the queue here).
    static void Drain() {
        plat::Message m;
        while (plat::PeekMessage(&m)) {
            plat::TranslateMessage(m);
            plat::DispatchMessage(m);
        }
    }

    char Primary(int x, int y) const {
        return static_cast<char>(graphics.Primary()->Raw()->PixelAt(x, y));
    }
    char Back(int x, int y) const {
        return static_cast<char>(graphics.Back()->Raw()->PixelAt(x, y));
    }

    // A fresh window system before any window object of the test exists.
    plat::HeadlessBackend* backend = &plat::InstallHeadlessBackend();
    Recorder host; // before the test's windows: it outlives them
    GGraphics graphics;
    GSpriteMap map;
    GSurface frames;
    GSurface screen;
    GViewport screenView{&graphics};
};

// A dialog that covers the screen, shown and painted, with mouse helpers. The
// dialog takes the highlight back when the mouse leaves a button for its face.
class DialogHostTest : public UiTest {
protected:
    static constexpr char kFace = 24;

    void SetUp() override {
        UiTest::SetUp();
        const plat::Rect all{0, 0, 640, 480};
        ASSERT_TRUE(dialog.Create(&graphics, &host, &all, 1, false));
        dialog.ShowWindow(plat::sw::Show);
        dialog.UpdateWindow();
    }

    std::unique_ptr<GSprite> DialogSprite(int set, int x, int y) {
        return Sprite(set, x, y, dialog.Surface(), dialog.Viewport());
    }
    // Moves the mouse (screen coordinates) and lets the windows handle it.
    void Move(int x, int y) {
        backend->MoveMouse(x, y);
        Drain();
    }
    void Press() {
        backend->PressMouse(plat::input::MouseButton::Left);
        Drain();
    }
    void Release() {
        backend->ReleaseMouse(plat::input::MouseButton::Left);
        Drain();
    }

    RecordingDialog dialog;
};

} // namespace uitest
