#include "game/lodge/lodge.h"

#include "engine/graphics/graphics.h"
#include "engine/graphics/image.h"
#include "engine/graphics/palette.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/surface.h"
#include "engine/ui/button.h"
#include "game/screens/screen_picture.h"
#include "game/tamber_game.h"
#include "plat/display.h"

GLodge::GLodge(GTamberGame& owner) : game(owner) {}
GLodge::~GLodge() = default;

bool GLodge::Enter() {
    if (!game.graphics || !game.fullViewport) {
        return false;
    }
    if (!game.lodgeImage) {
        game.lodgeImage.reset(new GImage);
        game.lodgeImage->LoadResource(132);
    }
    if (!game.lodgeSurface) {
        game.lodgeSurface.reset(new GSurface);
        game.lodgeSurface->CreateFromImage(game.graphics.get(), game.lodgeImage.get(), true);
    }
    if (plat::Display* display = game.graphics->Display()) {
        display->FlipToGdiSurface();
    }
    if (!chimney && game.controlSurface) {
        chimney = std::make_unique<GSprite>(511, 0, 0, game.controlSurface.get(), 42,
                                            game.controlSprites.get());
        chimney->AttachTo(game.graphics->Back(), nullptr);
    }
    ApplyPicturePalette(game, *game.lodgeImage, palette);
    ShowThroughFullViewport(game, game.lodgeSurface.get());
    game.creditsButton.reset();
    game.lodgeEntered = 1;
    for (GButton* button : game.lodgeButtons) {
        button->ShowWindow(plat::sw::Show);
        button->SetState(2);
        button->Draw();
    }
    if (game.greetPending) {
        game.greetPending = 0;
        game.Speak(0, 100);
    }
    game.RestartSound(154);
    return true;
}

void GLodge::DrawFrame() {
    if (chimney) {
        chimney->Draw(nullptr, nullptr, false);
    }
}

plat::Window* GLodge::Window() {
    return game.MainWnd();
}

bool GLodge::AdvanceSmoke() {
    if (!chimney || chimney->FrameCount() == 0) {
        return false;
    }
    chimney->SetFrame((chimney->FrameIndex() + 1) % chimney->FrameCount());
    return true;
}
