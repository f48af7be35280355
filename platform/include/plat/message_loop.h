#pragma once
// The thread's message queue. Order of retrieval: posted messages (FIFO), the
// quit message once posted ones are gone, input (mouse, keys, characters) in
// arrival order, then paint messages for invalid windows (parents first).
// Input is routed when it is retrieved: mouse to the topmost visible window
// under the cursor, keys to the focus window (dropped when there is none).

#include "plat/geometry.h"

#include <cstdint>
#include <functional>

namespace plat {

class Window;

struct Message {
    Window* window = nullptr; // null for thread messages (quit)
    std::uint32_t message = 0;
    WParam wParam = 0;
    LParam lParam = 0;
    std::uint32_t time = 0; // tick count when it was queued
    Point point;            // cursor position when it was queued
};

// Removes at most one message into *out; false at once when there is none.
// Before looking, OS events are pumped into the queue and the present hook runs.
bool PeekMessage(Message* out);
// Like PeekMessage but leaves the message in the queue.
bool PeekMessageNoRemove(Message* out);
// Waits for a message: returns 1 for an ordinary message, 0 for quit, and -1
// when none can ever arrive (a headless backend with nothing injected).
int GetMessage(Message* out);
// For key downs queues the character (Char, or SysChar for system keys) the
// key produces, to be retrieved next. True when a character was queued.
bool TranslateMessage(const Message& m);
// Calls the target window's procedure; a message without a window does nothing.
LResult DispatchMessage(const Message& m);

bool PostMessage(Window* window, std::uint32_t message, WParam wParam = 0, LParam lParam = 0);
LResult SendMessage(Window* window, std::uint32_t message, WParam wParam = 0, LParam lParam = 0);
void PostQuitMessage(int exitCode);

// True when a message (including a paint) is waiting.
bool HasMessage();
// Waits until a message is waiting or the tick count reaches deadline
// (wrap-safe); true when a message is waiting. Lets loops idle instead of spin.
bool WaitMessageUntil(std::uint32_t deadlineTick);
// Waits once for OS events (a short while at most); true when a message is waiting.
bool WaitMessage();

// Reads OS events into the queue without dispatching anything.
void PumpEvents();

// Runs at every peek, wait and busy-wait turn; the display uses it to present
// the primary page when it changed. One hook; setting another replaces it.
void SetPresentHook(std::function<void()> hook);
void RunPresentHook();

} // namespace plat
