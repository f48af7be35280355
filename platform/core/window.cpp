/*
 * Implements windows: their creation and teardown, default message handling, position, and the
 * update area that drives painting. The constructor only registers the object; CreateEx makes it a
 * live window, and DestroyWindow with Forget undoes that without deleting the object. Child
 * windows hang in a tree by parent_, while top-level ones may have an owner_ instead. Focus,
 * activation and the set of live windows are shared through WindowManager. Message handlers can
 * destroy windows, so creation and teardown ask IsLiveWindow again before going on.
 */
#include "plat/window.h"

#include "plat/backend.h"
#include "plat/input.h"
#include "plat/keys.h"
#include "window_manager.h"

#include <algorithm>
#include <cstring>

namespace plat {

Window::Window() {
    WindowManager::Get().objects.insert(this);
}

Window::~Window() {
    // Derived parts are already gone at this point, so a subclass that wants to handle its own
    // Destroy message has to be destroyed with DestroyWindow before it is deleted.
    if (created_)
        DestroyWindow();
    WindowManager& wm = WindowManager::Get();
    wm.PurgeMessagesFor(this);
    wm.objects.erase(this);
}

bool Window::CreateEx(std::uint32_t exStyle, std::string_view className,
                      std::string_view windowName, std::uint32_t style, const Rect& rect,
                      Window* parent, int id, void* param) {
    WindowManager& wm = WindowManager::Get();
    if (created_ || !FindWindowClass(className))
        return false;
    const bool child = (style & ws::Child) != 0;
    if (parent && !wm.IsLiveWindow(parent))
        return false;
    if (child && !parent)
        return false;
    if (!child && !wm.main) {
        // The first top-level window is the program's real window.
        if (!GetBackend().OpenWindow(windowName))
            return false;
        opensRealWindow_ = true;
        wm.main = this;
    }
    created_ = true;
    className_ = std::string(className);
    text_ = std::string(windowName);
    // Visible is held back and applied through ShowWindow at the end, so the window is not shown
    // before its Create handler has accepted it.
    style_ = style & ~ws::Visible;
    exStyle_ = exStyle;
    rect_ = rect;
    id_ = id;
    visible_ = false;
    minimized_ = false;
    hiddenByOwner_ = false;
    update_ = {};
    erasePending_ = false;
    creationOrder_ = wm.nextCreationOrder++;
    wm.windows.insert(this);
    if (child) {
        parent_ = parent;
        owner_ = nullptr;
        parent->children_.push_back(this);
    } else {
        parent_ = nullptr;
        // A pop-up is owned by a top-level window: given a child as parent, it takes the top of
        // that child's tree.
        owner_ = parent ? parent->GetTopLevel() : nullptr;
        wm.topLevels.push_back(this);
        wm.RaiseTopLevel(this);
        // The real window stays hidden until this one is shown.
        if (opensRealWindow_)
            GetBackend().SetWindowState(RealWindowState::Hidden);
    }
    const LParam creation = reinterpret_cast<LParam>(param);
    // A zero answer refuses the window. Create has not been sent yet, so Forget is enough and no
    // Destroy message goes out.
    if (wm.Send(this, msg::NcCreate, 0, creation) == 0) {
        if (wm.IsLiveWindow(this))
            Forget();
        return false;
    }
    // After Create the handler may have set things up, so a -1 goes through the full
    // DestroyWindow.
    if (wm.IsLiveWindow(this) && wm.Send(this, msg::Create, 0, creation) == -1) {
        if (wm.IsLiveWindow(this))
            DestroyWindow();
        return false;
    }
    // A handler can destroy the window and still report success.
    if (!wm.IsLiveWindow(this))
        return false;
    if (style & ws::Visible)
        ShowWindow(sw::Show);
    return wm.IsLiveWindow(this);
}

namespace {

void SendDestroyTree(WindowManager& wm, Window* w) {
    wm.Send(w, msg::Destroy, 0, 0);
    // A copy, because a Destroy handler may change the list. The parent hears of it before its
    // children do.
    std::vector<Window*> children = w->Children();
    for (Window* c : children)
        if (wm.IsLiveWindow(c))
            SendDestroyTree(wm, c);
}

} // namespace

bool Window::DestroyWindow() {
    WindowManager& wm = WindowManager::Get();
    if (!created_ || !wm.IsLiveWindow(this))
        return false;
    // Owned pop-ups go first, as on the desktop the game was written for.
    if (!IsChild()) {
        // Collected first, since destroying a window can change topLevels during the walk.
        std::vector<Window*> owned;
        for (Window* t : wm.topLevels)
            if (t->owner_ == this)
                owned.push_back(t);
        for (Window* t : owned)
            if (wm.IsLiveWindow(t))
                t->DestroyWindow();
    }
    // Handlers of the owned windows may already have destroyed this one, which counts as success.
    if (!wm.IsLiveWindow(this))
        return true;
    if (visible_) {
        // Taken before the flag is cleared, because afterwards IsWindowVisible would say no and
        // the uncovered area would not be repainted.
        const bool wasShown = IsWindowVisible();
        const Rect area = GetWindowRect();
        visible_ = false;
        style_ &= ~ws::Visible;
        if (wasShown)
            wm.InvalidateBelow(this, area);
    }
    if (!IsChild() && (wm.active == this)) {
        wm.ActivateAfterHiding(this);
        // If no other window took over the activation, it is cleared, so that active does not
        // point to a dead window.
        if (wm.active == this)
            wm.active = nullptr;
    }
    // Focus inside this tree passes to the parent if that is alive. Otherwise it is cleared before
    // KillFocus is sent, so a handler that calls GetFocus gets null.
    if (wm.focus && wm.IsInside(wm.focus, this)) {
        Window* old = wm.focus;
        if (parent_ && wm.IsLiveWindow(parent_)) {
            wm.SetFocusTo(parent_);
        } else {
            wm.focus = nullptr;
            wm.Send(old, msg::KillFocus, 0, 0);
        }
    }
    if (wm.focusToRestore && wm.IsInside(wm.focusToRestore, this))
        wm.focusToRestore = parent_;
    // Destroy runs down the whole tree while the windows are still linked; NcDestroy follows from
    // Forget, children first.
    SendDestroyTree(wm, this);
    if (wm.IsLiveWindow(this))
        Forget();
    wm.RefreshCursorShape();
    return true;
}

void Window::Forget() {
    WindowManager& wm = WindowManager::Get();
    // A copy, because each child takes itself out of children_ as it is forgotten.
    std::vector<Window*> children = children_;
    for (Window* c : children)
        if (wm.IsLiveWindow(c))
            c->Forget();
    // Sent while the window is still linked and live, so the handler can reach its parent.
    wm.Send(this, msg::NcDestroy, 0, 0);
    if (parent_)
        std::erase(parent_->children_, this);
    children_.clear();
    created_ = false;
    visible_ = false;
    parent_ = nullptr;
    owner_ = nullptr;
    update_ = {};
    wm.windows.erase(this);
    const bool realWindow = opensRealWindow_;
    opensRealWindow_ = false;
    // Done after NcDestroy, so messages its handler posted to this window go as well.
    wm.PurgeMessagesFor(this);
    // Last, when this object no longer counts as a window.
    if (realWindow)
        GetBackend().CloseWindow();
}

LResult Window::WindowProc(std::uint32_t message, WParam wParam, LParam lParam) {
    return DefWindowProc(message, wParam, lParam);
}

LResult Window::DefWindowProc(std::uint32_t message, WParam wParam, LParam lParam) {
    WindowManager& wm = WindowManager::Get();
    switch (message) {
    case msg::NcCreate:
        return 1;
    case msg::Close:
        DestroyWindow();
        return 0;
    // BeginPaint empties the update area, so a window that does not paint for itself is not asked
    // again and again.
    case msg::Paint:
        BeginPaint();
        EndPaint();
        return 0;
    case msg::EraseBackground: {
        const WindowClass* cls = FindWindowClass(className_);
        // 1 tells the sender that the background counts as erased.
        return cls && cls->blackBackground ? 1 : 0;
    }
    case msg::SetText:
        // lParam points to a zero-terminated string, which is copied; null sets an empty text.
        text_ = lParam ? reinterpret_cast<const char*>(lParam) : "";
        return 1;
    case msg::GetTextLength:
        return static_cast<LResult>(text_.size());
    case msg::GetText: {
        if (wParam == 0 || lParam == 0)
            return 0;
        // wParam is the buffer size with the terminator: "Hello" into 4 bytes copies 3 letters and
        // a zero, and returns 3.
        const std::size_t n = std::min<std::size_t>(text_.size(), wParam - 1);
        char* out = reinterpret_cast<char*>(lParam);
        std::memcpy(out, text_.data(), n);
        out[n] = '\0';
        return static_cast<LResult>(n);
    }
    case msg::SysKeyDown:
        // Alt+F4 closes: the close goes to the main window, whose closing is
        // the program's quit path from every screen.
        if (static_cast<int>(wParam) == vk::F4 &&
            (static_cast<std::uint32_t>(lParam) & key_flags::AltDown) && wm.main)
            wm.Send(wm.main, msg::SysCommand, syscmd::Close, 0);
        return 0;
    case msg::SysCommand:
        // The low four bits are not part of the command and are masked off before comparing.
        switch (wParam & 0xFFF0) {
        case syscmd::Close:
            wm.Send(GetTopLevel(), msg::Close, 0, 0);
            return 0;
        case syscmd::Minimize:
            GetTopLevel()->ShowWindow(sw::Minimize);
            return 0;
        case syscmd::Restore:
            GetTopLevel()->ShowWindow(sw::Restore);
            return 0;
        default:
            return 0;
        }
    default:
        return 0;
    }
}

LResult Window::SendMessage(std::uint32_t message, WParam wParam, LParam lParam) {
    return WindowManager::Get().Send(this, message, wParam, lParam);
}

bool Window::PostMessage(std::uint32_t message, WParam wParam, LParam lParam) {
    return plat::PostMessage(this, message, wParam, lParam);
}

Window* Window::GetParent() const {
    // CreateEx sets at most one of parent_ and owner_, so after it this and GetOwner give the same
    // window.
    return parent_ ? parent_ : owner_;
}

Window* Window::GetOwner() const {
    return owner_ ? owner_ : parent_;
}

Window* Window::GetTopLevel() const {
    const Window* w = this;
    while (w->parent_)
        w = w->parent_;
    return const_cast<Window*>(w);
}

Window* Window::GetDialogItem(int id) const {
    // Looks at direct children only, and the first match wins when ids repeat.
    for (Window* c : children_)
        if (c->id_ == id)
            return c;
    return nullptr;
}

void Window::SetWindowText(std::string_view text) {
    // A string_view need not end in a zero, and the handler expects one. The copy lives until the
    // send returns.
    const std::string copy(text);
    SendMessage(msg::SetText, 0, reinterpret_cast<LParam>(copy.c_str()));
}

std::string Window::GetWindowText() const {
    Window* self = const_cast<Window*>(this);
    // The text is asked for by message, not read from text_, so a window that answers these
    // messages itself is respected. Sending needs a non-const window.
    const LResult length = self->SendMessage(msg::GetTextLength);
    if (length <= 0)
        return {};
    std::string buffer(static_cast<std::size_t>(length) + 1, '\0');
    const LResult got =
        self->SendMessage(msg::GetText, buffer.size(), reinterpret_cast<LParam>(buffer.data()));
    // Cuts off the terminator and whatever was not filled; a negative answer gives an empty
    // string.
    buffer.resize(static_cast<std::size_t>(std::max<LResult>(got, 0)));
    return buffer;
}

bool Window::IsWindowVisible() const {
    if (!created_)
        return false;
    // One hidden ancestor hides the window. The walk follows parents only, so a hidden owner does
    // not count.
    for (const Window* w = this; w; w = w->parent_)
        if (!w->visible_)
            return false;
    return true;
}

Rect Window::GetWindowRect() const {
    // There is no frame: the client area is the whole window, and both share one origin.
    const Point origin = ClientToScreen({0, 0});
    return {origin.x, origin.y, origin.x + rect_.Width(), origin.y + rect_.Height()};
}

Rect Window::GetClientRect() const {
    return {0, 0, rect_.Width(), rect_.Height()};
}

Point Window::ClientToScreen(Point p) const {
    // Each rect_ is relative to the parent, so the offsets add up: (5, 5) in a child at (10, 20)
    // of a window at (100, 50) is (115, 75).
    for (const Window* w = this; w; w = w->parent_) {
        p.x += w->rect_.left;
        p.y += w->rect_.top;
    }
    return p;
}

Point Window::ScreenToClient(Point p) const {
    const Point origin = ClientToScreen({0, 0});
    return {p.x - origin.x, p.y - origin.y};
}

void Window::MoveWindow(int x, int y, int width, int height, bool repaint) {
    MoveWindow(Rect{x, y, x + width, y + height}, repaint);
}

void Window::MoveWindow(const Rect& rect, bool repaint) {
    WindowManager& wm = WindowManager::Get();
    if (!created_)
        return;
    const bool shown = IsWindowVisible();
    // The old place must be read before rect_ changes, as it is the area that gets uncovered.
    const Rect before = GetWindowRect();
    rect_ = rect;
    if (!shown || !repaint)
        return;
    // What the window uncovered is repainted below it, and the window itself.
    wm.InvalidateBelow(this, before);
    Invalidate(true);
}

void Window::CenterWindow() {
    if (!created_)
        return;
    // A child is centred in its parent's client area, because rect_ is relative to the parent; an
    // owned window over its owner and others on the screen, in screen coordinates.
    Rect area{0, 0, GetScreenWidth(), GetScreenHeight()};
    if (parent_) {
        area = parent_->GetClientRect();
    } else if (owner_) {
        area = owner_->GetWindowRect();
    }
    const int w = rect_.Width();
    const int h = rect_.Height();
    // In an area 640 wide starting at 0, a window of 200 lands at 220. One larger than the area
    // gets a negative offset and sticks out on both sides.
    const int x = area.left + (area.Width() - w) / 2;
    const int y = area.top + (area.Height() - h) / 2;
    MoveWindow(x, y, w, h, true);
}

void Window::Invalidate(bool erase) {
    InvalidateRect(nullptr, erase);
}

// A null rect means the whole client area. A hidden window records nothing.
void Window::InvalidateRect(const Rect* rect, bool erase) {
    if (!created_ || !IsWindowVisible())
        return;
    const Rect area = rect ? Intersect(*rect, GetClientRect()) : GetClientRect();
    if (area.IsEmpty())
        return;
    // One rectangle holds everything, so two small areas in opposite corners grow into one that
    // covers all between them.
    update_ = Union(update_, area);
    erasePending_ = erasePending_ || erase;
    if (style_ & ws::ClipChildren)
        return;
    // Children under the area are invalidated with it (nothing clips them out).
    for (Window* c : children_) {
        // Moves the overlap into the child's coordinates: area (0, 0)-(50, 50) over a child at
        // (10, 20) that reaches past it becomes (0, 0)-(40, 30).
        const Rect inChild = Intersect(area, c->rect_).Offset(-c->rect_.left, -c->rect_.top);
        if (!inChild.IsEmpty())
            c->InvalidateRect(&inChild, erase);
    }
}

void Window::ValidateRect(const Rect* rect) {
    if (!rect) {
        update_ = {};
        erasePending_ = false;
        return;
    }
    // The update region is one rectangle: validating a part that covers it
    // entirely empties it; a band across a full side shrinks it.
    const Rect cut = Intersect(*rect, update_);
    if (cut.IsEmpty())
        return;
    if (cut == update_) {
        update_ = {};
        erasePending_ = false;
        return;
    }
    // From (0, 0)-(100, 80), validating the top band down to 30 leaves (0, 30)-(100, 80). A part
    // in the middle or in a corner leaves the area unchanged, which costs only some extra
    // painting.
    Rect u = update_;
    if (cut.left == u.left && cut.right == u.right) {
        if (cut.top == u.top)
            u.top = cut.bottom;
        else if (cut.bottom == u.bottom)
            u.bottom = cut.top;
    } else if (cut.top == u.top && cut.bottom == u.bottom) {
        if (cut.left == u.left)
            u.left = cut.right;
        else if (cut.right == u.right)
            u.right = cut.left;
    }
    update_ = u;
}

bool Window::GetUpdateRect(Rect* rect) const {
    if (rect)
        *rect = update_;
    return !update_.IsEmpty();
}

void Window::UpdateWindow() {
    if (!created_ || update_.IsEmpty() || !IsWindowVisible())
        return;
    // Sent straight to the window, so painting is done on return and does not wait behind queued
    // messages.
    SendMessage(msg::Paint);
}

// The flags act in a fixed order: invalidate, validate, cancel the erase, erase now, paint now. An
// area invalidated in this call can thus be painted by it too.
bool Window::RedrawWindow(const Rect* rect, std::uint32_t flags) {
    if (!created_)
        return false;
    if (flags & rdw::Invalidate)
        InvalidateRect(rect, (flags & rdw::Erase) != 0);
    if (flags & rdw::Validate)
        ValidateRect(rect);
    if (flags & rdw::NoErase)
        erasePending_ = false;
    if ((flags & (rdw::EraseNow | rdw::UpdateNow)) && erasePending_ && IsWindowVisible()) {
        // Cleared before sending, so that a BeginPaint that follows does not erase a second time.
        erasePending_ = false;
        SendMessage(msg::EraseBackground);
    }
    // The erase handler may have destroyed the window, so created_ is tested again.
    if ((flags & rdw::UpdateNow) && created_)
        UpdateWindow();
    return true;
}

Rect Window::BeginPaint() {
    // Read before the erase and emptied after it, so what the erase handler invalidates in this
    // window does not lead to another paint.
    const Rect area = update_;
    if (erasePending_) {
        erasePending_ = false;
        SendMessage(msg::EraseBackground);
    }
    update_ = {};
    return area;
}

Window* Window::SetFocus() {
    if (!created_)
        return nullptr;
    return WindowManager::Get().SetFocusTo(this);
}

// Changes only the style bit; no message is sent and nothing is repainted here.
void Window::EnableWindow(bool enable) {
    if (enable)
        style_ &= ~ws::Disabled;
    else
        style_ |= ws::Disabled;
}

bool IsWindow(const Window* w) {
    return WindowManager::Get().IsLiveWindow(w);
}

Window* GetFocus() {
    return WindowManager::Get().focus;
}

Window* GetActiveWindow() {
    WindowManager& wm = WindowManager::Get();
    // While the program is in the background the active window is still remembered, but reported
    // as none.
    return wm.appActive ? wm.active : nullptr;
}

Window* GetMainWindow() {
    return WindowManager::Get().main;
}

Window* WindowFromPoint(Point screenPoint) {
    return WindowManager::Get().HitTest(screenPoint);
}

bool IsApplicationActive() {
    return WindowManager::Get().appActive;
}

std::vector<Window*> TopLevelWindows() {
    return WindowManager::Get().TopLevelsInCreationOrder();
}

} // namespace plat
