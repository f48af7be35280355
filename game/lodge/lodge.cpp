/*
 * Shows the lodge and keeps its chimney smoke moving. Enter loads what is not there yet, sets the
 * palette, paints the picture and then the sign buttons. From then on the main loop calls
 * AdvanceSmoke to pick a smoke frame and DrawFrame to paint it on the back page before the flip.
 */
#include "game/lodge/lodge.h"

#include "engine/graphics/graphics.h"
#include "engine/graphics/image.h"
#include "engine/graphics/palette.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/surface.h"
#include "engine/ui/button.h"
#include "engine/ui/button_states.h"
#include "game/screen_geometry.h"
#include "game/screens/screen_picture.h"
#include "game/tamber_game.h"
#include "ids/control_sets.h"
#include "ids/remarks.h"
#include "ids/resources.h"
#include "ids/sounds.h"
#include "plat/display.h"

GLodge::GLodge(GTamberGame& owner) : game(owner) {}
GLodge::~GLodge() = default;

bool GLodge::Enter() {
    if (!game.graphics || !game.fullViewport) {
        return false;
    }
    if (!game.lodgeImage) {
        game.lodgeImage.reset(new GImage);
        game.lodgeImage->LoadResource(resource_id::Lodge);
    }
    if (!game.lodgeSurface) {
        game.lodgeSurface.reset(new GSurface);
        game.lodgeSurface->CreateFromImage(game.graphics.get(), game.lodgeImage.get(), true);
    }
    if (plat::Display* display = game.graphics->Display()) {
        display->FlipToGdiSurface();
    }
    // Without a control surface the entry still succeeds, just without smoke; a later entry tries
    // again.
    if (!chimney && game.controlSurface) {
        chimney = std::make_unique<GSprite>(screen_geometry::kChimneyX, screen_geometry::kChimneyY,
                                            0, game.controlSurface.get(), control_set::ChimneySmoke,
                                            game.controlSprites.get());
        chimney->AttachTo(game.graphics->Back(), nullptr);
    }
    // The palette goes first because the next call paints at once, and the picture would otherwise
    // appear in the previous screen's colours. The buttons follow the picture, which would cover
    // them.
    ApplyPicturePalette(game, *game.lodgeImage, palette);
    ShowThroughFullViewport(game, game.lodgeSurface.get());
    game.creditsButton.reset();
    game.lodgeEntered = 1;
    for (GButton* button : game.lodgeButtons) {
        button->ShowWindow(plat::sw::Show);
        button->SetState(button_state::Normal);
        button->Draw();
    }
    if (game.greetPending) {
        game.greetPending = 0;
        game.Speak(remark::Greeting, remark::kAlwaysSpoken);
    }
    game.RestartSound(sound_id::Nightingale3);
    return true;
}

void GLodge::DrawFrame() {
    if (chimney) {
        chimney->Draw(nullptr, nullptr, false);
    }
    // The redraw pass paints the lodge picture, painted signs and all, over
    // whatever it repaints of the back page; the sign buttons go back on top
    // before the flip, so both pages show the same signs.
    if (!game.graphics || game.graphics->Back() == nullptr) {
        return;
    }
    for (GButton* button : game.lodgeButtons) {
        GSprite* sign = button->Sprite();
        if (sign == nullptr || button->State() == button_state::None ||
            !button->IsWindowVisible()) {
            continue;
        }
        // The sign is lent to the back page for one draw and then given back its former
        // destination, so the button's own later draws still land where they did.
        GSurface* shownOn = sign->Destination();
        sign->AttachTo(game.graphics->Back(), sign->Viewport());
        sign->DrawWhole();
        sign->AttachTo(shownOn, sign->Viewport());
    }
}

plat::Window* GLodge::Window() {
    return game.MainWnd();
}

bool GLodge::AdvanceSmoke() {
    // A sprite without frames must stop here, as the remainder below would divide by zero.
    if (!chimney || chimney->FrameCount() == 0) {
        return false;
    }
    // Wraps to the first frame: with 4 frames, index 3 gives (3 + 1) % 4 = 0.
    chimney->SetFrame((chimney->FrameIndex() + 1) % chimney->FrameCount());
    return true;
}
