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
// faces turned to the afterglow lit, those turned away in blue shade, snow
// on the upper faces.
struct Range {
    std::vector<double> crest;
    Rgb shade, lit, snowShade, snowLit, haze;
    double hazeShare, snowLine; // snow above this share of the crest's rise
    std::uint64_t seed;
    std::vector<int> peaks; // summits from left to right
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

// Summits: columns higher (smaller y) than every other within `reach`.
std::vector<int> Summits(const std::vector<double>& crest, int reach) {
    std::vector<int> out;
    for (int x = 0; x < kW; ++x) {
        bool top = true;
        for (int k = std::max(0, x - reach); k <= std::min(kW - 1, x + reach) && top; ++k)
            if (k != x && (crest[k] < crest[x] || (crest[k] == crest[x] && k < x)))
                top = false;
        if (top)
            out.push_back(x);
    }
    return out;
}

Rgb RangeAt(const Range& r, int x, int y, double base) {
    // The rib below each summit slants and wanders down the face; left of
    // it the face turns towards the sunset and glows, right of it the face
    // lies in shade. Between two summits the gully divides them.
    double below = y - r.crest[x];
    auto ribAt = [&](int peak) {
        double n = FractalNoise(peak * 0.37, 3.1, r.seed + 9, 1) - 0.5;
        double slant = (n < 0 ? -1 : 1) * (0.4 + std::fabs(n) * 1.4); // never straight down
        double wander =
            (FractalNoise(peak * 0.21, (y - r.crest[peak]) / 40.0, r.seed + 5, 2) - 0.5);
        return peak + slant * (y - r.crest[peak]) + wander * 24;
    };
    int left = -1, right = -1;
    for (int p : r.peaks) {
        if (ribAt(p) <= x)
            left = p;
        else if (right < 0)
            right = p;
    }
    bool sunward;
    if (left < 0)
        sunward = true;
    else if (right < 0)
        sunward = false;
    else {
        // The gully lies at the lowest point of the crest between the ribs.
        int low = left;
        for (int k = left; k <= right; ++k)
            if (r.crest[k] > r.crest[low])
                low = k;
        // It runs down between the two ribs, slanting as they do.
        double f = double(low - left) / std::max(1, right - left);
        double gully = ribAt(left) + f * (ribAt(right) - ribAt(left)) +
                       (FractalNoise(low * 0.3, y / 30.0, r.seed + 7, 2) - 0.5) * 16;
        sunward = x >= gully;
    }
    // The faces farther from the sun get less of its glow.
    double glow = std::clamp(1.1 - (x - kSunX) / 620, 0.35, 1.0);
    double rise = base - r.crest[x];
    double snowTop = r.crest[x] + rise * (1 - r.snowLine) +
                     (FractalNoise(x / 26.0, y / 26.0, r.seed + 3, 2) - 0.5) * 26 +
                     (sunward ? -8 : 10);
    // Runnels down the fall line: snow reaches down them in fingers, and
    // on the bare rock they show as darker streaks.
    double fall = FractalNoise((x + (sunward ? 0.6 : -0.6) * y) / 7.0, y / 45.0, r.seed + 11, 2);
    snowTop += (fall - 0.5) * 40;
    bool snow = y < snowTop;
    Rgb c;
    if (snow)
        c = sunward ? Mixed(r.snowShade, r.snowLit, glow) : r.snowShade;
    else
        c = sunward ? Mixed(r.shade, r.lit, glow * 0.9) : r.shade;
    if (fall > 0.66 && below > 4)
        c = Mixed(c, r.shade, snow ? 0.3 : 0.45);
    // A thin bright edge where a lit face meets the sky.
    if (below < 1.5 && sunward)
        c = Mixed(c, {255, 236, 210}, 0.5);
    double depth = std::clamp(below / 140.0, 0.0, 1.0);
    return Mixed(c, r.haze, r.hazeShare + depth * depth * 0.45);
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

// A stroke that thins from `w0` to `w1` along a polyline, filled.
void Taper(cairo_t* cr, std::initializer_list<std::pair<double, double>> pts, double w0,
           double w1) {
    std::vector<std::pair<double, double>> p(pts);
    const std::size_t n = p.size();
    for (std::size_t i = 0; i < n; ++i) {
        double w = w0 + (w1 - w0) * double(i) / double(n - 1);
        cairo_arc(cr, p[i].first, p[i].second, w / 2, 0, 2 * M_PI);
        cairo_fill(cr);
        if (i + 1 == n)
            break;
        double wn = w0 + (w1 - w0) * double(i + 1) / double(n - 1);
        double dx = p[i + 1].first - p[i].first, dy = p[i + 1].second - p[i].second;
        double len = std::max(1e-6, std::hypot(dx, dy));
        double nx = -dy / len, ny = dx / len;
        cairo_move_to(cr, p[i].first + nx * w / 2, p[i].second + ny * w / 2);
        cairo_line_to(cr, p[i + 1].first + nx * wn / 2, p[i + 1].second + ny * wn / 2);
        cairo_line_to(cr, p[i + 1].first - nx * wn / 2, p[i + 1].second - ny * wn / 2);
        cairo_line_to(cr, p[i].first - nx * w / 2, p[i].second - ny * w / 2);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
}

// One side of a bull elk's rack seen from the side: the main beam sweeping
// up and back from the skull and curving up at its end, six points off it.
// The brow and bez tines reach forward low over the face, the trez rises
// after a gap, the royal — the longest — stands up where the beam bends
// back, the fifth leans back and the beam's own tip makes the sixth.
void Rack(cairo_t* cr, double dx, double dy, double w, double tilt) {
    // `tilt` turns the whole side about the burr: the far side is seen a
    // little more from the front, its points standing more upright.
    auto at = [&](double x, double y) {
        double rx = x + 63, ry = y + 136;
        double c = std::cos(tilt), s = std::sin(tilt);
        return std::pair<double, double>{-63 + rx * c - ry * s + dx, -136 + rx * s + ry * c + dy};
    };
    Taper(cr,
          {at(-63, -136), at(-61, -150), at(-55, -166), at(-45, -180), at(-30, -192), at(-12, -199),
           at(4, -204), at(15, -212), at(20, -224)},
          w, w * 0.42);
    Taper(cr, {at(-64, -139), at(-77, -141), at(-90, -145), at(-98, -152), at(-100, -158)},
          w * 0.85, w * 0.3); // brow
    Taper(cr, {at(-62, -146), at(-73, -151), at(-83, -158), at(-87, -164)}, w * 0.75,
          w * 0.3);                                                             // bez
    Taper(cr, {at(-55, -166), at(-63, -177), at(-66, -188)}, w * 0.7, w * 0.3); // trez
    Taper(cr, {at(-40, -184), at(-44, -198), at(-44, -213), at(-41, -226)}, w * 0.8,
          w * 0.3);                                                             // royal
    Taper(cr, {at(-14, -199), at(-13, -210), at(-9, -220)}, w * 0.6, w * 0.28); // fifth
}

// A filled outline through the points, smoothed: each corner is cut by a
// curve through the midpoints of its sides.
void SmoothShape(cairo_t* cr, const std::vector<std::pair<double, double>>& p) {
    const std::size_t n = p.size();
    auto mid = [&](std::size_t i) {
        const auto& a = p[i % n];
        const auto& b = p[(i + 1) % n];
        return std::pair<double, double>{(a.first + b.first) / 2, (a.second + b.second) / 2};
    };
    auto m0 = mid(n - 1);
    cairo_move_to(cr, m0.first, m0.second);
    for (std::size_t i = 0; i < n; ++i) {
        auto m = mid(i);
        cairo_curve_to(cr, (m0.first + 2 * p[i].first) / 3, (m0.second + 2 * p[i].second) / 3,
                       (m.first + 2 * p[i].first) / 3, (m.second + 2 * p[i].second) / 3, m.first,
                       m.second);
        m0 = m;
    }
    cairo_close_path(cr);
    cairo_fill(cr);
}

// A bull elk in profile facing left, feet at (x, ground), `size` tall at
// the withers, walking: the hump of the withers, a deep chest, the belly
// tucked up at the flank, the rounded rump; the shaggy mane under the neck,
// the long head held high; knees and hocks, slender cannons and hooves; a
// full rack of six points a side, the far beam a little behind the near.
void Elk(cairo_t* cr, double x, double ground, double size, Rgb rim) {
    using Pts = std::vector<std::pair<double, double>>;
    const Pts body = {
        {-28, -104}, {-12, -99},  {10, -97},    {30, -97},    {44, -100},  {56, -97},   {64, -90},
        {68, -83},   {69, -76},   {67, -66},    {62, -58},    {50, -54},   {36, -57},   {28, -59},
        {10, -54},   {-10, -51},  {-24, -52},   {-38, -54},   {-46, -60},  {-51, -70},  {-53, -80},
        {-57, -84},  {-61, -86},  {-63, -91},   {-67, -94},   {-69, -100}, {-73, -104}, {-80, -108},
        {-90, -107}, {-98, -107}, {-103, -111}, {-102, -117}, {-92, -122}, {-80, -128}, {-70, -134},
        {-62, -136}, {-55, -129}, {-46, -119},  {-37, -110}};
    const Pts ear = {{-63, -134}, {-56, -142}, {-46, -148}, {-50, -139}, {-57, -130}};
    // Legs from the body down, each its own outline: the near foreleg
    // reaching forward with its knee a little bent, the far one upright; the
    // near hind leg under the body, the far one pushing off behind.
    const Pts nearFore = {{-44, -58}, {-38, -44}, {-37, -32}, {-40, -26}, {-44, -9},
                          {-46, -4},  {-49, 0},   {-41, 0},   {-40, -5},  {-38, -10},
                          {-33, -27}, {-30, -33}, {-27, -44}, {-22, -53}};
    const Pts farFore = {{-38, -58}, {-32, -44}, {-31, -31}, {-30, -26}, {-30, -9},
                         {-31, -4},  {-33, 0},   {-25, 0},   {-25, -5},  {-25, -9},
                         {-25, -27}, {-24, -33}, {-21, -44}, {-16, -53}};
    const Pts nearHind = {{34, -57}, {42, -46}, {47, -38}, {48, -30}, {47, -9},
                          {45, -4},  {43, 0},   {51, 0},   {52, -5},  {53, -9},
                          {54, -31}, {58, -37}, {62, -48}, {64, -60}};
    const Pts farHind = {{40, -57}, {48, -46}, {54, -38}, {58, -31}, {62, -10},
                         {62, -4},  {62, 0},   {70, 0},   {69, -5},  {68, -10},
                         {64, -32}, {66, -38}, {68, -50}, {66, -62}};
    auto shape = [&](double ox, double oy, Rgb colour) {
        cairo_save(cr);
        cairo_translate(cr, x + ox, ground + oy);
        double s = size / 100.0;
        cairo_scale(cr, s, s);
        cairo_set_source_rgb(cr, colour.r / 255, colour.g / 255, colour.b / 255);
        SmoothShape(cr, farFore);
        SmoothShape(cr, farHind);
        SmoothShape(cr, body);
        SmoothShape(cr, ear);
        SmoothShape(cr, nearFore);
        SmoothShape(cr, nearHind);
        Rack(cr, 7, -2, 4.2, 0.2); // the far side of the rack
        Rack(cr, 0, 0, 5.4, 0);
        cairo_restore(cr);
    };
    // The last light from the left leaves a warm rim along the edges of the
    // back, neck, head and rack turned towards it; the animal itself stands
    // dark against the glow.
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, kW, ground - size * 0.62);
    cairo_clip(cr);
    shape(-1.2, -0.9, rim);
    cairo_restore(cr);
    shape(0, 0, {14, 10, 18});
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
    const double k = size / 96; // the carving's depth goes with the letters' size
    path(4 * k, 5 * k);         // the shadow thrown on the sky
    cairo_set_source_rgba(cr, 0.05, 0.03, 0.06, 0.6);
    cairo_fill(cr);
    path(0, 0);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, std::max(2.5, 7 * k));
    cairo_set_source_rgb(cr, 0.16, 0.08, 0.03);
    cairo_stroke_preserve(cr);
    cairo_pattern_t* gold =
        cairo_pattern_create_linear(0, baseline - size * 0.75, 0, baseline + 4 * k);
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
    path(0, std::max(1.0, 2.5 * k));
    cairo_set_line_width(cr, std::max(1.0, 2.5 * k));
    cairo_set_source_rgba(cr, 1, 0.98, 0.86, 0.8);
    cairo_stroke(cr);
    cairo_restore(cr);
}

} // namespace

// The knoll the elk stands on: the afterglow from the left rims its crest
// and warms the faces turned towards it, down into the dark at the foot of
// the picture; grass in tussocks.
Rgb KnollAt(const std::vector<double>& knoll, int x, int y) {
    const double depth = y - knoll[std::size_t(x)];
    const int l = std::max(0, x - 4), r = std::min(kW - 1, x + 4);
    // < 0 where the ground rises to the right: turned to the sunset.
    const double slope = (knoll[std::size_t(r)] - knoll[std::size_t(l)]) / (r - l);
    const double facing = std::clamp(0.35 - slope * 1.5, 0.0, 1.0);
    // The ground's own swells and tussocks, larger towards the viewer.
    const double near = std::clamp((y - 400) / 80.0, 0.0, 1.0);
    const double swell = FractalNoise(x / (40.0 + 60 * near), y / (6.0 + 10 * near), 646, 3);
    Rgb c = Mixed({44, 28, 36}, {12, 9, 16}, Steps(depth / 70 + (0.5 - swell) * 0.5, 4));
    double glow = facing * std::exp(-depth / 26) * (0.6 + 0.8 * (swell - 0.5));
    c = Mixed(c, {124, 66, 54}, Steps(std::clamp(glow, 0.0, 1.0), 4) * 0.8);
    if (depth < 1.5)
        c = Mixed({112, 62, 52}, {214, 128, 86}, facing); // the rim of light on the crest
    else if (depth < 3 && facing > 0.3)
        c = Mixed(c, {170, 92, 64}, 0.6);
    return c;
}

// Tussocks of grass across the knoll: blades fanning from each root, dark
// at the root, their tips and the sides turned to the sunset catching the
// afterglow; on the crest they stand black against the sky.
void Grass(RgbaImage& back, const std::vector<double>& knoll) {
    Random rng(642);
    auto put = [&](double px, double py, Rgb c) {
        int ix = int(std::floor(px)), iy = int(std::floor(py));
        if (ix >= 0 && ix < kW && iy >= 0 && iy < kH)
            back.at(ix, iy) = {std::uint8_t(c.r), std::uint8_t(c.g), std::uint8_t(c.b), 255};
    };
    for (int i = 0; i < 950; ++i) {
        const double x = rng.uniform(0, kW);
        const double crest = knoll[std::size_t(std::clamp(int(x), 0, kW - 1))];
        // Most tussocks on the crest and the upper slope, the rest strewn
        // down to the picture's foot, larger the nearer they stand.
        const double down = i < 380 ? 0 : std::pow(rng.uniform(), 1.6) * (kH - crest);
        const double y = crest + down;
        const double near = std::clamp((y - 380) / 100.0, 0.0, 1.0);
        const double h = rng.uniform(3, 8) * (1 + 1.6 * near);
        const int l = std::max(0, int(x) - 4), r = std::min(kW - 1, int(x) + 4);
        const double slope = (knoll[std::size_t(r)] - knoll[std::size_t(l)]) / (r - l);
        const double facing = std::clamp(0.35 - slope * 1.5, 0.0, 1.0) * std::exp(-down / 60);
        const int blades = 3 + int(rng.uniform(0, 4 + 4 * near));
        const double wind = rng.uniform(-0.2, 0.35);
        for (int b = 0; b < blades; ++b) {
            double lean = (b - (blades - 1) / 2.0) / blades * 1.2 + wind + rng.uniform(-0.2, 0.2);
            double len = h * rng.uniform(0.55, 1.0);
            int steps = std::max(2, int(len * 1.5));
            for (int k = 0; k <= steps; ++k) {
                double t = double(k) / steps;
                double px = x + lean * len * (t * 0.6 + t * t * 0.5), py = y + 1 - len * t;
                Rgb c = down < 1 && py < crest ? Rgb{22, 16, 24} : Rgb{20, 14, 22};
                if (t > 0.45 && lean < 0.2 && facing > 0.15)
                    c = Mixed(c, {176, 98, 70}, facing * t);
                else if (t > 0.7 && near > 0.3)
                    c = Mixed(c, {70, 44, 48}, 0.6);
                put(px, py, c);
            }
        }
    }
}

RgbaImage Splash() {
    RgbaImage back(kW, kH);
    Range far{Crest(316, 140, 230, 611, 1.8),
              {84, 86, 122},
              {203, 166, 120},
              {128, 124, 164},
              {252, 224, 188},
              {146, 138, 172},
              0.14,
              0.55,
              612,
              {}};
    Range mid{Crest(342, 84, 150, 621, 1.4),
              {62, 64, 98},
              {179, 136, 90},
              {102, 100, 142},
              {255, 221, 148},
              {100, 98, 136},
              0.1,
              0.5,
              622,
              {}};
    far.peaks = Summits(far.crest, 40);
    mid.peaks = Summits(mid.crest, 30);
    std::vector<double> nearLand = Crest(392, 36, 70, 631, 1.0);
    // The ridge behind the elk dips, so that it stands against the lit range.
    for (int x = 0; x < kW; ++x)
        nearLand[std::size_t(x)] += 34 * std::exp(-std::pow((x - 478) / 90.0, 2));
    std::vector<double> nearTops = Forest(nearLand, 26, 632);
    std::vector<double> lowLand = Crest(420, 16, 50, 633, 1.0);
    std::vector<double> lowTops = Forest(lowLand, 22, 634);
    std::vector<double> knoll(kW);
    for (int x = 0; x < kW; ++x)
        knoll[x] = 438 - 74 * std::exp(-std::pow((x - 480) / 140.0, 4)) +
                   5 * FractalNoise(x / 30.0, 0.5, 641, 3);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            Rgb c;
            if (y >= knoll[x]) {
                c = KnollAt(knoll, x, y);
            } else if (y >= lowTops[x]) {
                // A nearer row of spires down in the valley, darker still.
                c = Mixed({30, 24, 42}, {18, 15, 26}, Steps((y - lowTops[x]) / 24.0, 3));
            } else if (y >= nearTops[x]) {
                // The near forest, a dark wall of spires against the glow,
                // hazier than the row in front of it.
                c = Mixed({50, 40, 68}, {36, 30, 52}, Steps((y - nearTops[x]) / 30.0, 3));
            } else if (y >= mid.crest[x]) {
                c = RangeAt(mid, x, y, 400);
            } else if (y >= far.crest[x]) {
                c = RangeAt(far, x, y, 380);
            } else {
                // Only the sky's smooth gradient is dithered; the painted
                // land keeps its flat tones.
                static constexpr int kBayer[4][4] = {
                    {0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
                double d = (kBayer[y & 3][x & 3] * 2 - 15) * 9.0 / 15;
                c = SkyAt(x, y);
                c = {c.r + d, c.g + d, c.b + d};
            }
            auto to8 = [](double v) { return std::uint8_t(std::clamp(v + 0.5, 0.0, 255.0)); };
            back.at(x, y) = {to8(c.r), to8(c.g), to8(c.b), 255};
        }
    Grass(back, knoll);

    Canvas canvas(kW, kH);
    cairo_t* cr = canvas.cr();
    canvas.paint(back, 0, 0);
    // The elk stands with every hoof on the ground: its feet at the lowest
    // point of the knoll under them.
    const double elkSize = 76;
    double feet = 0;
    for (double dx = -50; dx <= 70; dx += 2)
        feet = std::max(feet, knoll[std::size_t(470 + dx * elkSize / 100)]);
    Elk(cr, 470, feet + 1, elkSize, {236, 150, 96});
    Title(cr, "Corvanna", 320, 132, 96);
    SetFont(cr, Face::SerifItalic, 24);
    DrawOutlined(cr, "Big Game Hunting in the Colorado Rockies", 320, 176, Align::Centre,
                 {255, 244, 224}, {40, 20, 10}, 3);
    // The publisher and the prompt in the logo's gilded letters.
    Title(cr, "BRINDLEWICK", 320, 446, 17);
    Title(cr, "Press any key", 320, 472, 27);
    return canvas.image();
}

} // namespace assetgen::pictures
