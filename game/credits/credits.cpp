#include "game/credits/credits.h"

#include "engine/graphics/graphics.h"
#include "engine/graphics/image.h"
#include "engine/graphics/palette.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/surface.h"
#include "engine/ui/button.h"
#include "game/screens/screen_picture.h"
#include "game/tamber_game.h"

GCredits::GCredits(GTamberGame& owner) : game(owner) {}
GCredits::~GCredits() = default;

bool GCredits::Enter() {
    if (!game.graphics || !game.fullViewport) {
        return false;
    }
    const int resource = game.altCredits ? 269 : 161;
    game.altCredits = 0;
    LoadScreenPicture(game, resource, game.creditsImage, game.creditsSurface);
    ApplyPicturePalette(game, *game.creditsImage, palette);
    game.StopSound(154);
    game.RewindSound(154);
    ShowThroughFullViewport(game, game.creditsSurface.get());
    if (!game.creditsButton && game.controlSurface) {
        auto sprite = std::make_unique<GSprite>(0, 0, 0, game.controlSurface.get(), 3,
                                                game.controlSprites.get());
        plat::Rect frame{};
        sprite->GetRect(&frame);
        sprite->MoveTo(320 - frame.Width() / 2, 475 - frame.Height());
        sprite->AttachTo(game.graphics->Primary(), game.fullViewport.get());
        auto* button = new GButton(game.graphics.get(), 6, std::move(sprite), game.MainWnd(), 3,
                                   game.sound.get(), false);
        game.creditsButton.reset(button);
        button->SetSound(8, 141);
        button->SetSound(4, 140);
    }
    if (GButton* button = game.creditsButton.get()) {
        button->ShowWindow(plat::sw::Show);
        if (button->State() == 0) {
            button->SetState(2);
        }
        button->UpdateWindow();
        button->Draw();
    }
    game.creditsEntered = 1;
    return true;
}

plat::Window* GCredits::Window() {
    return game.MainWnd();
}
