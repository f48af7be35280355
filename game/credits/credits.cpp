/*
 * Builds the credits screen on the main window each time it is entered. The picture, its surface
 * and the button are stored in the game object, while the palette belongs to this class. Enter
 * loads the picture before applying its palette and showing its surface, then makes the button if
 * there is none and draws it on top.
 */
#include "game/credits/credits.h"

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
#include "ids/resources.h"
#include "ids/sounds.h"

GCredits::GCredits(GTamberGame& owner) : game(owner) {}
// Defined here because deleting the palette needs the full GPalette type, which the header only
// declares.
GCredits::~GCredits() = default;

bool GCredits::Enter() {
    // Refusing before altCredits is read keeps a pending choice of picture for the next attempt.
    if (!game.graphics || !game.fullViewport) {
        return false;
    }
    const int resource = game.altCredits ? resource_id::AltCredits : resource_id::Credits;
    // Cleared as soon as it is used, so the other picture lasts for one visit.
    game.altCredits = 0;
    LoadScreenPicture(game, resource, game.creditsImage, game.creditsSurface);
    ApplyPicturePalette(game, *game.creditsImage, palette);
    game.StopSound(sound_id::Nightingale3);
    game.RewindSound(sound_id::Nightingale3);
    ShowThroughFullViewport(game, game.creditsSurface.get());
    if (!game.creditsButton && game.controlSurface) {
        auto sprite = std::make_unique<GSprite>(0, 0, 0, game.controlSurface.get(),
                                                control_set::Back, game.controlSprites.get());
        plat::Rect frame{};
        // The sprite starts at the origin and is moved once its frame size is known: a frame 100
        // wide begins 50 pixels left of centre.
        sprite->GetRect(&frame);
        sprite->MoveTo(screen_geometry::kCentreX - frame.Width() / 2,
                       screen_geometry::kCreditsButtonBottom - frame.Height());
        sprite->AttachTo(game.graphics->Primary(), game.fullViewport.get());
        auto* button = new GButton(game.graphics.get(),
                                   button_state::Normal | button_state::Focused, std::move(sprite),
                                   game.MainWnd(), control_set::Back, game.sound.get(), false);
        game.creditsButton.reset(button);
        button->SetSound(button_state::Pressed, sound_id::ButtonDown);
        button->SetSound(button_state::Focused, sound_id::ButtonFocus);
    }
    if (GButton* button = game.creditsButton.get()) {
        button->ShowWindow(plat::sw::Show);
        if (button->State() == button_state::None) {
            button->SetState(button_state::Normal);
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
