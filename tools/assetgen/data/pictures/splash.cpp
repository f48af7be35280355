// The splash picture: dusk over the high peaks, the last light on their
// snow, ranges fading back in the evening air, and a bull elk standing on
// the near ridge against the afterglow.
#include "tools/assetgen/core/canvas.h"
#include "tools/assetgen/data/pictures/pictures.h"
#include "tools/assetgen/map/random.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace assetgen::pictures {
namespace {

constexpr int kW = 640, kH = 480;

struct Rgb {
    double r, g, b;
};
Rgb Mixed(Rgb a, Rgb b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
double Steps(double t, int n) {
    return std::clamp(std::floor(std::clamp(t, 0.0, 0.999) * n) / (n - 1), 0.0, 1.0);
}

// The sun has just gone down behind the peaks on the left.
constexpr double kSunX = 150, kSunY = 250;

Rgb SkyAt(int x, int y) {
    double t = std::clamp(y / 300.0, 0.0, 1.0);
    Rgb c = t < 0.55 ? Mixed({26, 30, 78}, {98, 70, 118}, t / 0.55)
                     : Mixed({98, 70, 118}, {238, 150, 82}, (t - 0.55) / 0.45);
    double d = std::hypot((x - kSunX) / 1.6, y - kSunY);
    c = Mixed(c, {255, 214, 140}, std::pow(std::max(0.0, 1 - d / 260), 2) * 0.8);
    // Long thin clouds lit from below by the sun that has set.
    double band = FractalNoise(x / 140.0, y / 9.0, 501, 4);
    double where = std::exp(-std::pow((y - 140) / 70.0, 2));
    double cloud = std::clamp((band - 0.56) * 6, 0.0, 1.0) * where;
    if (cloud > 0) {
        double under = FractalNoise(x / 140.0, (y + 3) / 9.0, 501, 4);
        Rgb lit = Mixed({236, 130, 110}, {255, 200, 150}, std::pow(std::max(0.0, 1 - d / 400), 1));
        Rgb shade{70, 50, 92};
        c = Mixed(c, Mixed(shade, lit, Steps(0.5 + (band - under) * 8, 4)), cloud);
    }
    return c;
}

// A range of mountains: crest height over the picture's bottom per column,
// lit faces towards the sun, snow above a line.
struct Range {
    std::vector<double> crest;
    Rgb shade, lit, snowShade, snowLit, haze;
    double hazeShare, snowLine; // snow above this y
    std::uint64_t seed;
};

std::vector<double> Crest(double base, double rise, double scale, std::uint64_t seed,
                          double sharp) {
    std::vector<double> c(kW);
    for (int x = 0; x < kW; ++x) {
        double n = FractalNoise(x / scale, 0.5, seed, 5);
        double ridged = 1 - std::fabs(2 * n - 1);
        c[x] = base - rise * std::pow(ridged, sharp);
    }
    return c;
}

Rgb RangeAt(const Range& r, int x, int y) {
    // Faces: two sets of spurs falling left and right from the crest.
    auto spurs = [&](double px) {
        double a = FractalNoise((px + y * 0.8) / 70.0, y / 70.0, r.seed + 1, 2);
        double b = FractalNoise((px - y * 0.8) / 90.0, y / 90.0, r.seed + 2, 2);
        return std::max(1 - std::fabs(2 * a - 1), 1 - std::fabs(2 * b - 1));
    };
    double z = spurs(x), gx = (spurs(x + 1.5) - spurs(x - 1.5)) / 3 * 70;
    double slope = (r.crest[std::max(0, x - 6)] - r.crest[std::min(kW - 1, x + 6)]) / 12;
    // The sun is to the left: faces turned left (rising to the right) glow.
    double lit = 0.45 + gx * 0.35 + slope * 0.5 + (z - 0.6) * 0.3;
    double sunward = std::clamp(1 - (x - kSunX) / 700, 0.3, 1.0);
    lit *= sunward;
    double j = FractalNoise(x / 2.0, y / 2.0, r.seed + 3, 1);
    double t = Steps(lit + (j - 0.5) * 0.05, 4);
    Rgb c = Mixed(r.shade, r.lit, t);
    double gully = 1 - z;
    double height = r.snowLine - r.crest[x]; // how far the peak stands above the range's foot
    if (y - r.crest[x] < height * 0.55 + gully * gully * 40 && !(z > 0.92 && std::fabs(gx) > 0.6))
        c = Mixed(r.snowShade, r.snowLit, Steps(lit * 1.1, 4));
    double depth = std::clamp((y - r.crest[x]) / 120.0, 0.0, 1.0);
    return Mixed(c, r.haze, r.hazeShare + depth * 0.3);
}

// Spruce tops along a ridge: the crest with a spike for every tree.
std::vector<double> Forest(const std::vector<double>& land, double height, std::uint64_t seed) {
    std::vector<double> c = land;
    Random rng(seed);
    for (double x = -10; x < kW + 10; x += rng.uniform(3, 7)) {
        double h = height * rng.uniform(0.5, 1.2);
        double half = h * 0.22;
        for (int px = int(x - half); px <= int(x + half); ++px)
            if (px >= 0 && px < kW)
                c[px] = std::min(c[px], land[px] - h + std::fabs(px - x) * (h / half) * 0.9);
    }
    return c;
}

// A bull elk in profile facing left, feet at (x, ground), `size` tall at
// the withers: deep chest, maned neck, head up, and a full rack of six
// points a side, the far beam showing behind the near one.
void Elk(cairo_t* cr, double x, double ground, double size) {
    cairo_save(cr);
    cairo_translate(cr, x, ground);
    double s = size / 100.0;
    cairo_scale(cr, s, s);
    cairo_set_source_rgb(cr, 0.05, 0.05, 0.07);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Body: withers high over the forelegs, a deep chest, the rump rounding
    // down into the hind legs; the neck rises forward to the head.
    cairo_move_to(cr, -40, -100);                           // withers
    cairo_curve_to(cr, -10, -102, 40, -96, 70, -92);        // back
    cairo_curve_to(cr, 86, -90, 92, -80, 90, -68);          // rump
    cairo_curve_to(cr, 88, -58, 84, -52, 78, -50);          // thigh
    cairo_curve_to(cr, 50, -46, 0, -46, -36, -50);          // belly
    cairo_curve_to(cr, -52, -52, -60, -62, -62, -76);       // chest
    cairo_curve_to(cr, -70, -88, -80, -104, -90, -118);     // the maned throat
    cairo_curve_to(cr, -96, -120, -112, -112, -124, -108);  // jaw to the muzzle
    cairo_curve_to(cr, -130, -107, -132, -114, -128, -118); // nose
    cairo_curve_to(cr, -118, -128, -106, -136, -96, -142);  // face
    cairo_curve_to(cr, -88, -146, -82, -144, -78, -138);    // poll
    cairo_curve_to(cr, -64, -128, -50, -112, -40, -100);    // back of the neck
    cairo_close_path(cr);
    cairo_fill(cr);
    // Ear, laid back.
    cairo_move_to(cr, -84, -140);
    cairo_line_to(cr, -62, -152);
    cairo_line_to(cr, -72, -134);
    cairo_close_path(cr);
    cairo_fill(cr);
    // Legs: knees bend forward, hocks back; hooves at the ground.
    auto leg = [&](double xTop, double yTop, double jointY, double jointDx, double w) {
        double xj = xTop + jointDx, xf = xTop + jointDx * 0.2;
        cairo_move_to(cr, xTop - w, yTop);
        cairo_line_to(cr, xj - w * 0.6, jointY);
        cairo_line_to(cr, xf - w * 0.45, -5);
        cairo_line_to(cr, xf - w * 0.75, 0);
        cairo_line_to(cr, xf + w * 0.75, 0);
        cairo_line_to(cr, xf + w * 0.45, -5);
        cairo_line_to(cr, xj + w * 0.6, jointY);
        cairo_line_to(cr, xTop + w, yTop);
        cairo_close_path(cr);
        cairo_fill(cr);
    };
    leg(-44, -56, -28, -3, 7.5); // far foreleg, a step forward
    leg(70, -56, -30, 8, 8.5);   // far hind leg, hock behind
    leg(-28, -56, -28, 2, 8.5);  // near foreleg
    leg(80, -56, -30, 10, 9.5);  // near hind leg
    // The rack, the head turned a little towards us: the near beam sweeps
    // up and back over the neck, the far one up and forward, so both sides
    // show as a wide crown; the tines rise off the inside of each beam.
    for (int side = 0; side < 2; ++side) {
        double mirror = side == 0 ? -0.85 : 1.0; // the far beam leans forward
        double w = side == 0 ? 4.6 : 5.6;
        double bx = -86 + (side == 0 ? -4 : 4), by = -144;
        const double beam[][2] = {{0, 0}, {5, -18}, {13, -37}, {25, -54}, {39, -66}, {53, -72}};
        cairo_set_line_width(cr, w);
        cairo_move_to(cr, bx, by);
        for (int i = 1; i < 6; ++i)
            cairo_line_to(cr, bx + beam[i][0] * mirror, by + beam[i][1]);
        cairo_stroke(cr);
        // Brow and bez tines low over the face, the trez, the long royal,
        // and the fork at the top: lengths and angles differ.
        const double tines[][4] = {{1, -4, -20, -14},   {3, -11, -18, -16}, {9, -28, -16, -20},
                                   {20, -46, -10, -28}, {35, -63, 0, -22},  {50, -71, 10, -12}};
        cairo_set_line_width(cr, w * 0.8);
        for (const auto& t : tines) {
            double x0 = bx + t[0] * mirror, y0 = by + t[1];
            double tx =
                (side == 0 && t[0] < 5) ? t[2] : t[2] * mirror; // brow tines both point forward
            cairo_move_to(cr, x0, y0);
            cairo_curve_to(cr, x0 + tx * 0.4, y0 + t[3] * 0.1, x0 + tx * 0.9, y0 + t[3] * 0.6,
                           x0 + tx, y0 + t[3]);
            cairo_stroke(cr);
        }
    }
    cairo_restore(cr);
}

// The title in carved and gilded letters: a dark cut round each letter, gold
// running from pale at the top to bronze at the foot, a bright bevel on the
// letters' upper edges.
void Title(cairo_t* cr, const char* text, double x, double baseline, double size) {
    SetFont(cr, Face::SerifBold, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text, &ext);
    double left = x - ext.width / 2 - ext.x_bearing;
    auto path = [&](double dx, double dy) {
        cairo_new_path(cr);
        cairo_move_to(cr, left + dx, baseline + dy);
        cairo_text_path(cr, text);
    };
    path(4, 5); // the shadow thrown on the sky
    cairo_set_source_rgba(cr, 0.05, 0.03, 0.06, 0.6);
    cairo_fill(cr);
    path(0, 0);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 7);
    cairo_set_source_rgb(cr, 0.16, 0.08, 0.03);
    cairo_stroke_preserve(cr);
    cairo_pattern_t* gold = cairo_pattern_create_linear(0, baseline - size * 0.75, 0, baseline + 4);
    cairo_pattern_add_color_stop_rgb(gold, 0, 1.0, 0.95, 0.72);
    cairo_pattern_add_color_stop_rgb(gold, 0.45, 0.96, 0.78, 0.36);
    cairo_pattern_add_color_stop_rgb(gold, 0.55, 0.78, 0.52, 0.18);
    cairo_pattern_add_color_stop_rgb(gold, 1, 0.56, 0.32, 0.1);
    cairo_set_source(cr, gold);
    cairo_fill(cr);
    cairo_pattern_destroy(gold);
    // The bevel: the letters' shape nudged down and cut away leaves their
    // upper edges catching the light.
    cairo_save(cr);
    path(0, 0);
    cairo_clip(cr);
    path(0, 2.5);
    cairo_set_line_width(cr, 2.5);
    cairo_set_source_rgba(cr, 1, 0.98, 0.86, 0.8);
    cairo_stroke(cr);
    cairo_restore(cr);
}

} // namespace

RgbaImage Splash() {
    RgbaImage back(kW, kH);
    Range far{Crest(300, 150, 230, 611, 1.8),
              {84, 74, 120},
              {178, 118, 122},
              {112, 112, 170},
              {255, 214, 196},
              {200, 140, 140},
              0.12,
              300,
              612};
    Range mid{Crest(340, 80, 150, 621, 1.4),
              {50, 48, 86},
              {126, 84, 100},
              {96, 96, 150},
              {226, 170, 170},
              {170, 110, 130},
              0.1,
              340,
              622};
    std::vector<double> nearLand = Crest(392, 36, 70, 631, 1.0);
    std::vector<double> nearTops = Forest(nearLand, 26, 632);
    std::vector<double> knoll(kW);
    for (int x = 0; x < kW; ++x)
        knoll[x] = 430 - 24 * std::exp(-std::pow((x - 470) / 150.0, 2)) +
                   6 * FractalNoise(x / 30.0, 0.5, 641, 3);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            Rgb c;
            if (y >= knoll[x]) {
                c = Mixed({22, 20, 24}, {12, 12, 16}, (y - knoll[x]) / 30);
            } else if (y >= nearTops[x]) {
                // The near forest, dark against the glow, a little light on
                // the sun side of each crown.
                double n = FractalNoise(x / 3.0, y / 3.0, 633, 2);
                c = Mixed({20, 26, 36}, {44, 40, 56},
                          Steps(n * 0.7 + (y < nearLand[x] ? 0.2 : 0), 3));
            } else if (y >= mid.crest[x]) {
                c = RangeAt(mid, x, y);
            } else if (y >= far.crest[x]) {
                c = RangeAt(far, x, y);
            } else {
                c = SkyAt(x, y);
            }
            auto to8 = [](double v) { return std::uint8_t(std::clamp(v + 0.5, 0.0, 255.0)); };
            back.at(x, y) = {to8(c.r), to8(c.g), to8(c.b), 255};
        }
    // Grass heads along the knoll's crest, black against the sky behind.
    Random rng(642);
    for (int i = 0; i < 260; ++i) {
        int x = int(rng.uniform(0, kW));
        double h = rng.uniform(3, 9), lean = rng.uniform(-0.5, 0.5);
        for (int k = 0; k < int(h); ++k) {
            int px = x + int(std::round(lean * k)), py = int(knoll[std::size_t(x)]) - k;
            if (px >= 0 && px < kW && py >= 0)
                back.at(px, py) = {22, 20, 24, 255};
        }
    }

    Canvas canvas(kW, kH);
    cairo_t* cr = canvas.cr();
    canvas.paint(back, 0, 0);
    Elk(cr, 476, knoll[476] + 2, 58);
    Title(cr, "Corvanna", 320, 132, 96);
    SetFont(cr, Face::SerifItalic, 24);
    DrawOutlined(cr, "Big Game Hunting in the Colorado Rockies", 320, 176, Align::Centre,
                 {255, 244, 224}, {40, 20, 10}, 3);
    SetFont(cr, Face::SansBold, 16);
    DrawOutlined(cr, "BRINDLEWICK", 320, 446, Align::Centre, {214, 196, 160}, {0, 0, 0}, 3);
    SetFont(cr, Face::SansBold, 22);
    DrawOutlined(cr, "Press any key", 320, 472, Align::Centre, {255, 240, 190}, {0, 0, 0}, 3);
    return canvas.image();
}

} // namespace assetgen::pictures
