/*
 * Moves a sprite by its hotspot, adding the hotspot's distance from the picture's left and top
 * edges to the wanted corner.
 */
#include "hunt/instruments/binocular_picture.h"

#include "engine/graphics/sprite.h"

namespace binocular_picture {

void Place(GSprite& picture) {
    plat::Rect frame{};
    picture.GetRect(&frame);
    picture.MoveTo(kCentreX - frame.Width() / 2 + (picture.AnchorX() - picture.Left()),
                   kBottom - frame.Height() + (picture.AnchorY() - picture.Top()));
}

} // namespace binocular_picture
