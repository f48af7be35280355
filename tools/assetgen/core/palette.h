// The master palette: one table of 256 colours shared by every picture,
// program bitmap and sprite file of the game.
//
//   0        black, and the transparent index of every image
//   1        the key of the scene and animal files (never an opaque colour there)
//   2        the lens of the zoom frame pictures, used nowhere else
//   3-31     interface colours; the weather never darkens 0-31
//   8 24 25 26  the dialog bevel: highlight, face, shadow, dark shadow
//   32-255   ramps for the scenery: sky, rock, grass, bark, needles, fur, snow ...
#pragma once

#include <array>
#include <cstdint>

namespace assetgen {

struct Colour {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Colour&, const Colour&) = default;
};

using Palette = std::array<Colour, 256>;

const Palette& MasterPalette();

// Named entries.
namespace pal {
inline constexpr int kBlack = 0;
inline constexpr int kKey = 1;
inline constexpr int kLens = 2;
inline constexpr int kDarkGrey = 3;
inline constexpr int kGrey = 4;
inline constexpr int kLightGrey = 5;
inline constexpr int kParchment = 6;
inline constexpr int kGold = 7;
inline constexpr int kBevelHighlight = 8;
inline constexpr int kRed = 9;
inline constexpr int kDarkRed = 10;
inline constexpr int kGreen = 11;
inline constexpr int kDarkGreen = 12;
inline constexpr int kBlue = 13;
inline constexpr int kDarkBlue = 14;
inline constexpr int kWhite = 15;
inline constexpr int kWoodDark = 16;
inline constexpr int kWood = 17;
inline constexpr int kWoodLight = 18;
inline constexpr int kWoodPale = 19;
inline constexpr int kBrassDark = 20;
inline constexpr int kBrass = 21;
inline constexpr int kBrassLight = 22;
inline constexpr int kLeather = 23;
inline constexpr int kBevelFace = 24;
inline constexpr int kBevelShadow = 25;
inline constexpr int kBevelDarkShadow = 26;
inline constexpr int kCream = 27;
inline constexpr int kPaintGreen = 28;
inline constexpr int kOrange = 29;
inline constexpr int kCardWhite = 30;
inline constexpr int kInk = 31;
inline constexpr int kFirstScene = 32;
} // namespace pal

// A run of palette entries from dark (first) to light (first + count - 1).
struct Ramp {
    int first = 0;
    int count = 0;
    // The entry at t in [0, 1] along the ramp (clamped).
    int at(double t) const;
};

namespace ramp {
inline constexpr Ramp kSky{32, 16};
inline constexpr Ramp kRock{48, 16};
inline constexpr Ramp kGrass{64, 16};
inline constexpr Ramp kBark{80, 16};
inline constexpr Ramp kNeedles{96, 16};
inline constexpr Ramp kFurWarm{112, 16}; // elk tan, ram fawn
inline constexpr Ramp kFurDark{128, 16}; // bear, moose
inline constexpr Ramp kSnow{144, 12};
inline constexpr Ramp kWater{156, 12};
inline constexpr Ramp kEarth{168, 12};
inline constexpr Ramp kAutumn{180, 12}; // aspen gold, dry grass
inline constexpr Ramp kFire{192, 12};   // dark red to yellow-white
inline constexpr Ramp kGreyScale{204, 12};
inline constexpr Ramp kHaze{216, 12};  // distant mountains
inline constexpr int kCubeFirst = 228; // 3 x 3 x 3 general colours, then one spare
} // namespace ramp

// The palette as a Windows colour table: 256 entries of blue, green, red, 0.
std::array<std::uint8_t, 1024> ColourTable(const Palette& palette);

} // namespace assetgen
