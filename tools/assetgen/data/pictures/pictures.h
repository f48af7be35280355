// The full-screen and panel pictures: the files under Images/ and the game's
// bitmap resources, drawn in 32 bits (quantised by their users).
#pragma once

#include "ids/resources.h"
#include "tools/assetgen/core/image.h"

#include <string>

namespace assetgen::pictures {

RgbaImage Splash();          // Images/splash.bmp, 640 x 480
RgbaImage Lodge();           // 132, 640 x 480
RgbaImage Credits(bool alt); // 161 / 269, 640 x 480
RgbaImage OverheadScreen();  // 144, 640 x 480
RgbaImage TrophyWall();      // 146, 640 x 480
RgbaImage ControlBar();      // 157, 640 x 73
RgbaImage SetupScreen();     // 159, 640 x 480
RgbaImage LoadingPanel();    // 228, 200 x 276
RgbaImage MapToolBar();      // 266, 640 x 68
RgbaImage Plaque();          // 267, 311 x 239

// The game's mouse pointer (32 x 32, hotspot at its tip, (1, 1)).
RgbaImage GameCursor();
// Desktop icons of the three programs.
RgbaImage GameIcon(int size);
RgbaImage UtilityIcon(int size);
RgbaImage FrontEndIcon(int size);

// The front end's pictures by resource id (the background, the buttons and
// the description strips).
RgbaImage FrontEndPicture(int id);
inline constexpr int kFrontEndIds[] = {
    install_resource::Background, 133, 134, 135, 136, 137, 138, 139, 140, 141, 142, 146, 147, 148};

} // namespace assetgen::pictures
