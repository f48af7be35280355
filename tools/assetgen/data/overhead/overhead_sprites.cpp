// "Overhead.spf": the overhead map's terrain cells, tree and animal icons,
// feature icons, and the information pictures (set 0, chosen by frameId
// 41-64). Key index 0.
#include "tools/assetgen/core/canvas.h"
#include "tools/assetgen/core/quantise.h"
#include "tools/assetgen/core/sprite_file.h"
#include "tools/assetgen/data/data_set.h"
#include "tools/assetgen/data/overhead/animal_icons.h"
#include "tools/assetgen/data/overhead/info_pictures.h"
#include "tools/assetgen/data/ui/icons.h"
#include "tools/assetgen/map/random.h"

#include <cmath>
#include <numbers>
#include <string>

namespace assetgen {
namespace {

constexpr double kPi = std::numbers::pi;

// A textured patch with a ragged round edge, to overlap its neighbours.
RgbaImage TerrainCell(int terrain, int variant) {
    const int size = 24;
    Canvas canvas(size, size);
    cairo_t* cr = canvas.cr();
    Random rng(std::uint64_t(terrain * 10 + variant));
    int marks = terrain == 48 ? 9 : 12;
    for (int i = 0; i < marks; ++i) {
        double a = rng.uniform(0, 2 * kPi), d = rng.uniform(0, 9);
        double x = size / 2.0 + std::cos(a) * d, y = size / 2.0 + std::sin(a) * d;
        switch (terrain) {
        case 49: // rock and snow patches
            SetColour(cr, rng.uniform() < 0.4 ? Colour{240, 242, 248} : Colour{108, 104, 100});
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

RgbaImage TreeIcon(int type) {
    const int w = 5, h = 7;
    Canvas canvas(w, h);
    cairo_t* cr = canvas.cr();
    Colour crown = type == 3   ? Colour{200, 170, 50}
                   : type == 1 ? Colour{50, 96, 44}
                               : Colour{20, 54, 30};
    SetColour(cr, crown);
    if (type == 3) { // aspen: a round crown
        cairo_arc(cr, 2.5, 2.5, 2.4, 0, 2 * kPi);
        cairo_fill(cr);
    } else { // conifers: a point
        cairo_move_to(cr, 2.5, 0);
        cairo_line_to(cr, 5, 6);
        cairo_line_to(cr, 0, 6);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
    SetColour(cr, {70, 44, 20});
    cairo_rectangle(cr, 2, 5, 1, 2);
    cairo_fill(cr);
    RgbaImage img = canvas.image();
    for (auto& p : img.pixels)
        p.a = p.a >= 90 ? 255 : 0;
    return img;
}

RgbaImage FeatureIcon(int feature) {
    const int size = 13;
    Canvas canvas(size, size);
    cairo_t* cr = canvas.cr();
    auto disc = [&](Colour fill, Colour line) {
        cairo_arc(cr, 6.5, 6.5, 6, 0, 2 * kPi);
        SetColour(cr, fill);
        cairo_fill_preserve(cr);
        SetColour(cr, line);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    };
    switch (feature) {
    case 31: // bear bait: a honey-gold pot
        disc({250, 246, 234}, {120, 80, 20});
        ui::IconBait(cr, 2, 2, 9, 9);
        break;
    case 32: // tree stand
        disc({250, 246, 234}, {30, 80, 40});
        ui::IconTreeStand(cr, 2, 1, 9, 11);
        break;
    case 33: // track mark: a red hoof print
        SetColour(cr, {200, 20, 10});
        for (double s : {-1.0, 1.0}) {
            cairo_save(cr);
            cairo_translate(cr, 6.5 + s * 2, 6.5);
            cairo_scale(cr, 1.6, 3.6);
            cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
            cairo_restore(cr);
            cairo_fill(cr);
        }
        break;
    case 30: // target range: a bullseye
        for (int r = 6; r > 0; r -= 2) {
            cairo_arc(cr, 6.5, 6.5, r, 0, 2 * kPi);
            SetColour(cr, r % 4 == 2 ? Colour{220, 20, 10} : Colour{250, 250, 250});
            cairo_fill(cr);
        }
        break;
    default: // the hunter's marker: a flag
        SetColour(cr, {40, 24, 12});
        cairo_rectangle(cr, 3, 1, 1.5, 11);
        cairo_fill(cr);
        SetColour(cr, {250, 200, 0});
        cairo_move_to(cr, 4.5, 1);
        cairo_line_to(cr, 12, 4);
        cairo_line_to(cr, 4.5, 7);
        cairo_close_path(cr);
        cairo_fill(cr);
        break;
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
        b.add(10 - type, TreeIcon(type), sprite, 10 - type, {2, 3},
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
    b.add(35, FeatureIcon(31), sprite, 35, {6, 6}, "bear bait");
    b.add(36, FeatureIcon(32), sprite, 36, {6, 6}, "tree stand");
    b.add(37, FeatureIcon(33), sprite, 37, {6, 6}, "track mark");
    b.add(40, FeatureIcon(30), sprite, 40, {6, 6}, "target range");
    // Its frameId stays clear of the information picture 63.
    b.add(63, FeatureIcon(34), sprite, SuggestedFrameId(63, 0, 2), {6, 6}, "marker");
    out.push_back({"Overhead.spf", b.encode()});
}

} // namespace assetgen
