/*
 * Paints scenery directly onto the caller's cairo context, in that context's coordinates. Nothing
 * is kept between calls, so a scene depends on the order of calls: the sky first, then ranges,
 * trees and meadow, each covering what lies behind. Varied shapes take a seed from the caller, and
 * different seeds keep two ranges or tree lines from looking alike. TreeLine builds its band out
 * of single Spruce calls. Clips and transforms are undone before returning, but the source colour
 * stays changed, and Meadow leaves its line width set.
 */
#include "tools/assetgen/data/pictures/landscape.h"

#include "tools/assetgen/map/random.h"

#include <cmath>
#include <numbers>

namespace assetgen::paint {

void Sky(cairo_t* cr, double w, double h, Colour top, Colour horizon) {
    FillVertical(cr, 0, 0, w, h, top, horizon);
}

void Mountains(cairo_t* cr, double w, double bottom, double baseY, double height, Colour colour,
               double snowLine, std::uint64_t seed) {
    std::vector<std::pair<double, double>> ridge;
    // Sampling starts left of the picture and runs past its right edge, so the vertical sides of
    // the outline stay out of sight.
    for (double x = -4; x <= w + 4; x += 3) {
        double n = FractalNoise(x / 140.0, 0.5, seed, 5);
        // Folding the noise about its middle gives sharp crests: a value of 0.5 yields 1, while
        // 0.75 yields only 0.25 after squaring.
        double peaks = std::pow(1 - std::abs(2 * ValueNoise(x / 90.0, 3.3, seed + 9) - 1), 2);
        // The weights add up to 1, so height is the upper limit of the rise. With baseY 250,
        // height 150, n 0.5 and peaks 1, the ridge is at 133.75.
        ridge.push_back({x, baseY - height * (0.45 * n + 0.55 * peaks)});
    }
    // Filling and clipping both consume the current path, so the outline is rebuilt from the
    // stored ridge for the fill, the snow and the shadows.
    auto path = [&] {
        cairo_move_to(cr, ridge.front().first, bottom);
        for (auto& p : ridge)
            cairo_line_to(cr, p.first, p.second);
        cairo_line_to(cr, ridge.back().first, bottom);
        cairo_close_path(cr);
    };
    path();
    cairo_pattern_t* g = cairo_pattern_create_linear(0, baseY - height, 0, bottom);
    Colour hi = Shade(colour, 1.15), lo = Shade(colour, 0.8);
    cairo_pattern_add_color_stop_rgb(g, 0, hi.r / 255.0, hi.g / 255.0, hi.b / 255.0);
    cairo_pattern_add_color_stop_rgb(g, 1, lo.r / 255.0, lo.g / 255.0, lo.b / 255.0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // Zero or any negative snow line leaves the range bare.
    if (snowLine > 0) {
        cairo_save(cr);
        path();
        cairo_clip(cr);
        // Snow caps: the ridge band above the snow line, ragged at its foot.
        cairo_move_to(cr, ridge.front().first, snowLine);
        // The snow's top edge is lifted 2 pixels above the crest and the clip cuts it back, so no
        // bare line shows along the ridge.
        for (auto& p : ridge)
            cairo_line_to(cr, p.first, p.second - 2);
        for (auto it = ridge.rbegin(); it != ridge.rend(); ++it) {
            double ragged = 8 * ValueNoise(it->first / 9.0, 1.0, seed + 5);
            // The foot of the snow runs back from right to left. With the snow line at 170, a
            // crest at 140 and ragged 5, the snow ends at 175. A crest at 200 lies below the line,
            // so the foot stays on the crest and the clip hides the remaining sliver.
            cairo_line_to(cr, it->first, std::max(it->second, snowLine + ragged));
        }
        cairo_close_path(cr);
        SetColour(cr, {236, 240, 248});
        cairo_fill(cr);
        cairo_restore(cr);
    }
    // Shadowed flanks: light from the left.
    cairo_save(cr);
    path();
    cairo_clip(cr);
    // Each face turned away from the light is a short wedge under its stretch
    // of the crest that fades out down the slope, so no straight bar runs
    // through the range below it.
    for (std::size_t i = 1; i + 1 < ridge.size(); ++i)
        if (ridge[i + 1].second < ridge[i].second - 0.8) { // ground rising to the right
            // Each wedge reaches down 55% of the height and leans left by 0.3 of that: for a
            // height of 150, 82.5 down and 24.75 across.
            double drop = height * 0.55;
            cairo_move_to(cr, ridge[i].first, ridge[i].second);
            // The 3 is the sampling step of the ridge loop; the two must change together or the
            // wedges leave the crest.
            cairo_line_to(cr, ridge[i].first + 3, ridge[i + 1].second);
            cairo_line_to(cr, ridge[i].first + 3 - drop * 0.3, ridge[i + 1].second + drop);
            cairo_line_to(cr, ridge[i].first - drop * 0.3, ridge[i].second + drop);
            cairo_close_path(cr);
        }
    cairo_pattern_t* fade = cairo_pattern_create_linear(0, baseY - height, 0, baseY + height * 0.1);
    cairo_pattern_add_color_stop_rgba(fade, 0, 0, 0, 0.08, 0.24);
    cairo_pattern_add_color_stop_rgba(fade, 1, 0, 0, 0.08, 0.0);
    cairo_set_source(cr, fade);
    // All wedges are filled as one path, so places where they overlap are darkened once and not
    // repeatedly.
    cairo_fill(cr);
    cairo_pattern_destroy(fade);
    cairo_restore(cr);
}

void Spruce(cairo_t* cr, double x, double baseY, double height, Colour colour) {
    double width = height * 0.36;
    SetColour(cr, Shade(colour, 0.55));
    cairo_rectangle(cr, x - width * 0.06, baseY - height * 0.12, width * 0.12, height * 0.12);
    cairo_fill(cr);
    // A tree of height 200 gets 22 tiers, and one below 36 gets the minimum of 3.
    int tiers = std::max(3, int(height / 9));
    for (int t = 0; t < tiers; ++t) {
        double f = double(t) / tiers;
        // Tiers rise from the bottom, each covering the tip of the one below. The height sets the
        // scale, not the exact tip: with 22 tiers the top one ends about 1.17 heights above the
        // base, near 234 for a height of 200.
        double tierBase = baseY - height * 0.08 - f * height * 0.85;
        double half = width / 2 * (1 - f * 0.9);
        cairo_move_to(cr, x - half, tierBase);
        cairo_line_to(cr, x, tierBase - height * 0.28);
        cairo_line_to(cr, x + half, tierBase);
        cairo_close_path(cr);
        SetColour(cr, Shade(colour, 0.8 + 0.3 * f));
        cairo_fill(cr);
        // Lit left edge.
        cairo_move_to(cr, x - half, tierBase);
        cairo_line_to(cr, x, tierBase - height * 0.28);
        cairo_line_to(cr, x - half * 0.3, tierBase);
        cairo_close_path(cr);
        SetColour(cr, Shade(colour, 1.15 + 0.2 * f), 0.6);
        cairo_fill(cr);
    }
}

void TreeLine(cairo_t* cr, double w, double baseY, double height, Colour colour, std::uint64_t seed,
              double spacing) {
    Random rng(seed);
    // Trees begin and end beyond both edges, so the band has no gap there. The spacing must be
    // positive, or x would not advance and the loop would not end.
    for (double x = -10; x < w + 10; x += spacing * rng.uniform(0.6, 1.3)) {
        double hgt = height * rng.uniform(0.6, 1.25);
        Spruce(cr, x, baseY + rng.uniform(-3, 4), hgt, Shade(colour, rng.uniform(0.85, 1.1)));
    }
}

void Meadow(cairo_t* cr, double w, double y, double h, Colour top, Colour bottom,
            std::uint64_t seed) {
    FillVertical(cr, 0, y, w, h, top, bottom);
    Random rng(seed);
    cairo_set_line_width(cr, 1);
    // One stroke for every 60 square pixels: a meadow of 640 by 184 gets 1962.
    int strokes = int(w * h / 60);
    for (int i = 0; i < strokes; ++i) {
        // The same t sets depth, length and colour. Blades grow from 2 at the far edge to 9 at the
        // near one, and their shade varies around the ground colour at that depth.
        double gx = rng.uniform(0, w), t = rng.uniform(), gy = y + t * h;
        double len = 2 + t * 7;
        SetColour(cr, Shade(Mix(top, bottom, t), rng.uniform(0.75, 1.25)), 0.8);
        cairo_move_to(cr, gx, gy);
        cairo_line_to(cr, gx + rng.uniform(-2, 2), gy - len);
        cairo_stroke(cr);
    }
}

void ElkSilhouette(cairo_t* cr, double x, double baseY, double size, Colour colour) {
    cairo_save(cr);
    // The animal is drawn in units of 100 with the hooves at y 100, so this shift puts them on
    // baseY once scaled. The antlers rise above y 0, up to 33 units for the far one, so a picture
    // needs about a third of size free above.
    cairo_translate(cr, x, baseY - size);
    double s = size / 100.0;
    cairo_scale(cr, s, s);
    SetColour(cr, colour);
    // Body, neck, head.
    cairo_move_to(cr, -40, 52);
    cairo_curve_to(cr, -42, 40, -30, 36, -10, 36);
    cairo_curve_to(cr, 10, 36, 20, 34, 26, 26);
    cairo_line_to(cr, 34, 10);
    cairo_line_to(cr, 44, 10);
    cairo_line_to(cr, 52, 18);
    cairo_line_to(cr, 48, 22);
    cairo_line_to(cr, 40, 20);
    cairo_curve_to(cr, 38, 36, 34, 50, 26, 58);
    cairo_curve_to(cr, 10, 62, -20, 62, -40, 58);
    cairo_close_path(cr);
    cairo_fill(cr);
    for (double lx : {-36.0, -28.0, 14.0, 22.0}) {
        cairo_rectangle(cr, lx, 56, 4.5, 44);
    }
    cairo_fill(cr);
    // Antlers: the far beam behind and a little above the near one, both
    // sweeping back with their tines rising forward, so the rack shows both
    // sides of the head.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (double side : {1.0, 0.0}) {
        double dx = side * 7, dy = side * -5;
        cairo_set_line_width(cr, side > 0 ? 2.4 : 3.0);
        cairo_move_to(cr, 38 + dx * 0.3, 11);
        cairo_curve_to(cr, 30 + dx, -4 + dy, 20 + dx, -12 + dy, 2 + dx, -18 + dy);
        for (auto [tx, ty] : {std::pair{34.0, 4.0}, {27.0, -5.0}, {19.0, -11.0}, {10.0, -15.0}}) {
            cairo_move_to(cr, tx + dx, ty + dy);
            cairo_line_to(cr, tx + dx + 7, ty + dy - 13);
        }
        // Each antler is stroked within the loop because the two differ in line width, and the
        // near one must lie over the far one.
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

} // namespace assetgen::paint
