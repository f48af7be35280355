/*
 * Routes messages, focus and activation between windows, and keeps the z-order that painting and
 * hit tests read. Activate raises a top-level window, sends the activation messages and ends in
 * SetFocusTo, which calls Activate in turn when its target lies in another top-level window. While
 * appActive is false, both send nothing and record what SetApplicationActive(true) will use.
 * Handlers run inside Send and may move the focus or destroy windows, so state and liveness are
 * tested again after a send.
 */
#include "window_manager.h"

#include "plat/clock.h"

#include <algorithm>

namespace plat {

WindowManager& WindowManager::Get() {
    static WindowManager manager;
    return manager;
}

LResult WindowManager::Send(Window* w, std::uint32_t message, WParam wParam, LParam lParam) {
    // The address is only looked up in a set, so a null or destroyed window gives 0 without being
    // dereferenced. Testing objects rather than windows lets an object receive messages while its
    // window does not exist.
    if (!IsLiveObject(w))
        return 0;
    return w->WindowProc(message, wParam, lParam);
}

void WindowManager::Post(Window* w, std::uint32_t message, WParam wParam, LParam lParam) {
    // Time and cursor position are those of posting, not of retrieval. The raw pointer stays
    // queued until the message is taken or PurgeMessagesFor removes it.
    posted.push_back(Message{w, message, wParam, lParam, GetTickCount(), cursor});
}

// Drops the queued messages and the references to w held here, comparing addresses only. No
// KillFocus or activation message is sent, and no other window takes over.
void WindowManager::PurgeMessagesFor(const Window* w) {
    std::erase_if(posted, [w](const Message& m) { return m.window == w; });
    if (lastKeyMessage && lastKeyMessage->window == w)
        lastKeyMessage.reset();
    if (focus == w)
        focus = nullptr;
    if (focusToRestore == w)
        focusToRestore = nullptr;
    if (active == w)
        active = nullptr;
    if (main == w)
        main = nullptr;
    std::erase(topLevels, w);
}

// Follows parents, not owners, so an owned pop-up is not inside its owner. A null w gives false.
bool WindowManager::IsInside(const Window* w, const Window* ancestorOrSelf) const {
    for (const Window* p = w; p; p = p->parent_)
        if (p == ancestorOrSelf)
            return true;
    return false;
}

namespace {

// A pop-up counts as top-most when it or any of its owners has the top-most style.
bool EffectivelyTopMost(const Window* w) {
    for (; w; w = w->GetOwner())
        if (w->GetExStyle() & ws_ex::TopMost)
            return true;
    return false;
}

bool OwnedBy(const Window* w, const Window* owner) {
    for (const Window* o = w->GetOwner(); o; o = o->GetOwner())
        if (o == owner)
            return true;
    return false;
}

} // namespace

void WindowManager::RaiseTopLevel(Window* w) {
    // w and everything it owns move to the top, keeping their own order; then
    // top-most windows are kept above the others.
    std::vector<Window*> moved;
    std::vector<Window*> rest;
    for (Window* t : topLevels)
        (t == w || OwnedBy(t, w) ? moved : rest).push_back(t);
    // Bottom comes first in the list, so w goes to the front of its group and its pop-ups stay
    // above it. With P owned by A, raising A in [P, A, B] gives moved [A, P] and the result [B, A,
    // P].
    std::stable_partition(moved.begin(), moved.end(), [w](Window* t) { return t == w; });
    rest.insert(rest.end(), moved.begin(), moved.end());
    // The windows that are not top-most go to the front, that is, below. If B is top-most in that
    // example, the final order is [A, P, B] although A was raised.
    std::stable_partition(rest.begin(), rest.end(),
                          [](Window* t) { return !EffectivelyTopMost(t); });
    topLevels = std::move(rest);
}

// Returns the previous focus, or the previously remembered one while the application is inactive.
// A null w clears the focus; a dead w changes nothing and gives null.
Window* WindowManager::SetFocusTo(Window* w) {
    Window* old = focus;
    if (w && !IsLiveWindow(w))
        return nullptr;
    if (!appActive) {
        // Remembered and given back when the application becomes active again.
        Window* previous = focusToRestore;
        focusToRestore = w;
        if (w && w->GetTopLevel() != active) {
            active = w->GetTopLevel();
            RaiseTopLevel(active);
        }
        return previous;
    }
    if (w == old)
        return old;
    if (w) {
        Window* top = w->GetTopLevel();
        // Activate makes top the active window before it calls back here, so the nested call
        // passes this test and the recursion ends.
        if (top != active) {
            // Activating its top-level window gives w the focus directly.
            Activate(top, w);
            return old;
        }
    }
    // Set before KillFocus is sent, so the handler of the old window already sees the new focus.
    focus = w;
    if (IsLiveWindow(old))
        Send(old, msg::KillFocus, WindowParam(w), 0);
    // The KillFocus handler may have moved the focus or destroyed w; SetFocus goes out only if w
    // still holds it.
    if (w && focus == w && IsLiveWindow(w))
        Send(w, msg::SetFocus, WindowParam(IsLiveWindow(old) ? old : nullptr), 0);
    return old;
}

// A null w deactivates the current window. focusTarget, when given, gets the focus; otherwise a
// focus already inside w stays where it is.
void WindowManager::Activate(Window* w, Window* focusTarget) {
    if (w && !IsLiveWindow(w))
        return;
    Window* old = active;
    if (w)
        RaiseTopLevel(w);
    // No messages here: active and focusToRestore are stored for SetApplicationActive, which sends
    // them on return.
    if (!appActive) {
        active = w;
        focusToRestore = focusTarget ? focusTarget : w;
        return;
    }
    if (w != old) {
        active = w;
        if (IsLiveWindow(old))
            Send(old, msg::Activate, wa::Inactive, static_cast<LParam>(WindowParam(w)));
        // Handling the Inactive message may have activated another window, and then that nested
        // activation stands. The same test below keeps the focus from being pulled back.
        if (w && active == w)
            Send(w, msg::Activate, wa::Active,
                 static_cast<LParam>(WindowParam(IsLiveWindow(old) ? old : nullptr)));
    }
    if (!w || active != w)
        return;
    Window* target = focusTarget ? focusTarget : w;
    if (!focusTarget && focus && IsInside(focus, w))
        return; // the focus is already inside the window
    SetFocusTo(target);
}

void WindowManager::ActivateAfterHiding(Window* hidden) {
    // The owner takes over when it can, else the top-most visible top-level window.
    Window* next = nullptr;
    // Hidden or minimised owners are skipped, so the search climbs to the nearest owner that can
    // be used.
    for (Window* o = hidden->GetOwner(); o && !next; o = o->GetOwner())
        if (o->IsWindowVisible() && !o->IsIconic())
            next = o;
    for (auto it = topLevels.rbegin(); it != topLevels.rend() && !next; ++it)
        if (*it != hidden && (*it)->IsWindowVisible() && !(*it)->IsIconic())
            next = *it;
    if (next) {
        Activate(next, nullptr);
    } else {
        // With no successor the focus simply ends. It is cleared before the send, so the handler
        // finds no focused window.
        if (appActive && focus && IsInside(focus, hidden)) {
            Window* old = focus;
            focus = nullptr;
            Send(old, msg::KillFocus, 0, 0);
        }
        if (active == hidden)
            active = nullptr;
    }
}

void WindowManager::SetApplicationActive(bool on) {
    if (on == appActive)
        return;
    appActive = on;
    everActive = everActive || on;
    // Iterating over a copy lets a listener add or remove entries during the calls. A listener
    // removed meanwhile is still called in this round.
    auto listeners = activationListeners;
    for (auto& [handle, listener] : listeners)
        if (listener)
            listener(on);
    std::vector<Window*> tops;
    for (Window* t : TopLevelsInCreationOrder())
        tops.push_back(t);
    if (!on) {
        Window* old = focus;
        // The focus is put aside but active is kept: both are needed to choose the target when the
        // application comes back.
        focusToRestore = old;
        focus = nullptr;
        if (IsLiveWindow(active))
            Send(active, msg::Activate, wa::Inactive, 0);
        // A handler may reactivate the application; the appActive test then stops the remaining
        // messages of this outdated change.
        for (Window* t : tops)
            if (IsLiveWindow(t) && !appActive)
                Send(t, msg::ActivateApp, 0, 0);
        if (IsLiveWindow(old) && !appActive)
            Send(old, msg::KillFocus, 0, 0);
        return;
    }
    for (Window* t : tops)
        if (IsLiveWindow(t) && appActive)
            Send(t, msg::ActivateApp, 1, 0);
    if (!appActive)
        return;
    Window* target = active;
    // The remembered window may have been destroyed, hidden or minimised meanwhile, so the
    // top-most usable window stands in for it.
    if (!IsLiveWindow(target) || !target->IsWindowVisible() || target->IsIconic()) {
        target = nullptr;
        for (auto it = topLevels.rbegin(); it != topLevels.rend() && !target; ++it)
            if ((*it)->IsWindowVisible() && !(*it)->IsIconic())
                target = *it;
    }
    Window* restore = focusToRestore;
    focusToRestore = nullptr;
    if (!target)
        return;
    // A remembered focus outside the target is dropped, as passing it to Activate would move
    // activation to another top-level window.
    if (!(IsLiveWindow(restore) && IsInside(restore, target)))
        restore = nullptr;
    active = nullptr; // so that the window gets its activation message again
    Activate(target, restore);
}

std::vector<Window*> WindowManager::TopLevelsInCreationOrder() const {
    std::vector<Window*> tops = topLevels;
    std::sort(tops.begin(), tops.end(), [](const Window* a, const Window* b) {
        return a->creationOrder_ < b->creationOrder_;
    });
    return tops;
}

Window* WindowManager::HitTest(Point screen) const {
    for (auto it = topLevels.rbegin(); it != topLevels.rend(); ++it) {
        Window* w = *it;
        if (!w->visible_ || w->minimized_ || !w->GetWindowRect().Contains(screen))
            continue;
        // Descend into the topmost child under the point, as deep as it goes.
        for (bool deeper = true; deeper;) {
            deeper = false;
            const Rect parentArea = w->GetWindowRect();
            // Later children are drawn over earlier ones, so the scan runs backwards and the first
            // hit is the top one. A child's part outside its parent cannot be hit.
            for (auto c = w->children_.rbegin(); c != w->children_.rend(); ++c) {
                Window* child = *c;
                if (!child->visible_)
                    continue;
                const Rect area = Intersect(child->GetWindowRect(), parentArea);
                if (area.Contains(screen)) {
                    w = child;
                    deeper = true;
                    // Must follow the assignment at once: the loop condition reads w->children_,
                    // which now belongs to the child while c still points into the parent's list.
                    break;
                }
            }
        }
        return w;
    }
    return nullptr;
}

// For top-levels A and B, where A has children x and y, the order is A, x, y, B. Hidden windows
// are included, so callers filter them.
std::vector<Window*> WindowManager::DrawingOrder() const {
    std::vector<Window*> order;
    std::function<void(Window*)> add = [&](Window* w) {
        order.push_back(w);
        for (Window* c : w->children_)
            add(c);
    };
    for (Window* t : topLevels)
        add(t);
    return order;
}

// Taking the first match in drawing order paints a parent before its children. Areas of hidden or
// minimised windows stay pending.
Window* WindowManager::FindPaintWindow() const {
    for (Window* w : DrawingOrder())
        if (!w->update_.IsEmpty() && w->IsWindowVisible() && !w->GetTopLevel()->IsIconic())
            return w;
    return nullptr;
}

void WindowManager::InvalidateBelow(const Window* w, const Rect& screenArea) {
    if (screenArea.IsEmpty())
        return;
    for (Window* other : DrawingOrder()) {
        if (other == w)
            break; // everything after w in drawing order lies above it
        if (IsInside(other, w) || !other->IsWindowVisible())
            continue;
        const Rect area = Intersect(screenArea, other->GetWindowRect());
        if (area.IsEmpty())
            continue;
        // Update areas are kept in client coordinates. With the client origin at screen (100, 50),
        // an area starting at (120, 60) is stored as starting at (20, 10).
        const Point origin = other->ClientToScreen({0, 0});
        Rect local = area.Offset(-origin.x, -origin.y);
        other->update_ = Union(other->update_, local);
        other->erasePending_ = true;
    }
}

Rect WindowManager::CursorBounds() const {
    Rect bounds{0, 0, kLogicalWidth, kLogicalHeight};
    if (clip) {
        const Rect inside = Intersect(*clip, bounds);
        // A clip entirely off the screen is ignored. The bounds thus never become empty, which
        // std::clamp needs for its lower limit not to exceed the upper.
        if (!inside.IsEmpty())
            bounds = inside;
    }
    return bounds;
}

Point WindowManager::ClampToCursorBounds(Point p) const {
    const Rect b = CursorBounds();
    // Right and bottom are exclusive: with bounds from 0 to 640, x = 700 becomes 639.
    return {std::clamp(p.x, b.left, b.right - 1), std::clamp(p.y, b.top, b.bottom - 1)};
}

void WindowManager::QueueInput(InputItem item) {
    item.time = GetTickCount();
    input.push_back(std::move(item));
}

void WindowManager::QueueMouseMove(Point p) {
    // Pending moves are coalesced: only the latest position is delivered.
    if (!input.empty() && input.back().kind == InputItem::Kind::MouseMove) {
        // Only the last item is merged, so a button event between two moves keeps its place and
        // the click is not delivered after the later position.
        input.back().position = p;
        input.back().mouseKeys = buttonsHeld;
        input.back().time = GetTickCount();
        return;
    }
    InputItem item;
    item.kind = InputItem::Kind::MouseMove;
    item.position = p;
    item.mouseKeys = buttonsHeld;
    QueueInput(std::move(item));
}

void WindowManager::UpdateCursorShape(Window* under) {
    Cursor shape;
    if (under) {
        // No window, or a class that is not registered, leaves the default cursor.
        auto it = classes.find(under->GetClassName());
        if (it != classes.end())
            shape = it->second.cursor;
    }
    if (shape == shownShape)
        return;
    shownShape = shape;
    GetBackend().SetCursorShape(shape);
}

// Forgets all windows without sending messages or deleting objects.
void WindowManager::Reset() {
    objects.clear();
    windows.clear();
    topLevels.clear();
    classes.clear();
    main = focus = focusToRestore = active = nullptr;
    appActive = everActive = false;
    activationListeners.clear();
    posted.clear();
    quitPosted = false;
    quitCode = 0;
    input.clear();
    lastKeyMessage.reset();
    lastKeyText.clear();
    presentHook = nullptr;
    showCount = 0;
    clip.reset();
    cursor = {kLogicalWidth / 2, kLogicalHeight / 2};
    shownShape = Cursor{-1};
    modifiers = {};
    buttonsHeld = 0;
    gameScreenMode = false;
}

} // namespace plat
