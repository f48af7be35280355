#include "game/screens/screen_picture.h"

#include "engine/graphics/graphics.h"
#include "engine/graphics/image.h"
#include "engine/graphics/palette.h"
#include "engine/graphics/surface.h"
#include "engine/graphics/viewport.h"
#include "game/screen_geometry.h"
#include "game/tamber_game.h"

bool LoadScreenPicture(GTamberGame& game, int resource, GOwned<GImage>& image,
                       GOwned<GSurface>& surface) {
    image.reset(new GImage);
    image->LoadResource(resource);
    surface.reset(new GSurface);
    return surface->CreateFromImage(game.graphics.get(), image.get(), true);
}

void ShowThroughFullViewport(GTamberGame& game, GSurface* picture) {
    GViewport& view = *game.fullViewport;
    // The viewport may still name the picture of the screen just left, which
    // is gone: it is pointed at the new one before anything else.
    view.Attach(picture, game.graphics->Primary(), &screen_geometry::kWholeScreen, 0, 0);
    view.SetWrap(false, false);
    view.Redraw();
}

void ApplyPicturePalette(GTamberGame& game, GImage& image, std::unique_ptr<GPalette>& current) {
    auto palette = std::make_unique<GPalette>();
    if (image.Dib() == nullptr || !palette->CreateFromImage(*image.Dib())) {
        return;
    }
    game.graphics->SetPalette(palette.get());
    current = std::move(palette);
}
