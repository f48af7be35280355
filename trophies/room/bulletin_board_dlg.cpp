/*
 * Shows a modal question centred over its parent. The constructor does all the work in a fixed
 * order: picture surface, window, buttons, position, and last the text and background. The buttons
 * and keys are left to GDialog, while activation messages and F10 go to the owner window.
 */
#include "trophies/room/bulletin_board_dlg.h"

#include "engine/graphics/graphics.h"
#include "engine/graphics/image.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/surface.h"
#include "engine/graphics/viewport.h"
#include "engine/ui/button.h"
#include "plat/keys.h"
#include "plat/messages.h"
#include "trophies/room/room_text.h"

namespace {

constexpr plat::Rect kDialogRect{0, 0, 310, 238};
constexpr plat::Rect kQuestionRect{22, 40, 290, 172};
constexpr int kOkSet = 32;
constexpr int kCancelSet = 4;
constexpr int kPressSound = 141;

// The caller owns the button, and the button takes over its sprite. The sprite is attached to the
// dialog's viewport, so the constructor calls this after Create.
std::unique_ptr<GButton> MakeButton(GBulletinBoardDlg& dialog, GGraphics* display,
                                    GSurface* controlSurface, GSpriteMap* controlSprites,
                                    GDXSound* sound, int set, int x, int y, int id) {
    auto sprite = std::make_unique<GSprite>(x, y, 0, controlSurface, set, controlSprites);
    sprite->AttachTo(display->Primary(), dialog.Viewport());
    sprite->SetViaViewport(true);
    auto button =
        std::make_unique<GButton>(display, 6, std::move(sprite), &dialog, id, sound, false);
    button->SetSound(8, kPressSound);
    button->SetPixelHit(false);
    return button;
}

} // namespace

GBulletinBoardDlg::GBulletinBoardDlg(GGraphics* display, plat::Window* parent,
                                     GSpriteMap* controlSprites, GSurface* controlSurface,
                                     GDXSound* sound)
    : owner(parent) {
    picture = std::make_unique<GImage>();
    picture->LoadResource(kPictureResource);
    messageSurface = std::make_unique<GSurface>();
    // When this fails, the window and buttons are still made, but the question and the background
    // are left out.
    const bool pictured = messageSurface->CreateFromImage(display, picture.get(), true);
    if (!Create(display, parent, &kDialogRect, 1, false)) {
        // The buttons stay null here, and OkButton and CancelButton then return null.
        return;
    }
    okButton =
        MakeButton(*this, display, controlSurface, controlSprites, sound, kOkSet, 52, 190, 1);
    cancelButton =
        MakeButton(*this, display, controlSurface, controlSprites, sound, kCancelSet, 182, 190, 2);
    AddControl(okButton.get());
    AddControl(cancelButton.get());
    if (parent != nullptr) {
        const plat::Rect area = parent->GetClientRect();
        // In a client area of 640 x 480 the corner is (640 - 310) / 2 = 165 and (480 - 238) / 2 =
        // 121.
        const int x = (area.Width() - kDialogRect.Width()) / 2;
        const int y = (area.Height() - kDialogRect.Height()) / 2;
        MoveWindow({x, y, x + kDialogRect.Width(), y + kDialogRect.Height()}, false);
        if (Viewport() != nullptr) {
            const plat::Rect placed{x, y, x + kDialogRect.Width(), y + kDialogRect.Height()};
            Viewport()->SetDestRect(placed);
        }
    }
    if (pictured) {
        // The question is written into the picture itself before it becomes the background, so its
        // rectangle counts from the picture's corner, not the screen's.
        DrawCardText(*display, *messageSurface, kQuestion, kQuestionRect, 255, 0, 0);
        SetBackground(messageSurface.get());
    }
}

GBulletinBoardDlg::~GBulletinBoardDlg() {
    // The buttons were made with a pointer to this dialog, so they go before its window. Left to
    // the members' own destruction, they would go after it.
    okButton.reset();
    cancelButton.reset();
    DestroyWindow();
}

plat::LResult GBulletinBoardDlg::WindowProc(std::uint32_t message, plat::WParam wParam,
                                            plat::LParam lParam) {
    switch (message) {
    case plat::msg::ShowWindow:
        // A wParam of 0 means the window is being hidden.
        if (wParam == 0) {
            for (GButton* b : {okButton.get(), cancelButton.get()}) {
                // The pointers are null while Create runs and again once the destructor has reset
                // them.
                if (b != nullptr) {
                    b->SetState(2);
                }
            }
        }
        break;
    case plat::msg::ActivateApp:
    case plat::msg::Activate:
        // Losing the activation must not cancel the question.
        return owner != nullptr ? owner->SendMessage(message, wParam, lParam) : 0;
    case plat::msg::SysKeyDown:
        if (wParam == plat::vk::F10 && owner != nullptr) {
            owner->SendMessage(message, wParam, lParam);
        }
        break;
    default:
        break;
    }
    return GDialog::WindowProc(message, wParam, lParam);
}
