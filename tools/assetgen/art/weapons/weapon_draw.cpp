/*
 * Draws the shared parts of the weapon pictures in two ways. The cairo helpers work on the path
 * the caller has built: shading and outlining both keep it, so one can follow the other. Smoke and
 * fire are computed pixel by pixel from seeded noise, so equal arguments give equal pictures.
 * Smoke gets a graded alpha that is then reduced to fully opaque or fully clear pixels, while fire
 * is written opaque from the start.
 */
#include "tools/assetgen/art/weapons/weapon_draw.h"

#include <algorithm>
#include <cmath>

namespace art::weapons {

namespace {

// Each value from 0 to 15 appears once, so rising alpha fills a 4x4 tile one pixel at a time,
// spread out rather than clumped.
const int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

// Value noise in 0..1: hashes the four lattice corners around the point and blends them with eased
// weights, so no creases show at cell borders. Floor, unlike truncation, keeps the cells
// continuous below zero.
double Noise2(double x, double y, unsigned seed) {
    auto hash = [seed](int i, int j) {
        unsigned h = unsigned(i) * 73856093u ^ unsigned(j) * 19349663u ^ seed * 83492791u;
        h = (h ^ (h >> 13)) * 1274126177u;
        return ((h ^ (h >> 16)) & 0xffff) / 65535.0;
    };
    int i = int(std::floor(x)), j = int(std::floor(y));
    double fx = x - i, fy = y - j;
    fx = fx * fx * (3 - 2 * fx);
    fy = fy * fy * (3 - 2 * fy);
    double a = hash(i, j) + (hash(i + 1, j) - hash(i, j)) * fx;
    double b = hash(i, j + 1) + (hash(i + 1, j + 1) - hash(i, j + 1)) * fx;
    return a + (b - a) * fy;
}

} // namespace

void ShadePath(cairo_t* cr, double x0, double x1, Colour dark, Colour mid, Colour light) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, 0, x1, 0);
    auto stop = [p](double t, Colour c) {
        cairo_pattern_add_color_stop_rgb(p, t, c.r / 255.0, c.g / 255.0, c.b / 255.0);
    };
    stop(0, dark);
    stop(0.3, light);
    stop(0.55, mid);
    stop(1, dark);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
}

void FillRound(cairo_t* cr, double x0, double x1, Colour dark, Colour mid, Colour light) {
    ShadePath(cr, x0, x1, dark, mid, light);
    cairo_new_path(cr);
}

void Edge(cairo_t* cr, Colour c, double width) {
    assetgen::SetColour(cr, c);
    cairo_set_line_width(cr, width);
    cairo_stroke_preserve(cr);
}

void Glove(cairo_t* cr, double cx, double cy, double w, double h, double angle, int fingers) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_new_path(cr);
    // The scale makes the unit circle an ellipse and is undone before the outline, since a stroke
    // made under it would vary in thickness.
    cairo_save(cr);
    cairo_scale(cr, w / 2, h / 2);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    ShadePath(cr, -w / 2, w / 2, kGloveDark, kGlove, kGloveLight);
    Edge(cr, kGloveDark, 1.2);
    cairo_new_path(cr);
    assetgen::SetColour(cr, kGloveDark);
    cairo_set_line_width(cr, 1.0);
    // There is one crease fewer than fingers: with h 40 and 4 fingers they lie at y -10, 0 and 10.
    for (int i = 1; i < fingers; ++i) {
        double y = -h / 2 + h * i / fingers;
        cairo_move_to(cr, -w * 0.42, y);
        cairo_curve_to(cr, -w * 0.15, y + 2, w * 0.15, y + 2, w * 0.42, y);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

void Stipple(assetgen::RgbaImage& image, double density) {
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            assetgen::Rgba& p = image.at(x, y);
            double a = p.a / 255.0 * density;
            // The half step puts thresholds between 0.031 and 0.969, so zero alpha is always
            // cleared. An opaque pixel at density 0.5 passes for table values 0 to 7, which keeps
            // 8 pixels of 16.
            double threshold = (kBayer[y & 3][x & 3] + 0.5) / 16.0;
            p.a = a > threshold ? 255 : 0;
        }
}

assetgen::RgbaImage SmokeCloud(int w, int h, const Puff* puffs, int count, Colour dark,
                               Colour light, double density, unsigned seed) {
    assetgen::RgbaImage out(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double field = 0, lit = 0;
            for (int i = 0; i < count; ++i) {
                double dx = (x - puffs[i].x) / puffs[i].r, dy = (y - puffs[i].y) / puffs[i].r;
                double d2 = dx * dx + dy * dy;
                if (d2 < 1) {
                    double f = (1 - d2) * (1 - d2);
                    field += f;
                    lit += f * std::clamp(0.5 - dx * 0.35 - dy * 0.5, 0.0, 1.0);
                }
            }
            double n =
                Noise2(x * 0.12, y * 0.12, seed) * 0.6 + Noise2(x * 0.3, y * 0.3, seed + 7) * 0.4;
            // Noise eats into the puffs' rims. Where no puff reaches, noise above about 0.89 still
            // gives a small alpha, so the division by `field` below needs its guard.
            double a = std::clamp(field * 1.6 - 0.35 + (n - 0.5) * 0.9, 0.0, 1.0);
            if (a <= 0)
                continue;
            double t = std::clamp(field > 0 ? lit / field : 0, 0.0, 1.0) * 0.8 + n * 0.2;
            Colour c = assetgen::Mix(dark, light, t);
            out.at(x, y) = {c.r, c.g, c.b, std::uint8_t(a * 255)};
        }
    Stipple(out, density);
    return out;
}

assetgen::RgbaImage Fireball(int w, int h, double radius, double heat, unsigned seed) {
    assetgen::RgbaImage out(w, h);
    double cx = w / 2.0, cy = h / 2.0;
    const Colour smoke{60, 52, 48}, red{200, 50, 10}, orange{255, 150, 30}, white{255, 246, 200};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double dx = x - cx, dy = y - cy;
            double ang = std::atan2(dy, dx);
            // The factor lies between 0.78 and 1.12, so the ragged edge can reach slightly beyond
            // `radius`.
            double wobble = 0.78 + 0.22 * Noise2(ang * 3 + 10, radius * 0.05, seed) +
                            0.12 * Noise2(x * 0.15, y * 0.15, seed + 3);
            double d = std::sqrt(dx * dx + dy * dy) / (radius * wobble);
            if (d >= 1)
                continue;
            // Heat fades linearly from centre to edge, with noise of up to 0.175 either way. It
            // can fall below zero near the edge, hence the clamp in the smoke branch.
            double core = (1 - d) * heat + (Noise2(x * 0.2, y * 0.2, seed + 9) - 0.5) * 0.35;
            Colour c = core > 0.75   ? white
                       : core > 0.5  ? assetgen::Mix(orange, white, (core - 0.5) / 0.25)
                       : core > 0.25 ? assetgen::Mix(red, orange, (core - 0.25) / 0.25)
                                     : assetgen::Mix(smoke, red, std::max(0.0, core) / 0.25);
            out.at(x, y) = {c.r, c.g, c.b, 255};
        }
    return out;
}

} // namespace art::weapons
