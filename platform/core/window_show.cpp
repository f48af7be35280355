// Showing, hiding, minimising and restoring windows, with the activation and
// focus changes that come with them.

#include "plat/backend.h"
#include "plat/window.h"
#include "window_manager.h"

namespace plat {

// The steps from which ShowWindow is built. Change keeps visible_ and the ws::Visible style bit in
// step, so the other helpers show and hide through it.
class WindowVisibility {
public:
    // Makes w visible or hidden, sending the show-window message first.
    static void Change(Window* w, bool show, int status) {
        WindowManager& wm = WindowManager::Get();
        wm.Send(w, msg::ShowWindow, show ? 1 : 0, status);
        // The message goes out even if nothing changes. Its handler may destroy w or change its
        // visibility itself, so both are tested only now.
        if (!wm.IsLiveWindow(w) || w->visible_ == show)
            return;
        if (show) {
            w->visible_ = true;
            w->style_ |= ws::Visible;
            w->Invalidate(true);
            if (w->opensRealWindow_ && !w->minimized_)
                GetBackend().SetWindowState(RealWindowState::Normal);
            wm.RefreshCursorShape();
            return;
        }
        // Taken before the flag is cleared, since afterwards w no longer counts as visible. A
        // child of a hidden parent uncovers nothing and so invalidates nothing.
        const bool wasShown = w->IsWindowVisible();
        const Rect area = w->GetWindowRect();
        w->visible_ = false;
        w->style_ &= ~ws::Visible;
        if (wasShown)
            wm.InvalidateBelow(w, area);
        if (w->opensRealWindow_)
            GetBackend().SetWindowState(RealWindowState::Hidden);
        // For top-level windows the successor is chosen first and normally takes the focus along,
        // so the next test mainly serves hidden children.
        if (!w->IsChild() && (wm.active == w || (wm.focus && wm.IsInside(wm.focus, w))))
            wm.ActivateAfterHiding(w);
        if (wm.focus && wm.IsInside(wm.focus, w)) {
            // The focus goes back to the parent of a hidden child.
            Window* parent = w->parent_;
            if (parent && wm.IsLiveWindow(parent)) {
                wm.SetFocusTo(parent);
            } else {
                Window* old = wm.focus;
                wm.focus = nullptr;
                wm.Send(old, msg::KillFocus, 0, 0);
            }
        }
        // While the program is inactive, the remembered focus must leave the hidden window too.
        // For a window without a parent it becomes null.
        if (wm.focusToRestore && wm.IsInside(wm.focusToRestore, w))
            wm.focusToRestore = w->parent_;
        wm.RefreshCursorShape();
    }

    // Returns a list of its own because showing or hiding these windows can reorder topLevels
    // during the caller's loop. Only direct ownership counts.
    static std::vector<Window*> Owned(const Window* owner) {
        std::vector<Window*> owned;
        for (Window* t : WindowManager::Get().topLevels)
            if (t->owner_ == owner)
                owned.push_back(t);
        return owned;
    }

    static void Minimize(Window* w) {
        WindowManager& wm = WindowManager::Get();
        // A minimised window still counts as shown, so a hidden one is made visible first.
        if (!w->visible_)
            Change(w, true, show_status::Command);
        if (!wm.IsLiveWindow(w) || w->minimized_)
            return;
        w->minimized_ = true;
        w->style_ |= ws::Minimize;
        for (Window* o : Owned(w)) {
            if (wm.IsLiveWindow(o) && o->visible_) {
                // Marks the windows that Restore must show again. Those already hidden are not
                // marked and stay hidden.
                o->hiddenByOwner_ = true;
                Change(o, false, show_status::ParentClosing);
            }
        }
        if (w->opensRealWindow_) {
            GetBackend().SetWindowState(RealWindowState::Minimized);
            // A minimised program is no longer the active application.
            wm.SetApplicationActive(false);
        } else if (wm.active == w) {
            // minimized_ is already set, so the search for a successor passes over w.
            wm.ActivateAfterHiding(w);
        }
    }

    // Undoes Minimize for w and the pop-ups it hid, but does not activate w; ShowWindow decides
    // that afterwards.
    static void Restore(Window* w) {
        WindowManager& wm = WindowManager::Get();
        w->minimized_ = false;
        w->style_ &= ~ws::Minimize;
        if (w->opensRealWindow_ && w->visible_)
            GetBackend().SetWindowState(RealWindowState::Normal);
        for (Window* o : Owned(w)) {
            if (wm.IsLiveWindow(o) && o->hiddenByOwner_) {
                // Cleared before showing, so each pop-up is brought back once per minimising.
                o->hiddenByOwner_ = false;
                Change(o, true, show_status::ParentOpening);
            }
        }
    }

    // Showing a top-level window activates it. While the program is inactive
    // it only becomes the window to activate later; the very first window
    // shown makes the program active, as a newly started program is.
    static void ActivateShown(Window* w) {
        WindowManager& wm = WindowManager::Get();
        if (!wm.everActive && w->opensRealWindow_) {
            // Activate would only record w while the program is inactive. Setting active first
            // makes SetApplicationActive choose w and send it the activation messages.
            wm.active = w;
            wm.RaiseTopLevel(w);
            wm.SetApplicationActive(true);
            return;
        }
        wm.Activate(w, nullptr);
    }
};

bool Window::ShowWindow(int command) {
    WindowManager& wm = WindowManager::Get();
    if (!created_)
        return false;
    const bool wasVisible = visible_;
    switch (command) {
    case sw::Hide:
        // A pop-up hidden by explicit command loses its mark, so restoring its owner does not
        // bring it back.
        hiddenByOwner_ = false;
        if (visible_)
            WindowVisibility::Change(this, false, show_status::Command);
        break;
    case sw::Minimize:
    case sw::ShowMinimized:
    case sw::ShowMinNoActive:
        // Child windows are not minimised here, merely made visible if hidden.
        if (IsChild()) {
            if (!visible_)
                WindowVisibility::Change(this, true, show_status::Command);
        } else {
            WindowVisibility::Minimize(this);
        }
        break;
    default: {
        const bool activates = command != sw::ShowNA && command != sw::ShowNoActivate;
        // Saved because Restore clears minimized_, and the activation choice below depends on it.
        const bool wasMinimized = minimized_;
        if (minimized_)
            WindowVisibility::Restore(this);
        // Handlers run by Restore may have destroyed this window, so no member may be read before
        // the test. The result is a local for the same reason.
        if (!wm.IsLiveWindow(this))
            break;
        if (!visible_)
            WindowVisibility::Change(this, true, show_status::Command);
        if (!wm.IsLiveWindow(this) || IsChild() || !activates)
            break;
        // Needs everActive: before the first activation, ActivateShown handles the start instead.
        // A window that was already visible, not minimised and active matches neither branch, so
        // nothing is sent again.
        if (wasMinimized && opensRealWindow_ && wm.everActive && !wm.appActive) {
            // Restoring the main window brings the program back.
            wm.active = this;
            wm.SetApplicationActive(true);
        } else if (!wasVisible || wasMinimized || wm.active != this) {
            WindowVisibility::ActivateShown(this);
        }
        break;
    }
    }
    return wasVisible;
}

} // namespace plat
