// The land above the horizon: ranges of hills and mountains one behind the
// other, each with its own crest line, rock, snow, forest and haze, and the
// sky over them.
#pragma once

#include "tools/assetgen/art/panorama/paint.h"

#include <vector>

namespace art::pano {

// Where the sun stands and how a column of the panorama faces it.
struct Sun {
    double bearing = 4.3; // radians anticlockwise from east: a little west of south
    // For a column: > 0 when the sun is to the left of the view, < 0 to the
    // right; and > 0 when it is behind the hunter, lighting the faces ahead.
    double side(int col) const;
    double front(int col) const;
};

// One range: how its faces are coloured and lit.
struct Ridge {
    std::vector<double> crest; // pixels above the horizon, per column
    std::vector<double> body;  // the crest smoothed: the lie of the range
    Col rockShade, rockMid, rockLit;
    Col snowShade{144, 156, 188}, snowLit{248, 250, 252};
    Col forestShade, forestLit;
    Col slopeShade, slopeLit; // grass, sage or scree on the lower slopes
    Col aspenShade{120, 128, 40}, aspenLit{206, 196, 84};
    double snowLine = 2;   // share of the range's height where snow lies (above 1: none)
    double couloirs = 0;   // share of the height snow runs down the gullies
    double timber = 0;     // share of the height the forest reaches (0: none)
    double slopeCover = 0; // share of the height the lower slopes' cover reaches
    double aspen = 0;      // how much of the forest is aspen in belts
    double broadleaf = 0;  // share of round-crowned trees scattered in the wood
    double stand = 0.93;   // share of the places for trees that hold one (low: open woodland)
    double haze = 0;       // share of the sky laid over the crest
    double baseHaze = 0;   // more of it towards the range's foot
    double grain = 24;     // size of the faces in pixels
    double rocky = 1;      // 1 craggy faces, 0 rolling grassy hills
    double trees = 1;      // size of the forest's crowns (1: about 3 x 5 pixels)
    double ribs = 0;       // how far the small rock ribs show through the snow (0 none .. 1)
    double rimrock = 0;    // pixels of a cliff band of sandstone along the crest (0: none)
    double seed = 0;
    // Scattered dark scrub (juniper, krummholz) on the lower slopes' cover.
    double scrub = 0;
    Col scrubColour{60, 72, 50};
    double mottle = 0; // share of the slope's cover flecked with sage and grass
    // A wood covers the range up to its crest, the trees standing against
    // what lies behind.
    bool wooded = false;
    // The summits along the crest and the saddles between them, for the
    // faces: coarse (the range's big peaks), fine (the crest's notches)
    // and finest (the small ribs and gullies that give a rock face its grain).
    std::vector<int> peaks[3], saddles[3];
};

// Finds the summits and saddles of a range's crest (after it is set).
void FindPeaks(Ridge& r);

// Averages a crest over 2 * half + 1 columns, twice (wrapping).
std::vector<double> Smoothed(const std::vector<double>& h, int half);

// What the forest painter needs to know of a range's pixel.
struct RidgeSample {
    // > 0: this many pixels below the timberline; 0 .. -1: up through the
    // zone above it where single trees climb on; below -1: no trees here.
    float forest = -2;
    float lit = 0.5;    // how the land's face is lit, 0 .. 1
    float haze = 0;     // share of the air laid over it
    float depth = 0;    // 0 at the crest .. 1 at the horizon
    bool snowy = false; // snow lies here
};

// A pixel of the range `above` pixels over the horizon in column `col`.
// Forested pixels come out as the dark floor between the trees, which the
// forest painter draws over them.
Col RidgePixel(const Ridge& r, const Sun& sun, int col, double above, Col haze,
               RidgeSample* sample = nullptr);

// How strongly a point of the forest belongs to an aspen grove: above
// `AspenEdge` it is aspen.
double AspenGrove(const Ridge& r, double col, double above);
double AspenEdge(const Ridge& r);

struct SkyLook {
    Col zenith, horizon, cloudLit, cloudShade;
    double cover = 0.4;  // share of the sky under cloud
    double streaks = 0;  // 1: thin high cloud drawn out by the wind
    double cloudTop = 0; // share of the sky's height the clouds keep below
    double seed = 0;
};

// `onCloud`, when given, tells whether the pixel lies on a cloud (flat
// tones, not dithered like the open sky).
Col SkyPixel(const SkyLook& s, const Sun& sun, int col, int y, int horizonY,
             bool* onCloud = nullptr);
// The sky's colour low down in a column: what the haze takes its colour from.
Col HazeColour(const SkyLook& s, const Sun& sun, int col);

} // namespace art::pano
