#pragma once
// The backend: what the window system needs of the outside world. The SDL
// backend drives one real window; the headless backend is for tests. The
// program installs one at start-up with SetBackend.
//
// Backends feed input through plat/input.h while pumping.

#include "plat/cursor.h"
#include "plat/geometry.h"
#include "plat/palette_entry.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace plat {

// The state of the program's real window.
enum class RealWindowState { Normal, Minimized, Hidden };

class Backend {
public:
    virtual ~Backend() = default;

    // Reads pending OS events and feeds them to plat/input.h. Never blocks.
    virtual void PumpEvents() = 0;
    // Blocks until an OS event may be pending or timeoutMs passed
    // (kWaitForever: no limit). False when nothing can ever arrive.
    static constexpr std::uint32_t kWaitForever = 0xFFFFFFFFu;
    virtual bool WaitForEvents(std::uint32_t timeoutMs) = 0;

    // The monotonic clock in milliseconds (since boot), wrapping at 2^32.
    virtual std::uint32_t Milliseconds() = 0;
    // Seconds since 1970-01-01 UTC.
    virtual std::int64_t WallClock() = 0;

    // The desktop size in pixels (the screen size before the game's display mode).
    virtual Point DesktopSize() = 0;

    // The real window. OpenWindow fails when no display can be opened.
    virtual bool OpenWindow(std::string_view title) = 0;
    virtual void CloseWindow() = 0;
    virtual void SetWindowState(RealWindowState state) = 0;

    // Cursor: shape over the pointed window, visibility (show count >= 0),
    // clip (logical coordinates, right/bottom exclusive) and warp.
    virtual void SetCursorShape(Cursor cursor) = 0;
    virtual void SetCursorVisible(bool visible) = 0;
    virtual void SetCursorClip(const std::optional<Rect>& clip) = 0;
    virtual void WarpCursor(Point logical) = 0;
    virtual bool CanReadCursor() = 0;

    // A modal box; returns the id:: of the button chosen, 0 on failure.
    virtual int ShowMessageBox(std::string_view text, std::string_view caption,
                               std::uint32_t type) = 0;

    // Shows an 8-bit picture (normally 640 x 480) through the palette.
    virtual void PresentFrame(const std::uint8_t* pixels, int pitch, int width, int height,
                              const PaletteEntry palette[256]) = 0;
    // The game gives the screen back (leaves full screen) and takes it again.
    virtual void SuspendPresentation() = 0;
    virtual void ResumePresentation() = 0;
};

// Installs the backend the window system uses (replacing and destroying the
// previous one). Without a backend a fallback is used: the system monotonic
// clock, no window (creating a top-level window fails), message boxes on stderr.
void SetBackend(std::unique_ptr<Backend> backend);
Backend& GetBackend();
bool HasBackend();

// Forgets every window, message, focus, cursor and activation state (tests;
// every Window object must be gone or destroyed first).
void ResetWindowSystem();

// Presentation, forwarded to the installed backend.
void PresentFrame(const std::uint8_t* pixels, int pitch, int width, int height,
                  const PaletteEntry palette[256]);
void SuspendPresentation();
void ResumePresentation();

// The screen size the program sees: the desktop's until the display takes its
// 640 x 480 mode (SetGameScreenMode(true)), then 640 x 480.
inline constexpr int kLogicalWidth = 640;
inline constexpr int kLogicalHeight = 480;
int GetScreenWidth();
int GetScreenHeight();
void SetGameScreenMode(bool active);

// Called with true when the program becomes the active application and false
// when it stops being it (the sound system mutes). Returns a handle for removal.
int AddActivationListener(std::function<void(bool active)> listener);
void RemoveActivationListener(int handle);

} // namespace plat
