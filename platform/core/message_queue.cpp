/*
 * Delivers messages to the program's loop: the peek, wait and get calls run the present hook, pump
 * backend events, and then ask Retrieve for the next message. Retrieve serves posted messages
 * first, then quit, then input, then paint. TranslateMessage turns the key message last removed by
 * Retrieve into posted characters, so it belongs between retrieval and DispatchMessage. Queues,
 * focus, cursor and the remembered key all live in the one WindowManager.
 */
#include "plat/backend.h"
#include "plat/clock.h"
#include "plat/input.h"
#include "plat/keys.h"
#include "plat/message_loop.h"
#include "plat/messages.h"
#include "plat/window.h"
#include "window_manager.h"

#include <string>

namespace plat {
namespace {

std::uint32_t MouseMessage(input::MouseButton button, bool down) {
    switch (button) {
    case input::MouseButton::Left:
        return down ? msg::LButtonDown : msg::LButtonUp;
    case input::MouseButton::Right:
        return down ? msg::RButtonDown : msg::RButtonUp;
    case input::MouseButton::Middle:
        break;
    }
    return down ? msg::MButtonDown : msg::MButtonUp;
}

// Alt-modified keys (without Ctrl, which makes AltGr) and F10 are system keys.
bool IsSystemKey(const InputItem& item) {
    if (item.vk == vk::F10)
        return true;
    // The Alt key's own press and release are classed without looking at the alt modifier, which
    // may or may not already reflect the change.
    if (item.vk == vk::Menu)
        return !item.modifiers.control;
    return item.modifiers.alt && !item.modifiers.control;
}

// A first press gives just the count of 1, a repeat adds WasDown, and a release carries both
// WasDown and Releasing.
LParam KeyParam(const InputItem& item) {
    std::uint32_t flags = 1; // repeat count
    if (item.modifiers.alt)
        flags |= key_flags::AltDown;
    if (!item.down || item.repeat)
        flags |= key_flags::WasDown;
    if (!item.down)
        flags |= key_flags::Releasing;
    return static_cast<LParam>(flags);
}

// Shift and Ctrl come from the item's copy, so they match the moment of the event rather than of
// retrieval.
WParam MouseKeys(const InputItem& item) {
    WParam keys = item.mouseKeys;
    if (item.modifiers.shift)
        keys |= mk::Shift;
    if (item.modifiers.control)
        keys |= mk::Control;
    return keys;
}

} // namespace

// Finds the next message, leaving it queued when remove is false. Even then the call has effects:
// messages for dead windows and input without a taker are discarded, and focus and minimize items
// are carried out. When it returns false, out is untouched.
bool WindowManager::Retrieve(bool remove, Message* out) {
    for (;;) {
        if (!posted.empty()) {
            Message m = posted.front();
            // The window may have died after the message was posted. Messages with no window are
            // kept.
            if (m.window && !IsLiveWindow(m.window)) {
                posted.pop_front();
                continue;
            }
            if (remove)
                posted.pop_front();
            *out = m;
            return true;
        }
        // Quit is a flag rather than a queue entry, so everything already posted is delivered
        // before it.
        if (quitPosted) {
            *out = Message{nullptr, msg::Quit,      static_cast<WParam>(quitCode),
                           0,       GetTickCount(), cursor};
            if (remove)
                quitPosted = false;
            return true;
        }
        if (!input.empty()) {
            const InputItem item = input.front();
            // Input keeps the time it was queued with; mouse items also replace the point below
            // with their own position.
            Message m{nullptr, 0, 0, 0, item.time, cursor};
            switch (item.kind) {
            case InputItem::Kind::Focus:
                // Popped before the call, so a retrieval nested inside it cannot meet the same
                // item again.
                input.pop_front();
                SetApplicationActive(item.down);
                continue;
            case InputItem::Kind::Minimize:
                input.pop_front();
                // Acts only on a real change of state, so a report that matches the window's state
                // does nothing.
                if (IsLiveWindow(main) && main->IsIconic() != item.down)
                    main->ShowWindow(item.down ? sw::Minimize : sw::Restore);
                continue;
            case InputItem::Kind::Close:
                m.window = main;
                m.message = msg::Close;
                break;
            case InputItem::Kind::MouseMove:
            case InputItem::Kind::MouseButton: {
                m.point = item.position;
                // The target is found at retrieval, so the windows count as they stand now, not as
                // they were when the event came in.
                m.window = HitTest(item.position);
                if (m.window) {
                    const Point client = m.window->ScreenToClient(item.position);
                    m.message = item.kind == InputItem::Kind::MouseMove
                                    ? msg::MouseMove
                                    : MouseMessage(item.button, item.down);
                    m.wParam = MouseKeys(item);
                    m.lParam = MakePointParam(client.x, client.y);
                    // A peek must not change the cursor shape.
                    if (remove)
                        UpdateCursorShape(m.window);
                }
                break;
            }
            case InputItem::Kind::Key:
                // Focus is read only now, so keys queued behind a Focus item go to whichever
                // window has focus after it.
                m.window = focus;
                if (IsSystemKey(item))
                    m.message = item.down ? msg::SysKeyDown : msg::SysKeyUp;
                else
                    m.message = item.down ? msg::KeyDown : msg::KeyUp;
                m.wParam = static_cast<WParam>(item.vk);
                m.lParam = KeyParam(item);
                break;
            case InputItem::Kind::Character:
                m.window = focus;
                m.message = msg::Char;
                m.wParam = static_cast<WParam>(item.character);
                m.lParam = 1;
                break;
            }
            if (!m.window) {
                // Nobody to take it: the input is dropped.
                input.pop_front();
                continue;
            }
            if (remove) {
                input.pop_front();
                // Remembered for TranslateMessage, which needs the text and modifiers that a
                // Message cannot carry. A mere peek leaves the earlier key in place.
                if (item.kind == InputItem::Kind::Key && item.down) {
                    lastKeyMessage = m;
                    lastKeyText = item.text;
                    lastKeyModifiers = item.modifiers;
                }
            }
            *out = m;
            return true;
        }
        // Paint has no queue entry, so remove makes no difference: it is reported again for as
        // long as FindPaintWindow returns a window.
        if (Window* w = FindPaintWindow()) {
            *out = Message{w, msg::Paint, 0, 0, GetTickCount(), cursor};
            return true;
        }
        return false;
    }
}

void PumpEvents() {
    GetBackend().PumpEvents();
}

void SetPresentHook(std::function<void()> hook) {
    WindowManager::Get().presentHook = std::move(hook);
}

// Does nothing when called from within the hook, so a hook that pumps messages does not recurse.
void RunPresentHook() {
    WindowManager& wm = WindowManager::Get();
    if (!wm.presentHook || wm.inPresentHook)
        return;
    wm.inPresentHook = true;
    // Runs a copy, so the hook may replace itself through SetPresentHook while it is running.
    auto hook = wm.presentHook;
    hook();
    wm.inPresentHook = false;
}

bool PeekMessage(Message* out) {
    RunPresentHook();
    PumpEvents();
    return WindowManager::Get().Retrieve(true, out);
}

bool PeekMessageNoRemove(Message* out) {
    RunPresentHook();
    PumpEvents();
    return WindowManager::Get().Retrieve(false, out);
}

// Looks without pumping, so callers pump first to see fresh events.
bool HasMessage() {
    Message m;
    return WindowManager::Get().Retrieve(false, &m);
}

bool WaitMessageUntil(std::uint32_t deadlineTick) {
    for (;;) {
        RunPresentHook();
        PumpEvents();
        if (HasMessage())
            return true;
        // The signed difference survives the tick counter's wrap: deadline 5 at tick 0xFFFFFFFB
        // leaves 10 ms. It holds for deadlines less than 2^31 ms away.
        const auto remaining = static_cast<std::int32_t>(deadlineTick - GetTickCount());
        if (remaining <= 0)
            return false;
        // A false result ends the wait; one last pump and check give the answer.
        if (!GetBackend().WaitForEvents(static_cast<std::uint32_t>(remaining))) {
            PumpEvents();
            return HasMessage();
        }
    }
}

// Can return true with nothing to retrieve, since a wake-up alone is enough; callers must look
// again.
bool WaitMessage() {
    RunPresentHook();
    PumpEvents();
    if (HasMessage())
        return true;
    const bool mayArrive = GetBackend().WaitForEvents(Backend::kWaitForever);
    PumpEvents();
    return HasMessage() || mayArrive;
}

// Returns 1 for a message, 0 for quit and -1 when waiting fails with nothing left to fetch, so a
// loop has to test for a result above 0.
int GetMessage(Message* out) {
    WindowManager& wm = WindowManager::Get();
    for (;;) {
        RunPresentHook();
        PumpEvents();
        if (wm.Retrieve(true, out))
            return out->message == msg::Quit ? 0 : 1;
        if (!GetBackend().WaitForEvents(Backend::kWaitForever)) {
            PumpEvents();
            if (wm.Retrieve(true, out))
                return out->message == msg::Quit ? 0 : 1;
            return -1;
        }
    }
}

// Posts the characters of a key press. Posted messages come before input in Retrieve, so they
// arrive ahead of the next queued key.
bool TranslateMessage(const Message& m) {
    WindowManager& wm = WindowManager::Get();
    if (m.message != msg::KeyDown && m.message != msg::SysKeyDown)
        return false;
    const std::uint32_t charMessage = m.message == msg::KeyDown ? msg::Char : msg::SysChar;
    // The characters are Unicode code points: the desktop's text as it came,
    // or the key's character on a US layout.
    std::vector<std::uint32_t> text;
    // The saved text belongs to one key press only, so every field must match. Any other key
    // message falls back to the US layout.
    const bool retrieved =
        wm.lastKeyMessage && wm.lastKeyMessage->window == m.window &&
        wm.lastKeyMessage->message == m.message && wm.lastKeyMessage->wParam == m.wParam &&
        wm.lastKeyMessage->lParam == m.lParam && wm.lastKeyMessage->time == m.time;
    if (retrieved && !wm.lastKeyText.empty()) {
        text = input::DecodeUtf8(wm.lastKeyText);
    } else {
        // Uses the modifiers as of the key press when known, otherwise the current ones.
        input::Modifiers mods = retrieved ? wm.lastKeyModifiers : wm.modifiers;
        // With alt set, CharacterForKey skips its Ctrl handling, so the key gives its ordinary
        // character.
        if (m.message == msg::SysKeyDown)
            mods.alt = true;
        const int c = input::CharacterForKey(static_cast<int>(m.wParam), mods);
        if (c)
            text.push_back(static_cast<std::uint32_t>(c));
    }
    if (text.empty())
        return false;
    for (std::uint32_t c : text)
        wm.Post(m.window, charMessage, static_cast<WParam>(c), m.lParam);
    return true;
}

LResult DispatchMessage(const Message& m) {
    WindowManager& wm = WindowManager::Get();
    // The window may have been destroyed since retrieval. Messages without a window, such as quit,
    // end here too.
    if (!m.window || !wm.IsLiveWindow(m.window))
        return 0;
    return wm.Send(m.window, m.message, m.wParam, m.lParam);
}

// A null window is accepted and posts a message without a target; a dead one is refused.
bool PostMessage(Window* window, std::uint32_t message, WParam wParam, LParam lParam) {
    WindowManager& wm = WindowManager::Get();
    if (window && !wm.IsLiveWindow(window))
        return false;
    wm.Post(window, message, wParam, lParam);
    return true;
}

LResult SendMessage(Window* window, std::uint32_t message, WParam wParam, LParam lParam) {
    return WindowManager::Get().Send(window, message, wParam, lParam);
}

// Calls made before quit is retrieved merge into one, and the last exit code wins.
void PostQuitMessage(int exitCode) {
    WindowManager& wm = WindowManager::Get();
    wm.quitPosted = true;
    wm.quitCode = exitCode;
}

} // namespace plat
