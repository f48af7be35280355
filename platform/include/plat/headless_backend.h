#pragma once
// The headless backend for tests: a clock advanced by hand, input injected by
// the test (seen by the program when it next pumps), and records of what the
// program showed: the last presented frame and palette, message boxes, the
// real window's state and the cursor.

#include "plat/backend.h"
#include "plat/input.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace plat {

class HeadlessBackend : public Backend {
public:
    HeadlessBackend();

    // Clock. A wait with a limit (WaitMessageUntil, Delay) advances the clock
    // by the limit when nothing is injected; with auto-advance off, time stands
    // still and such waits return at once.
    void SetClock(std::uint32_t ms) { clock_ = ms; }
    void AdvanceClock(std::uint32_t ms) { clock_ += ms; }
    void SetAutoAdvance(bool on) { autoAdvance_ = on; }
    void SetWallClock(std::int64_t seconds) { wallClock_ = seconds; }
    void SetDesktopSize(Point size) { desktop_ = size; }
    void SetDisplayAvailable(bool available) { displayAvailable_ = available; }
    void SetCursorReadable(bool readable) { cursorReadable_ = readable; }

    // Injected input, delivered at the next pump in this order.
    void MoveMouse(int x, int y);
    void PressMouse(input::MouseButton button, bool down = true);
    void ReleaseMouse(input::MouseButton button) { PressMouse(button, false); }
    void Click(int x, int y, input::MouseButton button = input::MouseButton::Left);
    void KeyDown(int vkCode, bool repeat = false, std::string text = {});
    void KeyUp(int vkCode);
    void PressKey(int vkCode); // down then up
    void TypeText(std::string utf8);
    void SetModifiers(const input::Modifiers& modifiers);
    void FocusLost();
    void FocusGained();
    void RequestClose();
    void UserMinimize(bool minimized);
    bool HasPendingInput() const { return !pending_.empty(); }
    // Runs action when the clock reaches tick while the program waits (as an
    // OS event would arrive then): a wait ends at that tick, runs it and
    // returns. One action at a time; a new one replaces it.
    void AtTime(std::uint32_t tick, std::function<void()> action);
    // How often the program waited for OS events: its wake-ups.
    int WaitCount() const { return waits_; }

    // Message boxes: answers queued here are used in order; after that a box
    // is answered with its first button (OK or Yes).
    struct MessageBoxRecord {
        std::string text;
        std::string caption;
        std::uint32_t type = 0;
    };
    void QueueMessageBoxAnswer(int answer) { answers_.push_back(answer); }
    const std::vector<MessageBoxRecord>& MessageBoxes() const { return boxes_; }

    // Presentation.
    struct Frame {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> pixels; // width * height, tightly packed
        PaletteEntry palette[256];
        std::uint8_t At(int x, int y) const { return pixels[y * width + x]; }
    };
    const std::optional<Frame>& LastFrame() const { return frame_; }
    int PresentCount() const { return presents_; }
    bool PresentationSuspended() const { return suspended_; }

    // The real window and the cursor as the program left them.
    bool WindowOpen() const { return open_; }
    const std::string& WindowTitle() const { return title_; }
    RealWindowState WindowState() const { return state_; }
    Cursor CursorShape() const { return cursorShape_; }
    bool CursorVisible() const { return cursorVisible_; }
    const std::optional<Rect>& CursorClip() const { return clip_; }
    const std::vector<Point>& Warps() const { return warps_; }

    // Backend.
    void PumpEvents() override;
    bool WaitForEvents(std::uint32_t timeoutMs) override;
    std::uint32_t Milliseconds() override;
    std::int64_t WallClock() override { return wallClock_; }
    Point DesktopSize() override { return desktop_; }
    bool OpenWindow(std::string_view title) override;
    void CloseWindow() override { open_ = false; }
    void SetWindowState(RealWindowState state) override { state_ = state; }
    void SetCursorShape(Cursor cursor) override { cursorShape_ = cursor; }
    void SetCursorVisible(bool visible) override { cursorVisible_ = visible; }
    void SetCursorClip(const std::optional<Rect>& clip) override { clip_ = clip; }
    void WarpCursor(Point logical) override {
        warps_.push_back(logical);
        mouse_ = logical;
    }
    bool CanReadCursor() override { return cursorReadable_ && open_; }
    int ShowMessageBox(std::string_view text, std::string_view caption,
                       std::uint32_t type) override;
    void PresentFrame(const std::uint8_t* pixels, int pitch, int width, int height,
                      const PaletteEntry palette[256]) override;
    void SuspendPresentation() override { suspended_ = true; }
    void ResumePresentation() override { suspended_ = false; }

private:
    std::uint32_t clock_ = 0;
    bool autoAdvance_ = true;
    Point mouse_{320, 240};
    std::int64_t wallClock_ = 946684800; // 2000-01-01
    Point desktop_{1280, 1024};
    bool displayAvailable_ = true;
    bool cursorReadable_ = true;
    std::deque<std::function<void()>> pending_;
    std::uint32_t actionTick_ = 0;
    std::function<void()> action_;
    int waits_ = 0;
    std::deque<int> answers_;
    std::vector<MessageBoxRecord> boxes_;
    std::optional<Frame> frame_;
    int presents_ = 0;
    bool suspended_ = false;
    bool open_ = false;
    std::string title_;
    RealWindowState state_ = RealWindowState::Hidden;
    Cursor cursorShape_;
    bool cursorVisible_ = true;
    std::optional<Rect> clip_;
    std::vector<Point> warps_;
};

// Installs a fresh headless backend (after resetting the window system) and
// returns it; the window system owns it.
HeadlessBackend& InstallHeadlessBackend();

} // namespace plat
