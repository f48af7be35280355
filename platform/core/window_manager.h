#pragma once
// The window system's state: every window object, the top-level z-order,
// focus and activation, the message queue and the cursor. One instance per
// program; only the platform core sees it.

#include "plat/backend.h"
#include "plat/input.h"
#include "plat/message_loop.h"
#include "plat/window.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace plat {

// An input event waiting in the queue; its target is chosen when it is retrieved.
struct InputItem {
    enum class Kind { MouseMove, MouseButton, Key, Character, Close, Focus, Minimize };
    Kind kind = Kind::MouseMove;
    Point position;
    input::MouseButton button = input::MouseButton::Left;
    bool down = false; // button or key down; focus gained; minimised
    int vk = 0;
    bool repeat = false;
    int character = 0;
    std::string text;
    input::Modifiers modifiers;
    WParam mouseKeys = 0;
    std::uint32_t time = 0;
};

class WindowManager {
public:
    static WindowManager& Get();

    // Objects and windows.
    std::unordered_set<const Window*> objects; // every Window object alive
    std::unordered_set<const Window*> windows; // objects whose window exists
    std::vector<Window*> topLevels;            // z-order, bottom first
    std::map<std::string, WindowClass, std::less<>> classes;
    std::uint64_t nextCreationOrder = 1;
    Window* main = nullptr;

    // Focus and activation.
    Window* focus = nullptr;
    Window* focusToRestore = nullptr; // while the application is inactive
    Window* active = nullptr;
    bool appActive = false;
    bool everActive = false;
    std::map<int, std::function<void(bool)>> activationListeners;
    int nextListener = 1;

    // The queue.
    std::deque<Message> posted;
    bool quitPosted = false;
    int quitCode = 0;
    std::deque<InputItem> input;
    // The key message last retrieved and the text the OS gave for it.
    std::optional<Message> lastKeyMessage;
    std::string lastKeyText;
    input::Modifiers lastKeyModifiers;
    std::function<void()> presentHook;
    bool inPresentHook = false;

    // Cursor and input state.
    int showCount = 0;
    std::optional<Rect> clip;
    Point cursor{kLogicalWidth / 2, kLogicalHeight / 2};
    Cursor shownShape{-1};
    input::Modifiers modifiers;
    WParam buttonsHeld = 0;

    bool gameScreenMode = false;

    // Helpers.
    bool IsLiveObject(const Window* w) const { return w && objects.count(w) != 0; }
    bool IsLiveWindow(const Window* w) const { return w && windows.count(w) != 0; }
    LResult Send(Window* w, std::uint32_t message, WParam wParam, LParam lParam);
    void Post(Window* w, std::uint32_t message, WParam wParam, LParam lParam);
    void PurgeMessagesFor(const Window* w);

    void RaiseTopLevel(Window* w);
    void Activate(Window* w, Window* focusTarget);
    void ActivateAfterHiding(Window* hidden);
    void SetApplicationActive(bool active);
    Window* SetFocusTo(Window* w);
    bool IsInside(const Window* w, const Window* ancestorOrSelf) const;

    std::vector<Window*> TopLevelsInCreationOrder() const;
    Window* HitTest(Point screen) const;
    Window* FindPaintWindow() const;
    // Invalidates what the screen area uncovered in every window below w.
    void InvalidateBelow(const Window* w, const Rect& screenArea);
    // Windows in drawing order: bottom-most first, each parent before its children.
    std::vector<Window*> DrawingOrder() const;

    bool Retrieve(bool remove, Message* out);
    void QueueInput(InputItem item);
    void QueueMouseMove(Point p);
    Rect CursorBounds() const;
    Point ClampToCursorBounds(Point p) const;
    void UpdateCursorShape(Window* under);
    // The shape of the window now under the cursor: a window that appears
    // or goes away under a resting pointer changes it as a move would.
    void RefreshCursorShape() { UpdateCursorShape(HitTest(cursor)); }
    void Reset();
};

} // namespace plat
