#pragma once
// The binocular picture of the control file as the screens with a view show
// it: centred on the screen with its bottom on the control bar, its lens the
// window the zoom fills.

#include "ids/weapon_frames.h"
#include "plat/rect.h"

class GSprite;

namespace binocular_picture {

// The lens, in the picture's own coordinates.
inline constexpr plat::Rect kLens{
    weapon_frames::kBinocularLens.left, weapon_frames::kBinocularLens.top,
    weapon_frames::kBinocularLens.right, weapon_frames::kBinocularLens.bottom};
inline constexpr int kCentreX = 320;
inline constexpr int kBottom = 425; // the top of the control bar

// Moves the picture so that its rectangle stands centred on kCentreX with its
// bottom on kBottom, wherever its hotspot lies.
void Place(GSprite& picture);

} // namespace binocular_picture
