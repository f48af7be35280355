#pragma once
// Where things are on the game's logical screen, which is always 640 x 480.

#include "plat/rect.h"

namespace screen_geometry {
inline constexpr int kWidth = 640;
inline constexpr int kHeight = 480;
inline constexpr int kCentreX = kWidth / 2;
inline constexpr plat::Rect kWholeScreen{0, 0, kWidth, kHeight};
// 256 colours: one byte a pixel.
inline constexpr int kBitsPerPixel = 8;
// The display's pages (shown and drawn on): a picture drawn once reaches
// both after this many passes.
inline constexpr int kDisplayPages = 2;
// The view of a hunt above its control bar.
inline constexpr plat::Rect kUpperView{0, 0, kWidth, 425};
// The panorama of a hunting area wraps after this many pixels.
inline constexpr int kPanoramaWidth = 2560;
// The lodge's chimney smoke: its sprite's place and the area redrawn for it.
inline constexpr int kChimneyX = 511;
inline constexpr int kChimneyY = 0;
inline constexpr plat::Rect kChimneyArea{511, 0, 574, 90};
// The credits' back button stands centred, its bottom this far down.
inline constexpr int kCreditsButtonBottom = 475;
} // namespace screen_geometry
