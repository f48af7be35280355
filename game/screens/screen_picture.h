#pragma once
// What the lodge and the credits share: a program bitmap shown full-screen
// through the full-screen viewport, with its own colours as the palette.

#include "engine/base/owned.h"

#include <memory>

class GTamberGame;
class GImage;
class GPalette;
class GSurface;

// Loads a program bitmap and makes its keyed surface; false when the surface
// could not be made.
bool LoadScreenPicture(GTamberGame& game, int resource, GOwned<GImage>& image,
                       GOwned<GSurface>& surface);

// Shows the picture through the full-screen viewport on the visible page.
void ShowThroughFullViewport(GTamberGame& game, GSurface* picture);

// Makes the picture's colours the display palette. The palette made is kept in
// current; the one it replaces is let go only after the device stopped
// referring to it.
void ApplyPicturePalette(GTamberGame& game, GImage& image, std::unique_ptr<GPalette>& current);
