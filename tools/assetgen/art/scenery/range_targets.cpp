#include "tools/assetgen/art/scenery/range_targets.h"

#include "tools/assetgen/art/panorama/paint.h"
#include "tools/assetgen/art/scenery/area_style.h"
#include "tools/assetgen/art/scenery/ground_shadow.h"
#include "tools/assetgen/art/scenery/target_profile.h"
#include "tools/assetgen/core/canvas.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace art {

using assetgen::Canvas;
using assetgen::Colour;
using assetgen::SetColour;

namespace {

const Colour kPaper{238, 232, 212};
const Colour kInk{34, 30, 28};
const Colour kRed{200, 30, 24};
const Colour kWood{140, 98, 56};
const Colour kWoodDark{70, 46, 24};
const Colour kWoodLight{186, 140, 88};

// A wooden stand: two splayed legs on flat feet, a cross brace, a back
// leg bracing it and a ledge under the paper.
void Stand(cairo_t* cr, int w, int h, double paperTop, double paperBottom) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    auto plank = [&](double x0, double y0, double x1, double y1, double width) {
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1, y1);
        SetColour(cr, kWoodDark);
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
        cairo_move_to(cr, x0 - width * 0.15, y0);
        cairo_line_to(cr, x1 - width * 0.15, y1);
        SetColour(cr, kWood);
        cairo_set_line_width(cr, width * 0.55);
        cairo_stroke(cr);
        // The sawn timber's lit face towards the light, on its left.
        cairo_move_to(cr, x0 - width * 0.3, y0);
        cairo_line_to(cr, x1 - width * 0.3, y1);
        SetColour(cr, kWoodLight);
        cairo_set_line_width(cr, width * 0.2);
        cairo_stroke(cr);
    };
    const double foot = h - 6;
    // Stout timbers: the range draws its far targets at a tenth to a
    // twentieth, and thinner legs would drop out of the picture there.
    plank(w * 0.5, paperTop + 10, w * 0.5 + 8, foot, 12); // the back leg, seen behind
    plank(w * 0.22, paperTop - 6, w * 0.15, foot, 16);
    plank(w * 0.78, paperTop - 6, w * 0.85, foot, 16);
    plank(w * 0.17, foot - 34, w * 0.83, foot - 34, 12); // the cross brace
    // Feet: short boards the legs stand on.
    for (double fx : {w * 0.15, w * 0.85}) {
        cairo_rectangle(cr, fx - 16, foot - 2, 32, 8);
        SetColour(cr, kWoodDark);
        cairo_fill(cr);
        cairo_rectangle(cr, fx - 15, foot - 1, 30, 3);
        SetColour(cr, kWood);
        cairo_fill(cr);
    }
    cairo_rectangle(cr, w * 0.16, paperBottom - 4, w * 0.68, 12);
    SetColour(cr, kWoodDark);
    cairo_fill(cr);
    cairo_rectangle(cr, w * 0.16, paperBottom - 4, w * 0.68, 4);
    SetColour(cr, kWood);
    cairo_fill(cr);
}

// Rings are painted pixel by pixel, outward from the bullseye, each band a
// flat colour with a hard edge and no thin lines: the range draws the far
// targets at a twentieth of their size by picking every twentieth pixel, and
// a band narrower than that step would come and go along its circle.
struct Band {
    double outer; // radius in frame pixels
    assetgen::Rgba colour;
};

void Rings(assetgen::RgbaImage& img, double cx, double cy, const std::vector<Band>& bands) {
    const double reach = bands.back().outer;
    for (int y = int(cy - reach - 1); y <= int(cy + reach + 1); ++y)
        for (int x = int(cx - reach - 1); x <= int(cx + reach + 1); ++x) {
            if (x < 0 || y < 0 || x >= img.width || y >= img.height)
                continue;
            double r = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
            for (const Band& b : bands)
                if (r <= b.outer) {
                    img.at(x, y) = b.colour;
                    break;
                }
        }
}

void Paper(cairo_t* cr, double x, double y, double w, double h) {
    cairo_rectangle(cr, x, y, w, h);
    SetColour(cr, kPaper);
    cairo_fill_preserve(cr);
    SetColour(cr, {120, 112, 96});
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Clips hold the sheet to the frame at its top corners.
    for (double cx : {x + 14, x + w - 14}) {
        cairo_rectangle(cr, cx - 5, y - 3, 10, 9);
        SetColour(cr, {90, 92, 96});
        cairo_fill(cr);
        cairo_rectangle(cr, cx - 4, y - 2, 8, 3);
        SetColour(cr, {170, 172, 176});
        cairo_fill(cr);
    }
}

// The animal's outline printed on the sheet, as large as the sheet allows
// with its heart on the bullseye: a flat dark print inked round its edge.
void PrintProfile(assetgen::RgbaImage& img, TargetAnimal animal, int left, int top, int right,
                  int bottom, double bx, double by) {
    TargetProfile p = RenderTargetProfile(animal, 100);
    // The largest size at which the print keeps inside the margins.
    double k = std::min({(bx - left) / p.vitalX, (right - bx) / (p.image.width - p.vitalX),
                         (by - top) / p.vitalY, (bottom - by) / (p.image.height - p.vitalY)});
    p = RenderTargetProfile(animal, 100 * k * 0.98);
    const int ox = int(std::lround(bx - p.vitalX)), oy = int(std::lround(by - p.vitalY));
    const assetgen::Rgba body{62, 50, 40, 255}, ink{30, 26, 24, 255};
    // The print's outline is smoothed: every pixel takes the coverage of
    // the disc round it, so that a model's small lumps and seams do not
    // show in a flat silhouette.
    // A drawn outline is smooth already, and smoothing would eat its tines.
    const int W = p.image.width, H = p.image.height, rad = p.far.empty() ? 3 : 0;
    std::vector<unsigned char> mask(std::size_t(W) * H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            int in = 0, all = 0;
            for (int dy = -rad; dy <= rad; ++dy)
                for (int dx = -rad; dx <= rad; ++dx) {
                    if (dx * dx + dy * dy > rad * rad)
                        continue;
                    ++all;
                    int sx = x + dx, sy = y + dy;
                    in += sx >= 0 && sy >= 0 && sx < W && sy < H && p.image.at(sx, sy).a >= 128;
                }
            mask[std::size_t(y) * W + x] = in * 2 > all;
        }
    auto solid = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < W && y < H && mask[std::size_t(y) * W + x];
    };
    auto farOnly = [&](int x, int y) {
        return !p.far.empty() && x >= 0 && y >= 0 && x < W && y < H &&
               p.far[std::size_t(y) * W + x];
    };
    const assetgen::Rgba farBody{96, 80, 64, 255};
    for (int y = 0; y < p.image.height; ++y)
        for (int x = 0; x < p.image.width; ++x) {
            if (!solid(x, y))
                continue;
            // Inked round the outside, and round the near side where it
            // stands over the far legs and antler.
            const bool far = farOnly(x, y);
            bool edge = false;
            for (int dy = -1; dy <= 1 && !edge; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (!solid(x + dx, y + dy) || (!far && farOnly(x + dx, y + dy))) {
                        edge = true;
                        break;
                    }
            int px = ox + x, py = oy + y;
            if (px >= 0 && py >= 0 && px < img.width && py < img.height)
                img.at(px, py) = edge ? ink : far ? farBody : body;
        }
}

// The stand's shade on the meadow round its feet.
void StandShadow(assetgen::RgbaImage& img) {
    AreaStyle meadow;
    meadow.shadow = {74, 86, 34};
    meadow.shadowDeep = {54, 64, 26};
    meadow.seed = 5;
    PaintGroundShadow(img, img.width * 0.53, img.height - 7, img.width * 0.44, 7, meadow);
}

assetgen::Rgba Opaque(Colour c) {
    return {c.r, c.g, c.b, 255};
}

// A few torn holes of earlier shooting in the sheet's outer part.
void PaperGrain(assetgen::RgbaImage& img, int left, int top, int right, int bottom, double bx,
                double by, double keepClear) {
    for (int i = 0; i < 7; ++i) {
        double hx = left + 10 + (right - left - 20) * pano::CellHash(i, left, 42);
        double hy = top + 10 + (bottom - top - 20) * pano::CellHash(i, top, 43);
        if (std::hypot(hx - bx, hy - by) < keepClear)
            continue; // never in the bullseye and its rings
        for (int y = int(hy) - 3; y <= int(hy) + 3; ++y)
            for (int x = int(hx) - 3; x <= int(hx) + 3; ++x) {
                double r = std::hypot(x - hx, y - hy);
                if (r < 1.8)
                    img.at(x, y) = {30, 26, 24, 255};
                else if (r < 3 && img.at(x, y).r > 200)
                    img.at(x, y) = {196, 188, 166, 255};
            }
    }
}

TargetPicture RoundTarget() {
    // Set 20: the classic ring target, bullseye at (182, 122). Its bands
    // are some 22 pixels wide, so that even the farthest target, drawn at a
    // twentieth, keeps one pixel of each.
    const int w = 364, h = 300;
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    Stand(cr, w, h, 20, 226);
    Paper(cr, 72, 12, 220, 220);
    assetgen::RgbaImage img = c.image();
    PaperGrain(img, 73, 13, 291, 231, 182, 122, 112);
    const assetgen::Rgba paper = Opaque(kPaper), ink = Opaque(kInk), red = Opaque(kRed);
    Rings(img, 182, 122,
          {{kBullseyeDiameter / 4.0, red},
           {kBullseyeDiameter / 2.0, ink},
           {37, paper},
           {59, ink},
           {81, paper},
           {104, ink}});
    StandShadow(img);
    return {20, "ring target", {182, 122}, img};
}

// The bullseye on an animal's heart: the black disc with its red centre, a
// pale ring round it and a red ring round that, each band wider than the
// step at which the range draws the target when it is farthest.
std::vector<Band> HeartRings(double step) {
    const double paper = kBullseyeDiameter / 2.0 + step, redRing = paper + step;
    return {{kBullseyeDiameter / 4.0, Opaque(kRed)},
            {kBullseyeDiameter / 2.0, Opaque(kInk)},
            {paper, Opaque(kPaper)},
            {redRing, Opaque(kRed)}};
}

TargetPicture ElkTarget() {
    // Set 19: a bull elk broadside on the sheet, bullseye on its heart at
    // (210, 157); at 200 units the range draws it at a thirteenth.
    const int w = 420, h = 360;
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    Stand(cr, w, h, 20, 290);
    Paper(cr, 30, 8, 360, 282);
    assetgen::RgbaImage img = c.image();
    PaperGrain(img, 31, 9, 389, 289, 210, 157, 60);
    PrintProfile(img, TargetAnimal::Elk, 42, 16, 378, 282, 210, 157);
    Rings(img, 210, 157, HeartRings(14));
    StandShadow(img);
    return {19, "elk target", {210, 157}, img};
}

TargetPicture BearTarget() {
    // Set 18: a black bear broadside, bullseye behind the shoulder at
    // (194, 166); at 150 units the range draws it at a tenth.
    const int w = 388, h = 380;
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    Stand(cr, w, h, 50, 300);
    Paper(cr, 24, 40, 340, 260);
    assetgen::RgbaImage img = c.image();
    PaperGrain(img, 25, 41, 363, 299, 194, 166, 60);
    PrintProfile(img, TargetAnimal::Bear, 36, 52, 352, 290, 194, 166);
    Rings(img, 194, 166, HeartRings(11));
    StandShadow(img);
    return {18, "bear target", {194, 166}, img};
}

} // namespace

std::vector<TargetPicture> DrawTargets() {
    return {RoundTarget(), ElkTarget(), BearTarget()};
}

assetgen::RgbaImage DrawBulletHole() {
    Canvas c(24, 24);
    cairo_t* cr = c.cr();
    // Torn paper round a dark hole.
    cairo_new_path(cr);
    for (int i = 0; i < 10; ++i) {
        // Ten points 36 degrees apart, alternating between radii 10.5 and 7.5, make a five-pointed
        // ragged edge. The outer radius leaves 1.5 pixels clear on a 24-pixel canvas centred at
        // 12.
        double a = i * M_PI / 5, r = i % 2 ? 7.5 : 10.5;
        if (i == 0)
            cairo_move_to(cr, 12 + std::cos(a) * r, 12 + std::sin(a) * r);
        else
            cairo_line_to(cr, 12 + std::cos(a) * r, 12 + std::sin(a) * r);
    }
    cairo_close_path(cr);
    SetColour(cr, {200, 190, 166});
    cairo_fill(cr);
    cairo_arc(cr, 12, 12, 5.5, 0, 2 * M_PI);
    SetColour(cr, {24, 20, 18});
    cairo_fill(cr);
    return c.image();
}

assetgen::RgbaImage DrawStuckArrow() {
    // The shaft runs from the impact point (6, 19) back up to the fletching
    // and the nock, which stick out towards the hunter.
    Canvas c(40, 30);
    cairo_t* cr = c.cr();
    cairo_set_line_width(cr, 2.5);
    SetColour(cr, {40, 60, 30});
    cairo_move_to(cr, 6, 19);
    cairo_line_to(cr, 30, 8);
    cairo_stroke(cr);
    for (int k = 0; k < 2; ++k) {
        cairo_new_path(cr);
        cairo_move_to(cr, 24, 11);
        cairo_line_to(cr, 34, 6);
        // The two vanes share the edge along the shaft from (24, 11) to (34, 6). For k = 0 the
        // third corner is (36, 14), below the shaft; for k = 1 it is (26, 0), above it.
        cairo_line_to(cr, 36 - k * 10, k ? 0 : 14);
        cairo_close_path(cr);
        SetColour(cr, k ? Colour{236, 70, 30} : Colour{244, 240, 226});
        cairo_fill(cr);
    }
    // Drawn last to cover the shaft's end with a dark entry hole. Its centre is the point
    // published as kArrowImpact, so the two must move together.
    cairo_arc(cr, 6, 19, 2.5, 0, 2 * M_PI);
    SetColour(cr, {30, 26, 22});
    cairo_fill(cr);
    return c.image();
}

} // namespace art
