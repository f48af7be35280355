/*
 * Runs the game's window, input, cursor, message boxes and timing on SDL. The constructor starts
 * SDL video and OpenWindow makes a hidden window with its presenter, which SetWindowState then
 * shows. PumpEvents drains SDL's queue and passes each event to a handler, which turns it into
 * logical picture coordinates or key codes for the input layer. Frames go the other way, through
 * PresentFrame and Render. The handlers and the setters share the logical pointer position, the
 * mouse mode and the states last reported, so that repeated window events are not passed on twice.
 */
#include "plat/sdl_backend.h"

#include "letterbox.h"
#include "plat/input.h"
#include "plat/keys.h"
#include "plat/message_box.h"
#include "plat/profile.h"
#include "plat/resources.h"
#include "plat/verbose.h"
#include "platform/core/system_clock.h"
#include "sdl_cursor.h"
#include "sdl_keys.h"
#include "sdl_presenter.h"
#include "window_size.h"

#include <SDL2/SDL.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace plat {
namespace {

// The user's choices from the "Display" section, read again each time a window is opened.
struct DisplaySettings {
    bool fullscreen = true;
    bool integerScaling = false;
    int windowScale = 2;
    sdl::PresentationSetting presentation = sdl::PresentationSetting::Auto;
};

DisplaySettings ReadDisplaySettings() {
    ProfileStore& store = ApplicationProfile();
    DisplaySettings s;
    s.fullscreen = store.GetProfileInt("Display", "Fullscreen", 1) != 0;
    s.integerScaling = store.GetProfileInt("Display", "Integer Scaling", 0) != 0;
    s.windowScale = store.GetProfileInt("Display", "Window Scale", 2);
    // Out-of-range scales go back to the default instead of the nearest limit: both 0 and 9 become
    // 2.
    if (s.windowScale < 1 || s.windowScale > 8)
        s.windowScale = 2;
    s.presentation =
        sdl::ParsePresentationSetting(store.GetProfileString("Display", "Presentation", "auto"));
    return s;
}

bool HeadlessVideoWanted() {
    const char* video = std::getenv("KVRN_VIDEO");
    return video && std::strcmp(video, "headless") == 0;
}

// Each KMOD mask covers the left and right key together, so either one sets the flag.
input::Modifiers ModifiersFrom(unsigned mod) {
    input::Modifiers m;
    m.shift = (mod & KMOD_SHIFT) != 0;
    m.control = (mod & KMOD_CTRL) != 0;
    m.alt = (mod & KMOD_ALT) != 0;
    m.capsLock = (mod & KMOD_CAPS) != 0;
    return m;
}

// Without video the object still works in part: the clock and timed waits run, message boxes
// answer themselves, and the window calls do nothing or report failure.
class SdlBackend : public Backend {
public:
    SdlBackend() {
        // Must come before SDL_InitSubSystem, which reads the variable to pick its driver. The
        // last argument replaces a value already in the environment, so headless wins over it.
        if (HeadlessVideoWanted())
            setenv("SDL_VIDEODRIVER", "dummy", 1);
        headless_ = HeadlessVideoWanted();
        // The desktop must not blank the screen or keep the mouse mode on
        // focus loss; nearest-neighbour scaling keeps the pixels sharp.
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
        SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        // A window surface, where one is used, goes straight to the window
        // system rather than through an OpenGL texture of SDL's own. Set here,
        // before the sound device's thread may read hints.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        videoReady_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        if (!videoReady_)
            std::fprintf(stderr, "kvrn: no display: %s\n", SDL_GetError());
        // SDL may settle on a driver without a display by itself, so the driver it really chose
        // counts as headless too, not only the one asked for.
        const char* driver = videoReady_ ? SDL_GetCurrentVideoDriver() : nullptr;
        headless_ = headless_ || (driver && (std::strcmp(driver, "dummy") == 0 ||
                                             std::strcmp(driver, "offscreen") == 0));
    }

    ~SdlBackend() override {
        // The window, cursors and presenter belong to the video subsystem and have to go before it
        // is shut down.
        CloseWindow();
        if (videoReady_)
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // Events.
    void PumpEvents() override {
        if (!videoReady_)
            return;
        // The queue is emptied into a list first so that a key press can look at the event after
        // it. Events that arrive while the handlers run wait for the next call.
        std::vector<SDL_Event>& events = events_;
        events.clear();
        SDL_Event e;
        while (SDL_PollEvent(&e))
            events.push_back(e);
        // Closing the last window makes SDL send both a window close event and SDL_QUIT. This
        // flag, shared with HandleWindowEvent, turns the pair into one request per call.
        bool closeSeen = false;
        for (std::size_t i = 0; i < events.size(); ++i) {
            const SDL_Event& ev = events[i];
            switch (ev.type) {
            case SDL_QUIT:
                if (!closeSeen)
                    input::CloseRequested();
                closeSeen = true;
                break;
            case SDL_WINDOWEVENT:
                HandleWindowEvent(ev.window, closeSeen);
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                std::string text;
                // SDL reports the typed characters as a separate event after the key press. When
                // it follows directly, the two are joined into one key change and the text event
                // is skipped, or the characters would be entered twice.
                if (ev.type == SDL_KEYDOWN && i + 1 < events.size() &&
                    events[i + 1].type == SDL_TEXTINPUT) {
                    text = events[i + 1].text.text;
                    ++i;
                }
                HandleKey(ev.key, text);
                break;
            }
            // Text with no key press directly before it, such as from an input method, is passed
            // on by itself.
            case SDL_TEXTINPUT:
                input::TextEntered(ev.text.text);
                break;
            case SDL_MOUSEMOTION:
                HandleMotion(ev.motion);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                HandleButton(ev.button);
                break;
            default:
                break;
            }
        }
    }

    bool WaitForEvents(std::uint32_t timeoutMs) override {
        if (!videoReady_) {
            // With no video no event can ever end the wait, so an endless one is refused.
            if (timeoutMs == kWaitForever)
                return false;
            SDL_Delay(timeoutMs);
            return true;
        }
        if (timeoutMs == kWaitForever) {
            // A null event pointer leaves the event in the queue, where the next PumpEvents finds
            // it.
            SDL_WaitEvent(nullptr);
            return true;
        }
        // SDL's wait counts whole milliseconds and may wake up to one late, so
        // it waits for all but the last; a precise sleep to the start of the
        // due millisecond follows. A loop waiting for its next frame is then
        // never later than one that spins, and nothing spins.
        const std::uint32_t deadline = Milliseconds() + timeoutMs;
        for (;;) {
            // The signed difference stays right when the 32-bit clock wraps: a deadline of 5 seen
            // from 0xFFFFFFFB leaves 10. This holds for timeouts below 2^31 ms. A timeout of 0
            // returns at once.
            const auto remaining = static_cast<std::int32_t>(deadline - Milliseconds());
            if (remaining <= 0)
                return true;
            if (remaining == 1) {
                SleepUntilMillisecond(deadline);
                return true;
            }
            // With 10 ms left SDL waits at most 9. If no event came, the loop measures again and
            // either waits once more, sleeps out the last millisecond or returns.
            if (SDL_WaitEventTimeout(nullptr, remaining - 1) == 1)
                return true;
        }
    }

    std::uint32_t Milliseconds() override { return MonotonicMilliseconds(); }
    std::int64_t WallClock() override { return static_cast<std::int64_t>(std::time(nullptr)); }

    Point DesktopSize() override {
        SDL_DisplayMode mode;
        if (videoReady_ && SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.w > 0)
            return {mode.w, mode.h};
        return {kLogicalWidth, kLogicalHeight};
    }

    // The real window.
    bool OpenWindow(std::string_view title) override {
        // A second call while the window is open changes nothing and reports success.
        if (!videoReady_ || window_)
            return window_ != nullptr;
        settings_ = ReadDisplaySettings();
        fullscreen_ = settings_.fullscreen;
        const std::string name(title);
        // Created hidden, so nothing is seen until SetWindowState shows it. High-DPI output means
        // the drawable area may have more pixels than the window size counts.
        Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        if (fullscreen_)
            flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        // A full-screen window starts out covering the display, so that it
        // does even where no window manager enlarges it.
        SDL_Rect bounds = WindowedBounds(0);
        SDL_Rect display;
        if (fullscreen_ && SDL_GetDisplayBounds(0, &display) == 0)
            bounds = display;
        window_ = SDL_CreateWindow(name.c_str(), bounds.x, bounds.y, bounds.w, bounds.h, flags);
        if (!window_) {
            std::fprintf(stderr, "kvrn: cannot open the window: %s\n", SDL_GetError());
            return false;
        }
        SDL_SetWindowMinimumSize(window_, kLogicalWidth / 2, kLogicalHeight / 2);
        std::string why;
        presenter_ = sdl::CreatePresenter(window_, settings_.presentation, &why);
        if (!presenter_) {
            std::fprintf(stderr, "kvrn: cannot draw into the window: %s\n", SDL_GetError());
            // Undoes the half-finished opening, leaving window_ null so that OpenWindow can be
            // tried again.
            CloseWindow();
            return false;
        }
        if (Verbose())
            std::fprintf(stderr, "kvrn: presentation: %s (%s)\n",
                         std::string(sdl::PathName(presenter_->Path())).c_str(), why.c_str());
        arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
        focusReported_ = false;
        minimizedReported_ = false;
        return true;
    }

    // Can be called repeatedly, and after a partly failed OpenWindow, because each handle is
    // checked and then cleared. The presenter was made for this window and is released before the
    // window is destroyed.
    void CloseWindow() override {
        if (relative_)
            SDL_SetRelativeMouseMode(SDL_FALSE);
        relative_ = false;
        if (programCursor_)
            SDL_FreeCursor(programCursor_);
        if (arrow_)
            SDL_FreeCursor(arrow_);
        programCursor_ = arrow_ = nullptr;
        presenter_.reset();
        if (window_)
            SDL_DestroyWindow(window_);
        window_ = nullptr;
    }

    void SetWindowState(RealWindowState state) override {
        if (!window_)
            return;
        switch (state) {
        case RealWindowState::Normal:
            hidden_ = false;
            SDL_ShowWindow(window_);
            if (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED)
                SDL_RestoreWindow(window_);
            // Cleared here so that the restore event SDL sends for this change is not reported
            // back to the program that asked for it.
            minimizedReported_ = false;
            // Returns to the user's chosen mode, except while presentation is suspended, when the
            // window stays on the desktop.
            SetRealFullscreen(fullscreen_ && !suspended_);
            SDL_RaiseWindow(window_);
            Render();
            break;
        case RealWindowState::Minimized:
            // A minimised program gives the desktop back: full screen ends
            // first and returns when it is restored.
            minimizedReported_ = true;
            hidden_ = false;
            SetRealFullscreen(false);
            SDL_ShowWindow(window_);
            SDL_MinimizeWindow(window_);
            break;
        case RealWindowState::Hidden:
            hidden_ = true;
            SDL_HideWindow(window_);
            break;
        }
    }

    // Cursor.
    void SetCursorShape(Cursor cursor) override {
        shape_ = cursor;
        ApplyCursorShape();
    }
    // Visibility and clip together decide the mouse mode, so both setters store their value and
    // let UpdateMouseMode work out the result.
    void SetCursorVisible(bool visible) override {
        cursorVisible_ = visible;
        UpdateMouseMode();
    }
    void SetCursorClip(const std::optional<Rect>& clip) override {
        clip_ = clip;
        UpdateMouseMode();
    }
    void WarpCursor(Point logical) override {
        // The stored position is the centre of the pixel: casting it to int gives the same pixel
        // back, and small relative motions start from the middle.
        logicalX_ = logical.x + 0.5;
        logicalY_ = logical.y + 0.5;
        if (!window_ || relative_)
            return; // while aiming the position is ours alone
        // Without focus only the stored position changes; the desktop's pointer is left to
        // whatever program the user is in.
        if (!(SDL_GetWindowFlags(window_) & SDL_WINDOW_INPUT_FOCUS))
            return;
        const Point at = sdl::LogicalToWindow(logical, WindowBox());
        SDL_WarpMouseInWindow(window_, at.x, at.y);
    }
    bool CanReadCursor() override { return window_ != nullptr; }

    int ShowMessageBox(std::string_view text, std::string_view caption,
                       std::uint32_t type) override {
        const std::string message(text);
        const std::string title(caption);
        // The order matters: the first button is the default and the last is the answer to Escape.
        // The fallbacks below rely on it through front() and back().
        std::vector<SDL_MessageBoxButtonData> buttons;
        auto add = [&](int id, const char* label, Uint32 flags) {
            buttons.push_back(SDL_MessageBoxButtonData{flags, id, label});
        };
        const Uint32 enter = SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
        const Uint32 escape = SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
        switch (type & mb::ButtonMask) {
        case mb::OkCancel:
            add(id::Ok, "OK", enter);
            add(id::Cancel, "Cancel", escape);
            break;
        case mb::YesNo:
            add(id::Yes, "Yes", enter);
            add(id::No, "No", escape);
            break;
        case mb::YesNoCancel:
            add(id::Yes, "Yes", enter);
            add(id::No, "No", 0);
            add(id::Cancel, "Cancel", escape);
            break;
        default:
            // A single button answers both Enter and Escape.
            add(id::Ok, "OK", enter | escape);
            break;
        }
        Uint32 flags = SDL_MESSAGEBOX_INFORMATION;
        const std::uint32_t icon = type & mb::IconMask;
        if (icon == mb::IconStop)
            flags = SDL_MESSAGEBOX_ERROR;
        else if (icon == mb::IconExclamation)
            flags = SDL_MESSAGEBOX_WARNING;
        // Written even when a box will be shown, so a headless run still leaves the message on the
        // error stream.
        std::fprintf(stderr, "%s: %s\n", title.c_str(), message.c_str());
        if (headless_ || !videoReady_)
            return buttons.front().buttonid; // nobody to answer: the default button
        // A box tied to a hidden window could stay out of sight with it, so it then gets no
        // parent.
        const bool shown = window_ && !(SDL_GetWindowFlags(window_) & SDL_WINDOW_HIDDEN);
        if (relative_)
            SDL_SetRelativeMouseMode(SDL_FALSE);
        // The game may have hidden the pointer, which the user needs for the buttons.
        // UpdateMouseMode sets its visibility again afterwards.
        SDL_ShowCursor(SDL_ENABLE);
        const SDL_MessageBoxData data{
            flags,           shown ? window_ : nullptr,        title.c_str(),
            message.c_str(), static_cast<int>(buttons.size()), buttons.data(),
            nullptr};
        int chosen = 0;
        const bool ok = SDL_ShowMessageBox(&data, &chosen) == 0;
        // Focus moved to the box and back: that is no change of the program's
        // activation, so those window events are dropped and the real state
        // reported afterwards.
        SDL_PumpEvents();
        SDL_FlushEvent(SDL_WINDOWEVENT);
        if (window_ && !hidden_) {
            const bool focused = (SDL_GetWindowFlags(window_) & SDL_WINDOW_INPUT_FOCUS) != 0;
            // Before the first real focus event there is no reported state to compare with, so
            // nothing is sent.
            if (focused != focusReported_ && focusKnown_) {
                focusReported_ = focused;
                input::FocusChanged(focused);
            }
        }
        UpdateMouseMode();
        if (!ok)
            return buttons.front().buttonid;
        // SDL gives -1 when the box is closed without a button; that counts as the last one,
        // Cancel or No where there is one.
        return chosen < 0 ? buttons.back().buttonid : chosen;
    }

    // Presentation.
    void PresentFrame(const std::uint8_t* pixels, int pitch, int width, int height,
                      const PaletteEntry palette[256]) override {
        if (!presenter_ || !pixels)
            return;
        // Setting and showing are separate steps because Render also runs without a new frame, as
        // when the window is uncovered or resized.
        presenter_->SetPicture(pixels, pitch, width, height, palette);
        Render();
    }

    // Leaves full screen without touching fullscreen_, so ResumePresentation can bring back the
    // user's choice.
    void SuspendPresentation() override {
        suspended_ = true;
        SetRealFullscreen(false);
    }
    void ResumePresentation() override {
        // Cleared first, because UpdateMouseMode refuses relative mode while it is set.
        suspended_ = false;
        SetRealFullscreen(fullscreen_);
        UpdateMouseMode();
        Render();
    }

private:
    // Measured in window units, the ones mouse events and SDL_WarpMouseInWindow use, not in
    // drawable pixels, which can differ on high-DPI displays. Before a window exists the picture's
    // own size stands in.
    Rect WindowBox() const {
        int w = kLogicalWidth, h = kLogicalHeight;
        if (window_)
            SDL_GetWindowSize(window_, &w, &h);
        return sdl::LetterboxRect(w, h, settings_.integerScaling);
    }

    void Render() {
        if (presenter_)
            presenter_->Show(settings_.integerScaling);
    }

    // A window of the chosen scale, kept inside the desktop's usable area and
    // centred on it.
    SDL_Rect WindowedBounds(int displayIndex) const {
        SDL_Rect usable{0, 0, 0, 0};
        // The usable area leaves out task bars and the like. If SDL cannot give it the whole
        // display is used, and failing that an empty rectangle.
        if (SDL_GetDisplayUsableBounds(displayIndex, &usable) != 0 &&
            SDL_GetDisplayBounds(displayIndex, &usable) != 0)
            usable = {0, 0, 0, 0};
        Rect frame{};
        if (window_) {
            int top = 0, left = 0, bottom = 0, right = 0;
            if (SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) == 0)
                frame = {left, top, right, bottom};
        }
        const Rect r = sdl::WindowedRect(
            settings_.windowScale, {usable.x, usable.y, usable.x + usable.w, usable.y + usable.h},
            frame);
        return {r.left, r.top, r.Width(), r.Height()};
    }

    void ApplyCursorShape() {
        if (!window_)
            return;
        const Rect box = WindowBox();
        // Whole multiples only: a box 1440 wide gives 1440 / 640 = 2, and one narrower than the
        // picture still gives 1.
        const int scale = std::max(1, box.Width() / kLogicalWidth);
        // The program's cursor is kept until its id or scale changes. Resizing can change the
        // scale, which is why the window events call this method too.
        if (shape_.id != 0 && shape_.id != kStandardArrowCursorId &&
            (shape_.id != programCursorId_ || scale != programCursorScale_)) {
            if (programCursor_)
                SDL_FreeCursor(programCursor_);
            programCursor_ = nullptr;
            // Stored before the lookup, so a resource that is missing or cannot be turned into a
            // cursor is not tried again on each call; the arrow is shown instead.
            programCursorId_ = shape_.id;
            programCursorScale_ = scale;
            if (auto bytes = FindResource(ResourceKind::Cursor, shape_.id))
                programCursor_ = sdl::CreateProgramCursor(*bytes, scale);
        }
        const bool program = shape_.id != 0 && shape_.id != kStandardArrowCursorId;
        SDL_Cursor* use = program && programCursor_ ? programCursor_ : arrow_;
        if (use && use != SDL_GetCursor())
            SDL_SetCursor(use);
    }

    // Hidden and clipped (aiming, dragging): relative mode, with the logical
    // position ours; otherwise the desktop's pointer, mapped to the picture.
    void UpdateMouseMode() {
        const bool focused = window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_INPUT_FOCUS) != 0;
        // Relative mode needs all of these at once, so a change to visibility, clip, focus or
        // suspension must be followed by a call here.
        const bool wantRelative =
            window_ && !cursorVisible_ && clip_.has_value() && focused && !suspended_;
        if (wantRelative != relative_) {
            relative_ = wantRelative;
            SDL_SetRelativeMouseMode(relative_ ? SDL_TRUE : SDL_FALSE);
            // In relative mode the desktop's pointer did not follow the aim, so on leaving it is
            // put where the game believes it is. After a loss of focus it is not moved.
            if (!relative_ && window_ && focused) {
                const Point at = sdl::LogicalToWindow(
                    {static_cast<int>(logicalX_), static_cast<int>(logicalY_)}, WindowBox());
                SDL_WarpMouseInWindow(window_, at.x, at.y);
            }
        }
        SDL_ShowCursor(cursorVisible_ && !relative_ ? SDL_ENABLE : SDL_DISABLE);
    }

    void HandleMotion(const SDL_MouseMotionEvent& m) {
        // Mouse events that SDL makes from touches follow the finger's place on the screen, and
        // their jumps would throw the aim off.
        if (m.which == SDL_TOUCH_MOUSEID && relative_)
            return;
        const Rect box = WindowBox();
        if (relative_) {
            // Motion in window pixels, scaled to the picture; fractions add up.
            logicalX_ += m.xrel * static_cast<double>(kLogicalWidth) / std::max(1, box.Width());
            logicalY_ += m.yrel * static_cast<double>(kLogicalHeight) / std::max(1, box.Height());
            const Rect bounds = clip_.value_or(Rect{0, 0, kLogicalWidth, kLogicalHeight});
            // The right and bottom edges lie outside the clip. Stopping 0.001 short makes 640 into
            // 639.999, which the cast below turns into 639, the last column.
            logicalX_ = std::clamp(logicalX_, static_cast<double>(bounds.left),
                                   static_cast<double>(bounds.right) - 0.001);
            logicalY_ = std::clamp(logicalY_, static_cast<double>(bounds.top),
                                   static_cast<double>(bounds.bottom) - 0.001);
            input::MouseMoved({static_cast<int>(logicalX_), static_cast<int>(logicalY_)});
            return;
        }
        const Point p = sdl::WindowToLogical(m.x, m.y, box);
        // Kept up to date in this mode as well, so relative mode starts from where the pointer was
        // last seen.
        logicalX_ = p.x + 0.5;
        logicalY_ = p.y + 0.5;
        input::MouseMoved(p);
    }

    void HandleButton(const SDL_MouseButtonEvent& b) {
        input::MouseButton button;
        switch (b.button) {
        case SDL_BUTTON_LEFT:
            button = input::MouseButton::Left;
            break;
        case SDL_BUTTON_RIGHT:
            button = input::MouseButton::Right;
            break;
        case SDL_BUTTON_MIDDLE:
            button = input::MouseButton::Middle;
            break;
        default:
            return;
        }
        // In relative mode the event's coordinates say nothing about the aim, so the stored
        // position is used. Otherwise the click's own position is the more exact one.
        Point p{static_cast<int>(logicalX_), static_cast<int>(logicalY_)};
        if (!relative_)
            p = sdl::WindowToLogical(b.x, b.y, WindowBox());
        input::MouseButtonChanged(button, b.state == SDL_PRESSED, p);
    }

    void HandleKey(const SDL_KeyboardEvent& k, const std::string& text) {
        const input::Modifiers m = ModifiersFrom(k.keysym.mod);
        // Alt+Enter switches between full screen and a window; the game never sees it.
        if (k.keysym.scancode == SDL_SCANCODE_RETURN && m.alt && !m.control) {
            // Repeats are ignored, or holding the keys would flip the mode over and over. With
            // Control held as well, the key goes on to the game.
            if (k.type == SDL_KEYDOWN && !k.repeat)
                ToggleFullscreen();
            return;
        }
        const int vkCode = sdl::VirtualKeyFor(k.keysym);
        if (!vkCode)
            return;
        // Set before the key change, so that whoever handles the key sees the modifiers that
        // belong to it.
        input::SetModifiers(m);
        input::KeyChanged(vkCode, k.type == SDL_KEYDOWN, k.repeat != 0, text);
    }

    void HandleWindowEvent(const SDL_WindowEvent& w, bool& closeSeen) {
        // Events can still be queued for a window that has been closed, and other windows have
        // their own ids; neither may change this one's state.
        if (!window_ || w.windowID != SDL_GetWindowID(window_))
            return;
        switch (w.event) {
        case SDL_WINDOWEVENT_CLOSE:
            if (!closeSeen)
                input::CloseRequested();
            closeSeen = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST: {
            const bool gained = w.event == SDL_WINDOWEVENT_FOCUS_GAINED;
            // Set even for a hidden window: from here on ShowMessageBox can compare the real focus
            // with the reported one.
            focusKnown_ = true;
            // Alt+Tab leaves the program with Alt held and returns without its
            // release: the modifiers are read afresh.
            input::SetModifiers(ModifiersFrom(SDL_GetModState()));
            if (hidden_)
                break; // a window the program hid says nothing about activation
            // Passed on only when it differs from the last report, so the program sees strictly
            // alternating activation changes.
            if (gained != focusReported_) {
                focusReported_ = gained;
                input::FocusChanged(gained);
            }
            // Relative mode depends on focus: it ends when the window loses it and returns when
            // the window gains it, if the pointer is still hidden and clipped.
            UpdateMouseMode();
            break;
        }
        case SDL_WINDOWEVENT_MINIMIZED:
            if (!minimizedReported_) {
                minimizedReported_ = true;
                input::Minimized(true);
            }
            break;
        case SDL_WINDOWEVENT_RESTORED:
            if (minimizedReported_) {
                minimizedReported_ = false;
                input::Minimized(false);
            }
            Render();
            break;
        case SDL_WINDOWEVENT_LEAVE:
            // A pointer that left a window quickly still reaches the picture's
            // edge, so scrolling at the edges works in a window too.
            if (!relative_) {
                // The pointer is now outside, so its position is taken from the desktop and made
                // relative to the window. At 50 pixels left of the window that is -50, which
                // WindowToLogical clamps to column 0.
                int gx = 0, gy = 0, wx = 0, wy = 0;
                SDL_GetGlobalMouseState(&gx, &gy);
                SDL_GetWindowPosition(window_, &wx, &wy);
                const Point p = sdl::WindowToLogical(gx - wx, gy - wy, WindowBox());
                logicalX_ = p.x + 0.5;
                logicalY_ = p.y + 0.5;
                input::MouseMoved(p);
            }
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
            // Draws the last picture again, since the window's contents may be gone or the wrong
            // size, then refits the cursor to the new scale.
            Render();
            ApplyCursorShape();
            break;
        default:
            break;
        }
    }

    // Full screen on the desktop, or a window of the chosen scale.
    void SetRealFullscreen(bool on) {
        if (!window_)
            return;
        // SDL_WINDOW_FULLSCREEN_DESKTOP has more than one bit and shares one with plain full
        // screen, so the whole mask is compared.
        const bool now = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) ==
                         SDL_WINDOW_FULLSCREEN_DESKTOP;
        if (on == now)
            return;
        SDL_Rect display;
        if (on && SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_), &display) == 0) {
            // Covers the display even where no window manager enlarges it.
            SDL_SetWindowPosition(window_, display.x, display.y);
            SDL_SetWindowSize(window_, display.w, display.h);
        }
        SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        if (!on) {
            // Done after leaving full screen. A window opened in full screen was created at the
            // display's size and has no smaller one to go back to, so size and place are worked
            // out afresh.
            const SDL_Rect bounds = WindowedBounds(SDL_GetWindowDisplayIndex(window_));
            SDL_SetWindowSize(window_, bounds.w, bounds.h);
            SDL_SetWindowPosition(window_, bounds.x, bounds.y);
        }
    }

    void ToggleFullscreen() {
        if (!window_)
            return;
        fullscreen_ = !fullscreen_;
        SetRealFullscreen(fullscreen_);
        // Saved at once, so the next OpenWindow, which reads the profile, starts in the same mode.
        ApplicationProfile().WriteProfileInt("Display", "Fullscreen", fullscreen_ ? 1 : 0);
        Render();
        ApplyCursorShape();
    }

    bool videoReady_ = false;
    bool headless_ = false;
    DisplaySettings settings_;
    // What the user chose. The real state can differ while minimised or suspended, and is read
    // from SDL's window flags.
    bool fullscreen_ = true;
    bool suspended_ = false;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<sdl::Presenter> presenter_;
    SDL_Cursor* arrow_ = nullptr;
    SDL_Cursor* programCursor_ = nullptr;
    int programCursorId_ = 0;
    int programCursorScale_ = 0;
    Cursor shape_;
    bool cursorVisible_ = true;
    std::optional<Rect> clip_;
    bool relative_ = false;
    // The pointer in picture coordinates with fractions, starting at the centre. In relative mode
    // this is the only record of where the aim is.
    double logicalX_ = kLogicalWidth / 2.0;
    double logicalY_ = kLogicalHeight / 2.0;
    // The focus state last passed to the input layer, not necessarily the window's present one.
    bool focusReported_ = false;
    bool focusKnown_ = false;
    bool minimizedReported_ = false;
    // Starts true because OpenWindow creates the window hidden; focus events are held back until
    // SetWindowState shows it.
    bool hidden_ = true;
    // A member only so that its memory is reused; the contents mean nothing between calls to
    // PumpEvents.
    std::vector<SDL_Event> events_;
};

} // namespace

// A backend comes back even when SDL video could not start; the failure shows later, as OpenWindow
// returning false.
std::unique_ptr<Backend> CreateSdlBackend() {
    return std::make_unique<SdlBackend>();
}

} // namespace plat
