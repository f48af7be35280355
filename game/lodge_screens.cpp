// The lodge and the credits, the buttons, the scenes and the display calls of
// the main loop.

#include "engine/graphics/graphics.h"
#include "engine/graphics/image.h"
#include "engine/graphics/palette.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_list.h"
#include "engine/graphics/sprite_map.h"
#include "engine/graphics/surface.h"
#include "engine/graphics/viewport.h"
#include "engine/ui/button.h"
#include "game/startup_subsystems.h"
#include "game/tamber_game.h"
#include "plat/display.h"

namespace {

constexpr plat::Rect kWholeScreen{0, 0, 640, 480};

// The picture a screen shows: a program bitmap and its keyed surface.
bool LoadScreenPicture(GTamberGame& game, int resource, GOwned<GImage>& image,
                       GOwned<GSurface>& surface) {
    // Both objects are made afresh on each call, so a picture left from an earlier visit is
    // replaced, not reused. The image is kept beside its surface because the palette is read from
    // it afterwards.
    image.reset(new GImage);
    image->LoadResource(resource);
    surface.reset(new GSurface);
    return surface->CreateFromImage(game.graphics.get(), image.get(), true);
}

// Shows the picture through the full-screen viewport on the visible page.
void ShowThroughFullViewport(GTamberGame& game, GSurface* picture) {
    // Dereferenced unchecked: callers make sure first that the viewport and the graphics exist.
    GViewport& view = *game.fullViewport;
    // The viewport may still name the picture of the screen just left, which
    // is gone: it is pointed at the new one before anything else.
    view.Attach(picture, game.graphics->Primary(), &kWholeScreen, 0, 0);
    view.SetWrap(false, false);
    view.Redraw();
}

} // namespace

// Makes the picture's colours the display palette; the previous palette is
// let go only after the device stopped referring to it.
static void ApplyPicturePalette(GTamberGame& game, GImage& image,
                                std::unique_ptr<GPalette>& current) {
    // Held locally until it is known to be good. If the image has no bitmap or yields no palette,
    // the current one stays both in use and owned.
    auto palette = std::make_unique<GPalette>();
    if (image.Dib() == nullptr || !palette->CreateFromImage(*image.Dib())) {
        return;
    }
    game.graphics->SetPalette(palette.get());
    current = std::move(palette);
}

// Picture, surface and smoke are made only when missing, so a repeated entry reuses them. Without
// graphics or viewport nothing is touched and lodgeEntered stays as it was.
void GStartupSubsystems::ShowLodge(GTamberGame& game) {
    if (!game.graphics || !game.fullViewport) {
        return;
    }
    if (!game.lodgeImage) {
        game.lodgeImage.reset(new GImage);
        game.lodgeImage->LoadResource(132);
    }
    if (!game.lodgeSurface) {
        game.lodgeSurface.reset(new GSurface);
        game.lodgeSurface->CreateFromImage(game.graphics.get(), game.lodgeImage.get(), true);
    }
    // The sign buttons are windows, so the page that GDI draws on has to be the visible one before
    // they are shown.
    if (plat::Display* display = game.graphics->Display()) {
        display->FlipToGdiSurface();
    }
    // Needs the control surface; if that does not exist yet, the next entry tries again. The
    // sprite draws on the back page, so its frames appear with a flip.
    if (!chimney && game.controlSurface) {
        chimney = std::make_unique<GSprite>(511, 0, 0, game.controlSurface.get(), 42,
                                            game.controlSprites.get());
        chimney->AttachTo(game.graphics->Back(), nullptr);
    }
    // The colours go in before the picture is drawn, so that it does not appear in those of the
    // previous screen.
    ApplyPicturePalette(game, *game.lodgeImage, screenPalette);
    ShowThroughFullViewport(game, game.lodgeSurface.get());
    game.creditsButton.reset();
    game.lodgeEntered = 1;
    for (GButton* button : game.lodgeButtons) {
        button->ShowWindow(plat::sw::Show);
        button->SetState(2);
        button->Draw();
    }
    // Cleared before speaking, so the greeting is asked for once per request and not on each
    // entry.
    if (game.greetPending) {
        game.greetPending = 0;
        Speak(game, 0, 100);
    }
    RestartSound(game, 154);
}

void GStartupSubsystems::ShowCredits(GTamberGame& game) {
    if (!game.graphics || !game.fullViewport) {
        return;
    }
    // The alternative picture is good for one showing: the flag is cleared at once, and the next
    // visit gets 161 unless it is set again.
    const int resource = game.altCredits ? 269 : 161;
    game.altCredits = 0;
    LoadScreenPicture(game, resource, game.creditsImage, game.creditsSurface);
    ApplyPicturePalette(game, *game.creditsImage, screenPalette);
    // Ends the sound that ShowLodge starts and winds it back to its beginning.
    game.StopSound(154);
    game.RewindSound(154);
    ShowThroughFullViewport(game, game.creditsSurface.get());
    if (!game.creditsButton && game.controlSurface) {
        // Created at 0, 0 only to learn its size; the real position follows from that.
        auto sprite = std::make_unique<GSprite>(0, 0, 0, game.controlSurface.get(), 3,
                                                game.controlSprites.get());
        plat::Rect frame{};
        sprite->GetRect(&frame);
        // Centred across the 640 wide screen, with the bottom edge at 475. A frame 100 wide and 40
        // high goes to 270, 435.
        sprite->MoveTo(320 - frame.Width() / 2, 475 - frame.Height());
        sprite->AttachTo(game.graphics->Primary(), game.fullViewport.get());
        // The button takes over the sprite, and creditsButton takes over the button. ShowLodge
        // releases both by resetting creditsButton.
        auto* button = new GButton(game.graphics.get(), 6, std::move(sprite), game.MainWnd(), 3,
                                   game.sound.get(), false);
        game.creditsButton.reset(button);
        button->SetSound(8, 141);
        button->SetSound(4, 140);
    }
    if (GButton* button = game.creditsButton.get()) {
        button->ShowWindow(plat::sw::Show);
        // Only a button still in state 0 is moved to 2; any other state is kept.
        if (button->State() == 0) {
            button->SetState(2);
        }
        button->UpdateWindow();
        button->Draw();
    }
    // Until this is set, NextWork keeps asking for another turn at once while the state is
    // Credits.
    game.creditsEntered = 1;
}

void GStartupSubsystems::SetButtonState(GButton& button, int state) {
    button.SetState(state);
}

void GStartupSubsystems::ShowButton(GButton& button, bool show) {
    button.ShowWindow(show ? plat::sw::Show : plat::sw::Hide);
}

plat::Window* GStartupSubsystems::ButtonWindow(GButton& button) {
    return &button;
}

void GStartupSubsystems::ShowLoading(GTamberGame& game) {
    game.loadingShown = 1;
}

// Reuses the loaded scene when the area is unchanged and both sprites and surface exist.
// loadedArea is only compared here, not updated.
bool GStartupSubsystems::LoadScene(GTamberGame& game) {
    const bool sameArea = game.area == game.loadedArea;
    if (!sameArea || !game.sceneSprites) {
        game.sceneSprites.reset(new GSpriteMap);
    }
    static constexpr const char* files[] = {"scene01.spf", "scene02.spf", "scene03.spf",
                                            "scene04.spf", "scene05.spf"};
    // Areas count from 1 and the table from 0, so area 3 gives scene03.spf. An area outside 1 to 5
    // gives null, which fails below if a load is needed.
    const char* file = game.area >= 1 && game.area <= 5 ? files[game.area - 1] : nullptr;
    // Counts as a loading step even when the scene turns out to be loaded already.
    game.AdvanceLoading(1);
    if (!sameArea || !game.sceneSurface) {
        if (file == nullptr || !game.sceneSprites->Load(file)) {
            // Dropping the map makes the next call start with a new one, even for the same area.
            game.sceneSprites.reset();
            return false;
        }
        // Set before the surface is built, since the surface is made from this map.
        game.sceneSprites->SetKeyIndex(1);
        game.sceneSurface.reset(new GSurface);
        if (!game.sceneSurface->CreateFromSpriteMap(game.graphics.get(), game.sceneSprites.get())) {
            game.sceneSurface.reset();
            return false;
        }
    }
    return true;
}

void GStartupSubsystems::SuspendDisplay(GTamberGame& game) {
    game.graphics->Suspend();
}

void GStartupSubsystems::ResumeDisplay(GTamberGame& game) {
    game.graphics->Resume();
}

void GStartupSubsystems::RestoreSystemColours(GTamberGame& game) {
    game.graphics->RestoreSystemColours();
}

// Fills both pages, so that a flip does not bring back old contents. A page that does not exist is
// passed over.
void GStartupSubsystems::FillScreens(GTamberGame& game, int colour) {
    if (GSurface* primary = game.graphics->Primary()) {
        primary->Fill(nullptr, colour);
    }
    if (GSurface* back = game.graphics->Back()) {
        back->Fill(nullptr, colour);
    }
}

void GStartupSubsystems::AddDirtyAfterNext(GTamberGame& game, const plat::Rect& rect) {
    game.graphics->AddDirtyAfterNext(&rect);
}

void GStartupSubsystems::RedrawDirty(GTamberGame& game) {
    game.graphics->RedrawDirty();
}

void GStartupSubsystems::FlipPrimary(GTamberGame& game) {
    if (GSurface* primary = game.graphics->Primary()) {
        primary->Flip();
    }
}

void GStartupSubsystems::DrawChimney(GTamberGame&) {
    if (chimney) {
        chimney->Draw(nullptr, nullptr, false);
    }
}

// Moves to the next frame and wraps round: with 4 frames, index 3 is followed by 0. The check for
// no frames also prevents a division by zero.
bool GStartupSubsystems::AdvanceChimney(GTamberGame&) {
    if (!chimney || chimney->FrameCount() == 0) {
        return false;
    }
    chimney->SetFrame((chimney->FrameIndex() + 1) % chimney->FrameCount());
    return true;
}

// The left edge is read back from the viewport instead of being added up from dx, so the caller
// gets the position the view really has. The viewport must exist.
int GStartupSubsystems::ScrollFullViewport(GTamberGame& game, int dx, int dy) {
    game.fullViewport->Scroll(dx, dy);
    plat::Rect view{};
    game.fullViewport->GetViewRect(&view);
    return view.left;
}

void GStartupSubsystems::ShiftFullViewport(GTamberGame& game, int dx) {
    game.fullViewport->Scroll(dx, 0);
}

// Only the contents go. The list object itself must stay, because CreateHuntObjects gave the scene
// a pointer to it.
void GStartupSubsystems::EmptyBackgroundSprites(GTamberGame& game) {
    if (game.backgroundSprites) {
        game.backgroundSprites->DeleteAll();
    }
}
