/*
 * Holds the one installed backend and passes presentation and screen-size calls to it or to the
 * window manager's state. If none is installed when one is first needed, a windowless fallback is
 * created in the same slot, so callers of GetBackend need no null check. Screen size depends on a
 * mode flag in the window manager: the fixed logical size in game mode, the desktop's size
 * otherwise. Activation listeners are kept there too, under integer handles.
 */
#include "plat/backend.h"

#include "system_clock.h"
#include "window_manager.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>
#include <thread>

namespace plat {
namespace {

// Used when the program installed no backend: real clocks, no window.
class FallbackBackend : public Backend {
public:
    void PumpEvents() override {}
    bool WaitForEvents(std::uint32_t timeoutMs) override {
        // No event can ever arrive here, so an endless wait returns at once instead of hanging. A
        // timed wait sleeps its full length, which lets Delay finish without spinning.
        if (timeoutMs == kWaitForever)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(timeoutMs));
        return true;
    }
    std::uint32_t Milliseconds() override { return MonotonicMilliseconds(); }
    std::int64_t WallClock() override { return static_cast<std::int64_t>(std::time(nullptr)); }
    // Matches the logical size, so GetScreenWidth and GetScreenHeight give the same answer in
    // either mode.
    Point DesktopSize() override { return {kLogicalWidth, kLogicalHeight}; }
    bool OpenWindow(std::string_view) override { return false; }
    void CloseWindow() override {}
    void SetWindowState(RealWindowState) override {}
    void SetCursorShape(Cursor) override {}
    void SetCursorVisible(bool) override {}
    void SetCursorClip(const std::optional<Rect>&) override {}
    void WarpCursor(Point) override {}
    bool CanReadCursor() override { return false; }
    int ShowMessageBox(std::string_view text, std::string_view caption, std::uint32_t) override {
        // A string_view need not end in a zero byte, so the lengths are passed explicitly. The
        // answer is 1 whatever buttons were asked for.
        std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(caption.size()), caption.data(),
                     static_cast<int>(text.size()), text.data());
        return 1;
    }
    void PresentFrame(const std::uint8_t*, int, int, int, const PaletteEntry[256]) override {}
    void SuspendPresentation() override {}
    void ResumePresentation() override {}
};

// A local static is built on first use, so start-up code in other files can call this before main.
std::unique_ptr<Backend>& Installed() {
    static std::unique_ptr<Backend> backend;
    return backend;
}

} // namespace

// Destroys the previous backend, so references obtained from GetBackend must not be kept across
// this call. Passing null empties the slot, and the next GetBackend fills it with the fallback.
void SetBackend(std::unique_ptr<Backend> backend) {
    Installed() = std::move(backend);
}

Backend& GetBackend() {
    std::unique_ptr<Backend>& backend = Installed();
    if (!backend)
        backend = std::make_unique<FallbackBackend>();
    return *backend;
}

// The fallback shares the slot with a real backend, so a null test alone would report one as soon
// as GetBackend had been called.
bool HasBackend() {
    return Installed() != nullptr && dynamic_cast<FallbackBackend*>(Installed().get()) == nullptr;
}

void ResetWindowSystem() {
    WindowManager::Get().Reset();
}

void PresentFrame(const std::uint8_t* pixels, int pitch, int width, int height,
                  const PaletteEntry palette[256]) {
    GetBackend().PresentFrame(pixels, pitch, width, height, palette);
}

void SuspendPresentation() {
    GetBackend().SuspendPresentation();
}

void ResumePresentation() {
    GetBackend().ResumePresentation();
}

int GetScreenWidth() {
    return WindowManager::Get().gameScreenMode ? kLogicalWidth : GetBackend().DesktopSize().x;
}

int GetScreenHeight() {
    return WindowManager::Get().gameScreenMode ? kLogicalHeight : GetBackend().DesktopSize().y;
}

void SetGameScreenMode(bool active) {
    WindowManager::Get().gameScreenMode = active;
}

int AddActivationListener(std::function<void(bool active)> listener) {
    WindowManager& wm = WindowManager::Get();
    const int handle = wm.nextListener++;
    wm.activationListeners[handle] = std::move(listener);
    return handle;
}

void RemoveActivationListener(int handle) {
    WindowManager::Get().activationListeners.erase(handle);
}

} // namespace plat
