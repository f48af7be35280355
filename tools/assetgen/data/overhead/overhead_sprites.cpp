// "Overhead.spf": the overhead map's terrain cells, tree and animal icons,
// feature icons, and the information pictures (set 0, chosen by frameId
// 41-64). Key index 0.
#include "tools/assetgen/core/canvas.h"
#include "tools/assetgen/core/quantise.h"
#include "tools/assetgen/core/sprite_file.h"
#include "tools/assetgen/data/data_set.h"
#include "tools/assetgen/data/overhead/info_pictures.h"
#include "tools/assetgen/data/overhead/map_icons.h"
#include "tools/assetgen/map/random.h"

#include <cmath>
#include <numbers>
#include <string>

namespace assetgen {
namespace {

constexpr double kPi = std::numbers::pi;

// A textured patch with a ragged round edge, to overlap its neighbours.
RgbaImage TerrainCell(int terrain, int variant) {
    // Marks are centred at most 9 pixels from the middle at 12, so between 3 and 21. The largest
    // clump, of radius 3, still ends inside the 24-pixel canvas and no mark is cut straight at the
    // border.
    const int size = 24;
    Canvas canvas(size, size);
    cairo_t* cr = canvas.cr();
    // The seed differs for every terrain and variant as long as variants stay below 10: terrain
    // 48, variant 2 gives 482, while terrain 49 starts at 490.
    Random rng(std::uint64_t(terrain * 10 + variant));
    int marks = terrain == 48 ? 9 : 12;
    for (int i = 0; i < marks; ++i) {
        // Drawing the distance evenly, without correcting for area, crowds marks towards the
        // centre and thins them outwards. That makes the ragged edge.
        double a = rng.uniform(0, 2 * kPi), d = rng.uniform(0, 9);
        double x = size / 2.0 + std::cos(a) * d, y = size / 2.0 + std::sin(a) * d;
        switch (terrain) {
        case 49: // rock and snow patches
            SetColour(cr, rng.uniform() < 0.4 ? Colour{240, 242, 248} : Colour{108, 104, 100});
            // Whole-pixel corners keep these small rectangles solid; at a fractional position
            // cairo would blur them over neighbouring pixels.
            cairo_rectangle(cr, std::floor(x), std::floor(y), rng.uniform() < 0.5 ? 2 : 3, 2);
            cairo_fill(cr);
            break;
        case 48: // clumps of dark forest
            SetColour(cr, Colour{26, 60, 34});
            cairo_arc(cr, x, y, rng.uniform(1.5, 3), 0, 2 * kPi);
            cairo_fill(cr);
            SetColour(cr, Colour{60, 100, 56});
            cairo_rectangle(cr, std::floor(x - 1), std::floor(y - 1), 1, 1);
            cairo_fill(cr);
            break;
        default: // foothill scrub and dry grass
            SetColour(cr, rng.uniform() < 0.5 ? Colour{120, 112, 60} : Colour{160, 140, 90});
            cairo_rectangle(cr, std::floor(x), std::floor(y), 2, 1);
            cairo_fill(cr);
            break;
        }
    }
    return canvas.image();
}

} // namespace

void AddOverheadSprites(DataSet& out) {
    SpriteFileBuilder b(0);
    const QuantiseOptions sprite = SpriteColours(0);
    for (int id = 41; id <= 64; ++id)
        b.add(0, InformationPicture(id), SpriteColours(0).withDither(true, 8), id, {},
              "information " + std::to_string(id));
    // Trees of types 3, 2, 1, 0 in sets 7, 8, 9, 10.
    for (int type = 3; type >= 0; --type)
        b.add(10 - type, TreeMapIcon(type), sprite, 10 - type, {2, 3},
              "tree type " + std::to_string(type));
    // Terrain cells: 49 in sets 11-13, 48 in 14-16, 47 in 17-19.
    for (int terrain : {49, 48, 47}) {
        int first = 11 + (49 - terrain) * 3;
        for (int v = 0; v < 3; ++v)
            b.add(first + v, TerrainCell(terrain, v), sprite, first + v, {},
                  "terrain " + std::to_string(terrain) + " cell " + std::to_string(v));
    }
    b.add(20, AnimalMapIcon(MapAnimal::Ram), sprite, 20, {7, 7}, "ram");
    b.add(21, AnimalMapIcon(MapAnimal::Moose), sprite, 21, {7, 7}, "moose");
    b.add(22, AnimalMapIcon(MapAnimal::Elk), sprite, 22, {7, 7}, "elk");
    b.add(23, AnimalMapIcon(MapAnimal::Bear), sprite, 23, {7, 7}, "bear");
    b.add(35, FeatureMapIcon(MapFeature::Bait), sprite, 35, {6, 6}, "bear bait");
    b.add(36, FeatureMapIcon(MapFeature::TreeStand), sprite, 36, {6, 6}, "tree stand");
    b.add(37, FeatureMapIcon(MapFeature::TrackMark), sprite, 37, {6, 6}, "track mark");
    b.add(40, FeatureMapIcon(MapFeature::TargetRange), sprite, 40, {6, 6}, "target range");
    // Its frameId stays clear of the information picture 63.
    b.add(63, FeatureMapIcon(MapFeature::Marker), sprite, SuggestedFrameId(63, 0, 2), {6, 6},
          "marker");
    out.push_back({"Overhead.spf", b.encode()});
}

} // namespace assetgen
