/*
 * Runs a modal dialog: DoModal pumps messages, WindowProc turns them into painting, focus moves or
 * an end result, and EndModal stops the loop. Paint puts the dialog's surface on both display
 * pages and then has the controls draw over it. The focus index is shared by the Tab key, the
 * mouse and the controls' notices, and it can change inside a call that moves the keyboard focus.
 * Highlight and index are separate: KillFocusOfButton uses the index to find the button to dim, so
 * it must run before the index changes.
 */
#include "engine/ui/dialog.h"

#include "engine/graphics/graphics.h"
#include "engine/graphics/surface.h"
#include "engine/graphics/viewport.h"
#include "engine/ui/button.h"
#include "engine/ui/dialog_background.h"
#include "engine/ui/game_cursor.h"
#include "plat/display_present.h"
#include "plat/keys.h"
#include "plat/message_loop.h"

#include <algorithm>

namespace {

// Registered at each creation: an identical class is reused.
std::string DialogClass() {
    return plat::RegisterWindowClass(0, GameCursor(), false);
}

GButton* AsButton(plat::Window* control) {
    // The list holds plain pointers to controls owned elsewhere, so the window check comes before
    // dynamic_cast, which reads the object.
    return plat::IsWindow(control) ? dynamic_cast<GButton*>(control) : nullptr;
}

} // namespace

GDialog::GDialog() = default;

GDialog::~GDialog() {
    // The controls, index and display are cleared before the window is destroyed, so a hide
    // message arriving then finds no display to mark dirty and a focus message finds no button.
    // The viewport goes before the surface it was attached to.
    controls.clear();
    focus = -1;
    viewport.reset();
    surface.reset();
    background = nullptr;
    display = nullptr;
    DestroyWindow();
}

bool GDialog::Create(GGraphics* graphics, plat::Window* parent, const plat::Rect* rect, int id,
                     bool withFrame) {
    if (graphics == nullptr || parent == nullptr || rect == nullptr || rect->IsEmpty())
        return false;
    if (!GWnd::Create(0, DialogClass(), windowName, plat::ws::Child, *rect, parent, id))
        return false;
    surface = std::make_unique<GSurface>();
    surface->Create(graphics, rect->Width(), rect->Height());
    viewport = std::make_unique<GViewport>(graphics);
    viewport->Attach(surface.get(), graphics->Back(), rect, 0, 0);
    display = graphics;
    framed = withFrame;
    return true;
}

void GDialog::AddControl(plat::Window* control) {
    if (control == nullptr)
        return;
    controls.push_back(control);
    focus = 0;
}

void GDialog::RemoveControl(plat::Window* control) {
    const auto at = std::find(controls.begin(), controls.end(), control);
    if (at == controls.end())
        return;
    const int index = static_cast<int>(at - controls.begin());
    // With the focus on index 2, removing index 1 makes it 1, which is still the same control.
    controls.erase(at);
    // The focus stays on the control it was on; the removed one leaves none.
    if (focus == index)
        focus = -1;
    else if (focus > index)
        --focus;
}

// The base class has no data to move. An override is called with 0 on every successful paint, not
// just once per opening, and with 1 when the dialog is hidden; both callers ignore its result.
std::int32_t GDialog::ExchangeData(std::int32_t) {
    return 1;
}

plat::Window* GDialog::FocusedControl() const {
    if (focus < 0 || focus >= static_cast<int>(controls.size()))
        return nullptr;
    return controls[static_cast<std::size_t>(focus)];
}

int GDialog::DoModal() {
    result = resultNone;
    // This is set before the window is shown, because losing activation ends the dialog only while
    // it is running. If showing it already ends it, the loop is not entered.
    running = true;
    ShowWindow(plat::sw::Show);
    UpdateWindow();
    SetFocus();
    while (running) {
        // What the dialog and its controls drew on the visible page shows now.
        plat::PresentIfDirty();
        plat::Message message;
        if (plat::PeekMessage(&message)) {
            if (message.message == plat::msg::Quit)
                EndModal(resultQuit);
            plat::TranslateMessage(message);
            plat::DispatchMessage(message);
        } else if (!plat::WaitMessage() && !plat::HasMessage()) {
            // No message can ever arrive (a backend without input): nobody
            // can answer the dialog, so it ends as cancelled.
            EndModal(resultCancel);
        }
    }
    // Hiding the window leads to OnHide, which calls ExchangeData(1) before DoModal returns, after
    // a cancel as well as after OK.
    ShowWindow(plat::sw::Hide);
    if (plat::Window* owner = GetOwner())
        owner->SetFocus();
    else if (plat::Window* parent = GetParent())
        parent->SetFocus();
    return result;
}

void GDialog::Paint() {
    const plat::Rect window = GetWindowRect();
    if (display == nullptr) {
        ValidateRect();
        return;
    }
    // A resized window needs a new surface and attachment; one that only moved keeps its surface
    // and has the viewport's destination corrected.
    if (!surface || surface->Width() != window.Width() || surface->Height() != window.Height()) {
        surface = std::make_unique<GSurface>();
        surface->Create(display, window.Width(), window.Height());
        if (!viewport)
            viewport = std::make_unique<GViewport>(display);
        viewport->Attach(surface.get(), display->Primary(), &window, 0, 0);
    } else if (viewport) {
        plat::Rect current{};
        viewport->GetDestRect(&current);
        if (current != window)
            viewport->SetDestRect(window);
    }
    if (surface->IsLost())
        surface->Restore();
    if (background != nullptr && background->IsLost())
        background->Restore();
    // A failed paint still validates: an invalid window would be sent paint
    // messages without end.
    if (!PaintDialogBackground(*surface, background, framed) ||
        !display->BlitToScreen(surface.get(), GGraphics::toPrimary | GGraphics::toBack, &window)) {
        ValidateRect();
        return;
    }
    ExchangeData(0);
    for (plat::Window* control : controls) {
        if (!plat::IsWindow(control))
            continue;
        // A button draws only while its window is visible, so it is shown before its first state
        // is set. A button still at None gets Normal here, silently; later paints keep its current
        // state.
        control->ShowWindow(plat::sw::Show);
        if (GButton* button = AsButton(control); button != nullptr && button->State() == 0)
            button->SetState(button_state::Normal);
        control->Invalidate(false);
        control->UpdateWindow();
    }
    // Children outside the focus list were drawn over too: they repaint after.
    for (plat::Window* child : Children()) {
        if (std::find(controls.begin(), controls.end(), child) == controls.end())
            child->Invalidate(false);
    }
    ValidateRect();
}

void GDialog::OnHide() {
    if (display != nullptr) {
        // The dirty lists are given the area in the full viewport's source coordinates when there
        // is such a viewport. The data exchange below runs even without a display.
        plat::Rect area = GetWindowRect();
        if (GViewport* full = display->FullViewport())
            full->ScreenToSource(&area);
        display->AddDirtyAfterNext(&area);
        display->AddDirtyNext(&area);
    }
    ExchangeData(1);
}

void GDialog::KillFocusOfButton(plat::WParam gainer) {
    // The button drops its highlight as if it had lost the keyboard focus. The index is left alone
    // for the caller to set, and a control that is not a button gets nothing.
    if (GButton* button = AsButton(FocusedControl()))
        button->SendMessage(plat::msg::KillFocus, gainer);
}

void GDialog::MoveFocus(bool backwards) {
    const int count = static_cast<int>(controls.size());
    if (FocusedControl() == nullptr || count == 0)
        return;
    // With three controls, going back from 0 gives (0 + 3 - 1) % 3 = 2, and going on from 2 gives
    // 0. The target is worked out first because the focus calls below can change the index.
    const int next = backwards ? (focus + count - 1) % count : (focus + 1) % count;
    plat::Window* control = controls[static_cast<std::size_t>(next)];
    if (plat::IsWindow(control)) {
        // A control can still hold the keyboard focus after the mouse took its
        // highlight; it is given the focus anew so that it shows it again.
        if (plat::GetFocus() == control)
            SetFocus();
        // Its set-focus notice takes the highlight from the old control.
        control->SetFocus();
    }
    // A button that accepts the focus has already set the index through its notice. This covers
    // controls that sent none, such as a disabled button.
    if (focus != next) {
        KillFocusOfButton(plat::WindowParam(control));
        focus = next;
    }
}

void GDialog::OnSetFocusNotice(int id) {
    plat::Window* child = GetDialogItem(id);
    if (child == nullptr)
        return;
    const auto it = std::find(controls.begin(), controls.end(), child);
    if (it == controls.end())
        return;
    const int index = static_cast<int>(it - controls.begin());
    // A notice from the control already at the index must not dim it, since a button reports just
    // after showing its highlight. This is also how a button under the mouse takes the highlight
    // from another one.
    if (index != focus)
        KillFocusOfButton(plat::WindowParam(child));
    focus = index;
}

plat::LResult GDialog::WindowProc(std::uint32_t message, plat::WParam wParam, plat::LParam lParam) {
    namespace msg = plat::msg;
    namespace vk = plat::vk;
    switch (message) {
    case msg::Paint:
        Paint();
        return 0;
    case msg::EraseBackground:
        return 1;
    case msg::ShowWindow:
        if (wParam == 0)
            OnHide();
        break;
    case msg::ActivateApp:
        if (wParam == 0) {
            if (running)
                EndModal(resultCancel);
            return 0;
        }
        break;
    case msg::SetFocus:
    case msg::LButtonDown:
    case msg::LButtonUp:
        return 0;
    case msg::KillFocus:
        KillFocusOfButton(wParam);
        focus = -1;
        return 0;
    case msg::MouseMove:
        // The mouse over the bare dialog takes the highlight off a focused button, and the
        // keyboard focus comes to the dialog. Other kinds of control, such as edit fields, keep
        // theirs.
        if (AsButton(FocusedControl()) != nullptr) {
            KillFocusOfButton(plat::WindowParam(this));
            SetFocus();
            focus = -1;
        }
        break;
    case msg::KeyDown:
        switch (static_cast<int>(wParam)) {
        case vk::Tab:
            // Shift is followed through its own key messages, which buttons pass on here together
            // with Tab and Escape.
            MoveFocus(shift);
            return 0;
        case vk::Return:
            return 0;
        case vk::Shift:
            shift = true;
            break;
        case vk::Escape:
            EndModal(resultCancel);
            return 0;
        default:
            break;
        }
        break;
    case msg::KeyUp:
        switch (static_cast<int>(wParam)) {
        // Enter confirms on release, and its press is swallowed above. A highlighted button turns
        // the same key into its own click instead, so this is reached when no button has taken it.
        case vk::Return:
            EndModal(resultOk);
            return 0;
        case vk::Shift:
            shift = false;
            break;
        case vk::Escape:
            EndModal(resultCancel);
            return 0;
        default:
            break;
        }
        break;
    case msg::Notify: {
        const auto* notice = reinterpret_cast<const plat::NotifyHeader*>(lParam);
        if (notice == nullptr)
            return 0;
        const int id = static_cast<int>(notice->idFrom);
        if (notice->code == plat::notify::SetFocus)
            OnSetFocusNotice(id);
        else if (notice->code == plat::notify::Click && (id == resultOk || id == resultCancel))
            EndModal(id);
        return 0;
    }
    default:
        break;
    }
    return DefWindowProc(message, wParam, lParam);
}
