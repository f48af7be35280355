/*
 * Turns mouse, focus and key messages into the button's visual state, and a change of that state
 * into a new frame, a redraw and perhaps a sound. WindowProc chooses the state, SetState maps it
 * to a frame the sprite has and calls Draw, and Draw composes on the back page before copying to
 * the primary page. The pressed flag remembers a mouse press that began on the button, while hover
 * marks the highlight, so that mouse moves send notices only when it is gained or lost.
 */
#include "engine/ui/button.h"

#include "engine/graphics/graphics.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/surface.h"
#include "engine/graphics/viewport.h"
#include "engine/sound/dx_sound.h"
#include "engine/ui/control_notice.h"
#include "engine/ui/game_cursor.h"
#include "plat/keys.h"

namespace bs = button_state;
namespace msg = plat::msg;

GButton::GButton() = default;

GButton::GButton(GGraphics* graphics, int stateSet, std::unique_ptr<GSprite> picture,
                 plat::Window* parent, int id, GDXSound* soundSystem, bool groupStart) {
    // Not the virtual slot: a subclass is not constructed yet.
    GButton::Create(graphics, stateSet, std::move(picture), parent, id, soundSystem, groupStart);
}

GButton::~GButton() {
    // The window goes before the sprite, so a message sent while it is destroyed still finds the
    // sprite in place.
    DestroyWindow();
    sprite.reset();
}

bool GButton::Create(GGraphics* graphics, int stateSet, std::unique_ptr<GSprite> picture,
                     plat::Window* parent, int id, GDXSound* soundSystem, bool groupStart) {
    if (stateSet == 0 || !picture)
        return false;
    states = stateSet;
    sprite = std::move(picture);
    sprite->SetViaViewport(true);
    rect = {};
    sprite->GetRect(&rect);
    display = graphics;
    const std::string className =
        plat::RegisterWindowClass(plat::cs::HRedraw | plat::cs::VRedraw, GameCursor(), false);
    const std::uint32_t style = plat::ws::Child | (groupStart ? plat::ws::Group : 0u);
    if (!GWnd::Create(0, className, windowName, style, rect, parent, id))
        return false;
    // A null sound system leaves one set earlier in place.
    if (soundSystem != nullptr)
        sounds = soundSystem;
    // Starting from None makes the first SetState silent and lets it draw whichever state it
    // shows.
    state = bs::None;
    return true;
}

bool GButton::SetSound(int forState, std::int32_t soundId) {
    const int slot = ButtonSoundSlot(forState);
    if (slot < 0)
        return false;
    soundIds[static_cast<std::size_t>(slot)] = soundId;
    return true;
}

std::int32_t GButton::SetState(int requested) {
    if (!sprite)
        return 0;
    if (requested == bs::None) {
        state = bs::None;
        return 1;
    }
    // The sound follows the requested state, not the frame shown. With states 6 (normal and
    // focused) and state 4, a request for 8 plays slot 3, but the shown state stays 4 and nothing
    // is redrawn.
    if (requested != state && state != bs::None && sounds != nullptr) {
        const int slot = ButtonSoundSlot(requested);
        const std::int32_t id = slot >= 0 ? soundIds[static_cast<std::size_t>(slot)] : 0;
        if (id != 0) {
            sounds->Stop(id);
            sounds->SetPosition(id, 0);
            sounds->Play(id, 0);
        }
    }
    const int shown = ShownButtonState(requested, states);
    if (shown == state || shown == bs::None)
        return 1;
    sprite->SetFrame(ButtonFrameIndex(shown, states));
    // The state is stored before Draw, which returns at once while it is None.
    state = shown;
    Draw();
    return 1;
}

bool GButton::HitTest(int x, int y) const {
    if (!sprite)
        return false;
    if (!pixelHit)
        return true;
    plat::Rect r{};
    sprite->GetRect(&r);
    // The point is relative to the button, so the sprite's corner is added: with the sprite at
    // (100, 50), a hit at (3, 4) is tested as (103, 54).
    return sprite->HitTest(x + r.left, y + r.top);
}

void GButton::Draw() {
    if (!sprite || sprite->Viewport() == nullptr || state == bs::None)
        return;
    plat::Rect r{};
    sprite->GetRect(&r);
    if (!IsCreated())
        return;
    // The window follows the sprite's rectangle even while hidden, which is why this precedes the
    // visibility test.
    MoveWindow(r, false);
    if (!IsWindowVisible() || display == nullptr || display->Back() == nullptr ||
        display->Primary() == nullptr)
        return;
    GViewport* view = sprite->Viewport();
    view->SetDestination(display->Back());
    // What lies behind the sprite is restored first, or the old frame would show through
    // transparent pixels of the new one.
    view->RedrawPart(r);
    sprite->DrawWhole();
    plat::Rect screen = r;
    view->SourceToScreen(&screen);
    plat::Surface* back = display->Back()->Raw();
    plat::Surface* primary = display->Primary()->Raw();
    // BltFast does no clipping, so the rectangle is cut to the page here. Both pages use the same
    // coordinates, and one rectangle serves as source and destination.
    screen = plat::Intersect(screen, plat::Rect{0, 0, primary->Width(), primary->Height()});
    if (screen.IsEmpty())
        return;
    if (primary->BltFast(screen.left, screen.top, *back, &screen, plat::kBltFastWait) !=
        plat::kDisplayOk)
        primary->Blt(&screen, back, &screen, plat::kBltWait);
}

void GButton::Notify(int code) {
    SendControlNotice(*this, notice, code);
}

plat::LResult GButton::WindowProc(std::uint32_t message, plat::WParam wParam, plat::LParam lParam) {
    namespace vk = plat::vk;
    switch (message) {
    case msg::SetFocus:
        if (Disabled())
            return 0;
        SetState(bs::Focused);
        Notify(plat::notify::SetFocus);
        hover = true;
        break;
    case msg::KillFocus:
        // With hover cleared, the next mouse move that hits the button counts as an entry and
        // highlights it again.
        hover = false;
        Notify(plat::notify::KillFocus);
        if (!Disabled())
            SetState(bs::Normal);
        break;
    case msg::Paint:
        Draw();
        ValidateRect();
        return 0;
    case msg::EraseBackground:
        return 1;
    case msg::MouseMove: {
        if (Disabled())
            break;
        const bool held = (wParam & plat::mk::LButton) != 0;
        // Without capture a release elsewhere never reaches the button: a
        // move without the left button tells it that it is no longer held.
        if (!held)
            pressed = false;
        const bool hits = HitTest(plat::PointParamX(lParam), plat::PointParamY(lParam));
        if (hits && !hover) {
            // Dragging back in with the button held shows Pressed only if the press began here; a
            // press begun elsewhere changes no frame.
            if (!held)
                SetState(bs::Focused);
            else if (pressed)
                SetState(bs::Pressed);
            Notify(plat::notify::SetFocus);
            hover = true;
        } else if (!hits && hover) {
            hover = false;
            Notify(plat::notify::KillFocus);
            SetState(bs::Normal);
        }
        break;
    }
    case msg::LButtonDown:
        if (hover && !Disabled()) {
            SetState(bs::Pressed);
            pressed = true;
        }
        break;
    case msg::LButtonUp:
        // Releasing outside gives no click, because leaving has cleared hover. The flag and the
        // frame are settled before the click is sent, since the receiver handles it before Notify
        // returns.
        if (pressed && hover && !Disabled()) {
            pressed = false;
            SetState(bs::Focused);
            Notify(plat::notify::Click);
        }
        break;
    case msg::RButtonDown:
        return 0;
    case msg::KeyDown:
    case msg::KeyUp: {
        const int key = static_cast<int>(wParam);
        if (key == vk::Tab || key == vk::Shift || key == vk::Escape) {
            PostToParent(*this, message, wParam, lParam);
            return 0;
        }
        if (key != vk::Return && key != vk::Space)
            break;
        // Enter and Space act as a press and release pair: key down takes Focused to Pressed, and
        // key up then clicks. Keys that fit neither step go to the parent, so releasing Enter on a
        // button without highlight reaches the dialog.
        if (message == msg::KeyDown && state == bs::Focused) {
            // A button showing its focused frame is not held by the mouse.
            pressed = false;
            SetState(bs::Pressed);
        } else if (message == msg::KeyUp && state == bs::Pressed) {
            // While the mouse holds the button, releasing a key neither clicks nor changes the
            // frame.
            if (!pressed) {
                SetState(hover ? bs::Focused : bs::Normal);
                Notify(plat::notify::Click);
            }
        } else {
            PostToParent(*this, message, wParam, lParam);
        }
        return 0;
    }
    default:
        break;
    }
    return DefWindowProc(message, wParam, lParam);
}
