/*
 * Paints eye-level landscapes and the plants, rocks and tracks that stand in them, through cairo
 * and from back to front, so that nearer paint covers farther. Backdrop lays sky, peaks and a
 * middle distance chosen by the land, then hands over to Ground, which also works alone for close
 * views; the single trees, bushes, rocks and prints are separate calls to make on top. Painters
 * that vary their work build a Random from the seed they are given, and some rebuild it to retrace
 * earlier marks, so adding or reordering draws changes the picture. Grain edits the finished
 * pixels directly, so it must follow the drawing it is to cover.
 */
#include "tools/assetgen/data/overhead/vignette.h"

#include "tools/assetgen/core/canvas.h"
#include "tools/assetgen/map/random.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace assetgen::vignette {
namespace {

constexpr double kPi = std::numbers::pi;

// Colour channels run 0 to 255 while cairo wants 0 to 1, hence the division; alpha is already on
// cairo's scale.
void Stop(cairo_pattern_t* p, double t, Colour c, double a = 1) {
    cairo_pattern_add_color_stop_rgba(p, t, c.r / 255.0, c.g / 255.0, c.b / 255.0, a);
}

// Fills the current path with a gradient running down from `top` at y0 to
// `bottom` at y1.
void FillDownward(cairo_t* cr, double y0, double y1, Colour top, Colour bottom, double topAlpha = 1,
                  double bottomAlpha = 1) {
    // Both ends share x = 0, so the colour changes only with y. Parts of the path above y0 or
    // below y1 take the nearer end's colour, since cairo pads linear gradients by default.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
    Stop(g, 0, top, topAlpha);
    Stop(g, 1, bottom, bottomAlpha);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    // The context holds its own reference from cairo_set_source, so this drops only ours. The
    // gradient stays the current source, and a caller must set a colour before its next plain
    // fill.
    cairo_pattern_destroy(g);
}

// cx is the middle of the cloud, cy its flat base and w its nominal width.
void Cloud(cairo_t* cr, double cx, double cy, double w, std::uint64_t seed) {
    Random rng(seed);
    // Billows along a flat base: lit tops, a blue-grey belly.
    const int lobes = 5;
    // The passes are the outer loop so that the bellies are down before the first lit top;
    // otherwise a lobe's belly would cover its left neighbour's top. The generator runs on between
    // passes, so a top gets its own size jitter.
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < lobes; ++i) {
            // Lobe centres fall at t = 0.1, 0.3, 0.5, 0.7 and 0.9. The sine makes the middle one
            // largest: before jitter its radius is 0.22 w, against about 0.15 w at the two ends.
            double t = (i + 0.5) / lobes;
            double lx = cx - w / 2 + t * w,
                   r = w * (0.12 + 0.1 * std::sin(t * kPi)) * rng.uniform(0.85, 1.15);
            double ly = cy - r * 0.4;
            if (pass == 0) {
                SetColour(cr, {176, 190, 214}, 0.9);
                Ellipse(cr, lx + 1, ly + 2, r, r * 0.7);
            } else {
                SetColour(cr, {248, 250, 252}, 0.95);
                Ellipse(cr, lx - 0.5, ly - 0.5, r * 0.9, r * 0.6);
            }
            cairo_fill(cr);
        }
    // A thin bar over the lobes' lower parts straightens the base at cy.
    SetColour(cr, {196, 206, 224}, 0.9);
    cairo_rectangle(cr, cx - w * 0.42, cy - 1, w * 0.84, 2);
    cairo_fill(cr);
}

void Sky(cairo_t* cr, double horizon, std::uint64_t seed) {
    FillVertical(cr, 0, 0, kW, horizon, {58, 96, 170}, {170, 196, 226});
    Random rng(seed);
    int clouds = 1 + rng.below(2);
    // The floor of 14 keeps the height range from closing or turning over under a low horizon: at
    // horizon 20 the product is 7, below the lower bound of 10, while at horizon 60 it is 21 and
    // is used as it stands.
    for (int i = 0; i < clouds; ++i)
        Cloud(cr, rng.uniform(20, kW - 20), rng.uniform(10, std::max(14.0, horizon * 0.35)),
              rng.uniform(34, 60), seed * 7 + i);
}

// The far peaks: a hazy blue range with snow, lit from the left, each
// peak's right flank in shade down to the valley beside it, the range's
// foot fading into the air.
void FarPeaks(cairo_t* cr, double horizon, double height, bool winter, std::uint64_t seed) {
    const double base = horizon - 2;
    Random rng(seed);
    struct Peak {
        double x, top, slope;
    };
    std::vector<Peak> peaks;
    // Summits start near or beyond the left edge and carry on past the right one, so flanks of
    // peaks outside the picture can still slope into it.
    for (double px = rng.uniform(-20, 10); px < kW + 30; px += rng.uniform(28, 52))
        peaks.push_back({px, base - height * rng.uniform(0.45, 1.0), rng.uniform(0.7, 1.3)});
    // Height of the skyline at x. Each peak is a tent sloping away from its summit, and since y
    // grows downwards the minimum picks the highest tent, with base as the floor. It depends only
    // on x, so the outline, the snow and the flanks agree on where the ridge is.
    auto ridge = [&](double x) {
        double y = base;
        for (const Peak& p : peaks)
            y = std::min(y, p.top + std::abs(x - p.x) * p.slope);
        return y + 3 * (FractalNoise(x / 9.0, 1.5, seed, 3) - 0.5);
    };
    // Only builds the path. Filling consumes a path, so this is called once for the fill and again
    // for the clip.
    auto outline = [&] {
        cairo_move_to(cr, 0, base + 4);
        for (double x = 0; x <= kW; x += 1.5)
            cairo_line_to(cr, x, ridge(x));
        cairo_line_to(cr, kW, base + 4);
        cairo_close_path(cr);
    };
    const Colour rock = winter ? Colour{150, 160, 190} : Colour{128, 138, 172};
    outline();
    FillDownward(cr, base - height, base, Shade(rock, 1.1), Shade(rock, 0.92));
    // The clip keeps snow and shade inside the mountains; the matching restore lifts it before the
    // haze is painted.
    cairo_save(cr);
    outline();
    cairo_clip(cr);
    // Snow above a ragged line, lower in winter.
    const double snowLine = base - height * (winter ? 0.3 : 0.55);
    cairo_move_to(cr, 0, base - height - 4);
    cairo_line_to(cr, kW, base - height - 4);
    // Runs back from right to left, so that with the edge above the peaks it encloses the snow.
    // The last term lowers the line where the ridge itself is low: at height 40 a ridge down at
    // base drops it by 10 compared with one at full height.
    for (double x = kW; x >= 0; x -= 2)
        cairo_line_to(cr, x,
                      snowLine + 7 * (ValueNoise(x / 5.0, 3.5, seed + 1) - 0.3) +
                          (ridge(x) - (base - height)) * 0.25);
    cairo_close_path(cr);
    SetColour(cr, {238, 242, 250});
    cairo_fill(cr);
    // Each peak's shaded flank: from its summit down its right-hand ridge.
    for (const Peak& p : peaks) {
        // The ridge carries a little noise, so a visible summit need not match its top exactly;
        // the margin of 4 allows for that.
        if (std::abs(ridge(p.x) - p.top) > 4)
            continue; // hidden behind a higher neighbour
        cairo_move_to(cr, p.x, p.top);
        double x = p.x;
        // Follows the ridge to the right in steps of 2 while it keeps descending. A rise of up to
        // 0.3 a step is let through so that noise does not end the flank early; a larger one means
        // the next peak has begun. The walk also ends just past the picture's edge or about 60
        // from the summit.
        while (x < kW + 2 && ridge(x + 2) >= ridge(x) - 0.3 && x < p.x + 60) {
            x += 2;
            cairo_line_to(cr, x, ridge(x));
        }
        // The foot of the shade is drawn back by 30% of the distance walked: after 20 units it
        // lies 6 to the left of where the ridge walk ended.
        cairo_line_to(cr, x - (x - p.x) * 0.3, base + 4);
        cairo_line_to(cr, p.x - 2, base + 4);
        cairo_close_path(cr);
        SetColour(cr, {40, 50, 96}, 0.28);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // Haze in the same colour as the bottom of the sky, clear at half the range's height and 0.75
    // opaque at its foot, so the mountains seem to dissolve into the air.
    cairo_rectangle(cr, 0, base - height, kW, height + 6);
    FillDownward(cr, base - height * 0.5, horizon + 2, {170, 196, 226}, {170, 196, 226}, 0, 0.75);
}

// A wall of spruce spires along y, broken into stands of different heights;
// `aspen` of the stands are aspen groves (round gold or green crowns).
void ForestEdge(cairo_t* cr, double y, double height, double aspen, bool golden, bool snowy,
                std::uint64_t seed) {
    Random rng(seed);
    const Colour dark{24, 50, 34}, mid{36, 70, 44}, lit{62, 98, 60};
    SetColour(cr, dark);
    // A solid dark band behind the trees, so that no sky shows between their lower trunks.
    cairo_rectangle(cr, 0, y - height * 0.3, kW, height * 0.3 + 3);
    cairo_fill(cr);
    for (double x = -3; x < kW + 3; x += rng.uniform(1.6, 3.2)) {
        // Both noises change slowly compared with the tree spacing of 1.6 to 3.2, so neighbours
        // get similar heights and aspens come in runs rather than singly. The two use different
        // offsets and seeds to keep height and species independent.
        double stand = ValueNoise(x / 14.0, 0.5, seed);
        double grove = ValueNoise(x / 11.0, 7.5, seed + 3);
        // `aspen` is a threshold on the noise: raising it widens the groves and adds new ones.
        if (grove < aspen) {
            double r = rng.uniform(1.6, 2.8),
                   cy = y - height * (0.35 + 0.3 * stand) - rng.uniform(0, 3);
            Colour leaf = golden ? Mix(Colour{214, 160, 40}, Colour{240, 200, 70}, rng.uniform())
                                 : Mix(Colour{96, 140, 58}, Colour{140, 172, 74}, rng.uniform());
            SetColour(cr, Shade(leaf, 0.7));
            Ellipse(cr, x + 0.6, cy + 0.8, r, r * 0.9);
            cairo_fill(cr);
            SetColour(cr, leaf);
            Ellipse(cr, x, cy, r * 0.8, r * 0.7);
            cairo_fill(cr);
            SetColour(cr, {220, 214, 196});
            // The pale trunk starts inside the lower crown and ends at y, whatever height the
            // crown was given.
            cairo_rectangle(cr, x, cy + r * 0.6, 0.8, y - cy - r * 0.6);
            cairo_fill(cr);
            continue;
        }
        // At height 22 and a stand value of 0.5 the spire is about 16 tall before its own jitter.
        // The width follows from the height but stays at least 2, so short trees do not thin out
        // to nothing.
        double h = height * (0.45 + 0.55 * stand) * rng.uniform(0.7, 1.15);
        double w = std::max(2.0, h * rng.uniform(0.28, 0.36));
        cairo_move_to(cr, x - w / 2, y);
        cairo_line_to(cr, x, y - h);
        cairo_line_to(cr, x + w / 2, y);
        cairo_close_path(cr);
        SetColour(cr, Shade(mid, rng.uniform(0.8, 1.1)));
        cairo_fill(cr);
        // Goes over the left part of the same spire, from its left foot to just short of the
        // middle, as sunlight or as snow.
        cairo_move_to(cr, x - w / 2, y);
        cairo_line_to(cr, x, y - h);
        cairo_line_to(cr, x - w * 0.05, y);
        cairo_close_path(cr);
        SetColour(cr, snowy ? Colour{214, 222, 236} : lit, snowy ? 0.8 : 0.7);
        cairo_fill(cr);
    }
    // The forest's foot in shade.
    cairo_rectangle(cr, 0, y - height * 0.4, kW, height * 0.4 + 2);
    FillDownward(cr, y - height * 0.4, y + 2, dark, dark, 0, 0.8);
}

// Rolling tan foothills with shadowed folds, for the sage country.
void Foothills(cairo_t* cr, double y, double height, std::uint64_t seed) {
    // The far layer comes first and stands taller; the near one, at 0.55 of the height, then
    // covers its lower part.
    for (int layer = 0; layer < 2; ++layer) {
        double top = y - height * (layer == 0 ? 1.0 : 0.55);
        Colour c = layer == 0 ? Colour{186, 160, 122} : Colour{200, 168, 118};
        cairo_move_to(cr, 0, y + 2);
        for (double x = 0; x <= kW; x += 3) {
            // High noise means a high ridge: n = 1 touches top and n = 0 lies half of height below
            // it. The noise row and seed change with the layer so that the two ridges do not run
            // parallel.
            double n = FractalNoise(x / 40.0, layer * 3.0, seed + layer, 3);
            cairo_line_to(cr, x, top + (1 - n) * height * 0.5);
        }
        cairo_line_to(cr, kW, y + 2);
        cairo_close_path(cr);
        FillDownward(cr, top, y, Shade(c, 1.08), Shade(c, 0.86));
        Random rng(seed + 11 + layer);
        for (int i = 0; i < 6; ++i) {
            // Folds start part of the way down the slope and sweep right to the foot, in a
            // half-transparent darker shade of the layer's own colour.
            double fx = rng.uniform(0, kW), fy = top + height * rng.uniform(0.35, 0.7);
            SetColour(cr, Shade(c, 0.72), 0.5);
            cairo_move_to(cr, fx, fy);
            cairo_curve_to(cr, fx + 4, fy + 2, fx + 6, y - 1, fx + 14, y);
            cairo_line_to(cr, fx + 4, y);
            cairo_close_path(cr);
            cairo_fill(cr);
        }
    }
}

} // namespace

void Backdrop(cairo_t* cr, Land land, double horizon, std::uint64_t seed) {
    Sky(cr, horizon, seed);
    const bool winter = land == Land::Alpine;
    // The range stands a little above the horizon, leaving room for the middle distance. The seed
    // is stepped for the peaks, the middle distance and the ground so that their patterns differ.
    FarPeaks(cr, horizon - (land == Land::Sage ? 8 : 10), land == Land::Alpine ? 40 : 32, winter,
             seed + 1);
    switch (land) {
    case Land::Sage:
        // The far ridge wanders between horizon - 13 and horizon - 6 for noise from 0 to 1, and
        // the peaks' fill ends at horizon - 6, so the hills meet it without a gap.
        Foothills(cr, horizon + 1, 14, seed + 2);
        break;
    case Land::Timber:
        ForestEdge(cr, horizon + 1, 22, 0.42, true, false, seed + 2);
        break;
    case Land::Alpine:
        ForestEdge(cr, horizon + 1, 8, 0, false, true, seed + 2);
        break;
    // Valley and Range share this lower, mostly spruce edge; they part only in Ground.
    default:
        ForestEdge(cr, horizon + 1, 13, 0.18, false, false, seed + 2);
        break;
    }
    // Comes last because the hills and forests run a few units below the horizon, and the ground's
    // fill has to cover that overlap.
    Ground(cr, land, horizon, seed + 3);
}

void Ground(cairo_t* cr, Land land, double y0, std::uint64_t seed) {
    const double h = kH - y0;
    switch (land) {
    case Land::Sage: {
        FillVertical(cr, 0, y0, kW, h, {190, 164, 118}, {156, 124, 82});
        Random rng(seed);
        GrassTufts(cr, y0 + 2, kH, {170, 150, 96}, 90, seed + 1);
        // Sage scattered in perspective, smaller and denser towards the back.
        std::vector<std::pair<double, double>> bushes;
        for (int i = 0; i < 44; ++i) {
            // The power draws values towards 0, the back of the ground: a draw of 0.5 becomes
            // about 0.38. That crowds the distance and thins the foreground.
            double t = std::pow(rng.uniform(), 1.4);
            bushes.push_back({rng.uniform(-4, kW + 4), y0 + 2 + t * (h - 2)});
        }
        // Sorted from back to front, so that nearer bushes overlap farther ones.
        std::sort(bushes.begin(), bushes.end(),
                  [](auto& a, auto& b) { return a.second < b.second; });
        // Size grows from 2 at y0 to 15 at the bottom edge, 8.5 halfway. The seed is taken from
        // the position so that bushes differ in shape.
        for (auto [bx, by] : bushes)
            SageBush(cr, bx, by, 2 + (by - y0) / h * 13, seed + std::uint64_t(bx * 7 + by));
        break;
    }
    case Land::Alpine: {
        FillVertical(cr, 0, y0, kW, h, {212, 220, 236}, {246, 248, 252});
        Random rng(seed);
        // Drifts: a lit lip with a blue shadow in its lee.
        for (int i = 0; i < 7; ++i) {
            // One t sets both the depth and the scale of a drift: at 0.5 it is 85 long, at 1.0 it
            // is 130, and its curves bulge more as well.
            double t = rng.uniform(0.05, 1.0), y = y0 + 3 + t * (h - 6);
            double x = rng.uniform(-30, kW - 20), len = 40 + t * 90;
            cairo_move_to(cr, x, y);
            // The upper curve goes out and the lower one comes back, making a thin lens. A cubic
            // reaches three quarters of its control offset, so at t = 1 the lip rises 3 units, not
            // 4.
            cairo_curve_to(cr, x + len * 0.3, y - 1 - t * 3, x + len * 0.7, y - 1 - t * 3, x + len,
                           y);
            cairo_curve_to(cr, x + len * 0.7, y + 1 + t * 4, x + len * 0.3, y + 1 + t * 4, x, y);
            SetColour(cr, {170, 184, 214}, 0.55);
            cairo_fill(cr);
            cairo_move_to(cr, x + len * 0.1, y - 0.5);
            cairo_curve_to(cr, x + len * 0.35, y - 1.5 - t * 3, x + len * 0.65, y - 1.5 - t * 3,
                           x + len * 0.9, y - 0.5);
            SetColour(cr, {255, 255, 255}, 0.9);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        }
        // Dry stems poking through the crust.
        GrassTufts(cr, y0 + 4, kH, {150, 126, 84}, 14, seed + 2);
        break;
    }
    case Land::Range: {
        FillVertical(cr, 0, y0, kW, h, {118, 160, 70}, {80, 128, 48});
        GrassTufts(cr, y0 + 2, kH, {96, 142, 56}, 160, seed + 1);
        break;
    }
    case Land::Timber:
        FillVertical(cr, 0, y0, kW, h, {100, 138, 60}, {62, 98, 40});
        GrassTufts(cr, y0 + 2, kH, {90, 130, 52}, 200, seed + 1);
        Flowers(cr, y0 + 4, kH, 18, seed + 2);
        break;
    // Only Valley arrives here.
    default:
        FillVertical(cr, 0, y0, kW, h, {116, 158, 66}, {72, 120, 42});
        GrassTufts(cr, y0 + 2, kH, {104, 150, 60}, 240, seed + 1);
        Flowers(cr, y0 + 4, kH, 36, seed + 2);
        break;
    }
}

void Grain(Canvas& canvas, double strength, std::uint64_t seed, double y0, double y1) {
    cairo_surface_t* s = canvas.surface();
    // Cairo must finish pending drawing before its pixels are touched by hand, and must be told
    // afterwards through cairo_surface_mark_dirty that they changed.
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    Random rng(seed);
    // Rows are cut to the canvas and the end row is excluded; an empty or reversed range does
    // nothing. The default y1 is kH, so a taller canvas needs its own y1 to be grained to the
    // bottom.
    const int top = std::max(0, int(y0)), bottom = std::min(canvas.height(), int(y1));
    for (int y = top; y < bottom; ++y) {
        // The stride counts bytes, so the row offset is added before the cast to 32-bit pixels.
        auto* row = reinterpret_cast<std::uint32_t*>(data + std::size_t(y) * stride);
        for (int x = 0; x < canvas.width(); ++x) {
            std::uint32_t p = row[x], a = p >> 24;
            // Mixes speckle that differs from pixel to pixel with smoother blotches about 3 wide
            // and 2 tall. Both parts are centred on zero, so the picture keeps its overall
            // brightness.
            double n =
                0.55 * (rng.uniform() - 0.5) + 0.9 * (ValueNoise(x / 3.0, y / 2.0, seed) - 0.5);
            double f = 1 + strength * n;
            // Scales one channel by the factor its neighbours also get, which roughly keeps the
            // hue. Cairo's ARGB pixels are premultiplied, so a channel may not exceed alpha: 200 *
            // 1.1 is 220, but under an alpha of 210 it is held at 210.
            auto ch = [&](int shift) {
                double v = double((p >> shift) & 255) * f;
                return std::uint32_t(std::clamp(v, 0.0, double(a)));
            };
            row[x] = a << 24 | ch(16) << 16 | ch(8) << 8 | ch(0);
        }
    }
    cairo_surface_mark_dirty(s);
}

void GrassTufts(cairo_t* cr, double y0, double y1, Colour colour, int count, std::uint64_t seed) {
    Random rng(seed);
    std::vector<std::pair<double, double>> at;
    // A power below 1 leans the other way from the sage bushes, towards the front: 0.5 becomes
    // about 0.57.
    for (int i = 0; i < count; ++i)
        at.push_back({rng.uniform(-2, kW + 2), y0 + std::pow(rng.uniform(), 0.8) * (y1 - y0)});
    std::sort(at.begin(), at.end(), [](auto& a, auto& b) { return a.second < b.second; });
    for (auto [x, y] : at) {
        // The floor of 1 avoids dividing by zero when y0 and y1 coincide. Tufts grow from 1.5 at
        // the back to 8.5 at the front.
        double t = (y - y0) / std::max(1.0, y1 - y0);
        Tuft(cr, x, y, 1.5 + t * 7, colour, rng.next());
    }
}

void Tuft(cairo_t* cr, double x, double y, double size, Colour colour, std::uint64_t seed) {
    Random rng(seed);
    int blades = 3 + rng.below(3);
    // Cap and width stay set on the context after the return, so later strokes inherit them unless
    // they set their own.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 0.5 + size * 0.1);
    for (int b = 0; b < blades; ++b) {
        // Spreads the blades into a fan: three blades lean -0.525, -0.175 and 0.175 before jitter.
        // The lean is a share of the blade's length, so long blades also reach farther sideways.
        double lean = (b - blades / 2.0) * 0.35 + rng.uniform(-0.2, 0.2);
        double len = size * rng.uniform(0.7, 1.2);
        // Odd blades are lighter than the ground colour and even ones darker, which keeps them
        // apart within a tuft.
        Colour c = Shade(colour, b % 2 ? rng.uniform(1.1, 1.35) : rng.uniform(0.6, 0.85));
        SetColour(cr, c, 0.9);
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + lean * len * 0.3, y - len * 0.5, x + lean * len * 0.7, y - len * 0.8,
                       x + lean * len, y - len);
        cairo_stroke(cr);
    }
}

void Flowers(cairo_t* cr, double y0, double y1, int count, std::uint64_t seed) {
    Random rng(seed);
    const Colour colours[3] = {{236, 206, 60}, {240, 240, 230}, {176, 120, 196}};
    for (int i = 0; i < count; ++i) {
        double t = rng.uniform(), y = y0 + t * (y1 - y0), x = rng.uniform(0, kW);
        SetColour(cr, colours[rng.below(3)]);
        // Whole coordinates keep these tiny squares crisp; the nearest 40% of the depth gets 2 by
        // 2 flowers instead of single dots.
        cairo_rectangle(cr, std::floor(x), std::floor(y), t > 0.6 ? 2 : 1, t > 0.6 ? 2 : 1);
        cairo_fill(cr);
    }
}

void SageBush(cairo_t* cr, double x, double baseY, double size, std::uint64_t seed) {
    // A silvery-green mound of small leaf clusters on twiggy dark stems,
    // ragged along its top, a little shade in its lee.
    ContactShadow(cr, x + size * 0.2, baseY, size * 0.65, size * 0.12, 0.18);
    const Colour leaf{108, 134, 84}, silver{168, 184, 130};
    SetColour(cr, {86, 74, 56});
    cairo_set_line_width(cr, std::max(0.5, size * 0.06));
    for (int k = 0; k < 3; ++k) {
        cairo_move_to(cr, x + (k - 1) * size * 0.12, baseY);
        cairo_line_to(cr, x + (k - 1) * size * 0.4, baseY - size * 0.4);
    }
    cairo_stroke(cr);
    const int dabs = 8 + int(size * 1.2);
    for (int pass = 0; pass < 2; ++pass) {
        // Restarting the generator makes the second pass repeat the first one's positions and
        // radii, so each light dab sits up and to the left of its own shadow. A draw added to one
        // pass alone would break the pairing.
        Random again(seed + 3);
        for (int i = 0; i < dabs; ++i) {
            // The angle stays within the upper half circle, making a mound. The square root
            // spreads dabs evenly over the area; without it they would crowd the middle.
            double a = again.uniform(0.1, kPi - 0.1), d = std::sqrt(again.uniform()) * size;
            double dx = std::cos(a) * d * 0.85, dy = -std::sin(a) * d * 0.6 - size * 0.1;
            double r = std::max(0.6, size * again.uniform(0.08, 0.15));
            // Grows towards the upper left, where the light comes from. With dx = -0.5 size and dy
            // = -0.4 size it is 0.9, which clamps to full silver; size must be above zero for the
            // division.
            double light = (-dx - dy) / size;
            SetColour(cr, pass == 0 ? Shade(leaf, 0.62)
                                    : Mix(leaf, silver, std::clamp(0.3 + light, 0.0, 1.0)));
            Ellipse(cr, x + dx + (pass == 0 ? 0.5 : 0), baseY + dy + (pass == 0 ? 0.6 : 0), r,
                    r * 0.8);
            cairo_fill(cr);
        }
    }
}

void ContactShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // A unit circle stretched to rx by ry lets one round gradient serve for any ellipse. Neither
    // radius may be zero, because cairo rejects a scale that cannot be inverted.
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.05, 0.05, 0.02, alpha);
    cairo_pattern_add_color_stop_rgba(g, 0.6, 0.05, 0.05, 0.02, alpha * 0.7);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.05, 0.05, 0.02, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

void Spruce(cairo_t* cr, double x, double baseY, double height, std::uint64_t seed, bool snowy) {
    Random rng(seed);
    const Colour mid{36, 76, 48}, lit{70, 116, 72};
    const double width = height * 0.42;
    ContactShadow(cr, x + width * 0.2, baseY, width * 0.7, height * 0.04 + 1.5, 0.45);
    SetColour(cr, {70, 46, 28});
    cairo_rectangle(cr, x - height * 0.018 - 0.5, baseY - height * 0.14, height * 0.036 + 1,
                    height * 0.14);
    cairo_fill(cr);
    // One tier for every 5 units of height, at least 5: a 60-unit tree has 12. They are painted
    // from the bottom up, so that higher boughs hang over lower ones.
    const int tiers = std::max(5, int(height / 5));
    for (int t = 0; t < tiers; ++t) {
        double f = double(t) / tiers;
        double tierY = baseY - height * 0.1 - f * height * 0.86;
        // Tapers towards the top, with jitter to break the cone's edge. The 0.8 keeps some width
        // in the highest tiers.
        double half = width / 2 * std::pow(1 - f, 0.85) * rng.uniform(0.85, 1.1) + 0.8;
        double droop = height * 0.05 + 1;
        for (int side : {-1, 1}) {
            // A bough: from the trunk out and down, its lower edge ragged.
            cairo_move_to(cr, x, tierY - height * 0.09);
            cairo_line_to(cr, x + side * half, tierY + droop * 0.6);
            // Wide boughs get more teeth. The minimum of 2 also keeps the divisions below valid on
            // the narrowest tiers.
            int teeth = std::max(2, int(half / 2.5));
            for (int k = 1; k <= teeth; ++k) {
                // Works from the tip back to the trunk: with 4 teeth u is 0.75, 0.5, 0.25 and 0.
                // Each turn adds a notch halfway to the next tooth, set higher, and then the
                // tooth's hanging point.
                double u = 1 - double(k) / teeth;
                cairo_line_to(cr, x + side * half * (u + 0.5 / teeth),
                              tierY + droop * (0.3 + 0.7 * u) - 1.2);
                cairo_line_to(cr, x + side * half * u, tierY + droop * (0.6 + 0.4 * u));
            }
            cairo_close_path(cr);
            SetColour(cr, side < 0 ? Shade(mid, 1.05 + 0.15 * f) : Shade(mid, 0.72 + 0.2 * f));
            cairo_fill(cr);
            if (side < 0) {
                cairo_move_to(cr, x, tierY - height * 0.09);
                cairo_line_to(cr, x - half * 0.9, tierY + droop * 0.4);
                cairo_line_to(cr, x - half * 0.3, tierY + droop * 0.1);
                cairo_close_path(cr);
                SetColour(cr, lit, 0.8);
                cairo_fill(cr);
            }
            // Snow goes on while its tier is being painted, so the tier above can still overlap
            // it.
            if (snowy && side < 0) {
                SetColour(cr, {240, 244, 252});
                Ellipse(cr, x - half * 0.45, tierY - height * 0.02, half * 0.45,
                        height * 0.018 + 0.7);
                cairo_fill(cr);
            }
        }
    }
    // The leader.
    SetColour(cr, mid);
    cairo_move_to(cr, x - 1, baseY - height * 0.93);
    cairo_line_to(cr, x, baseY - height);
    cairo_line_to(cr, x + 1, baseY - height * 0.93);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void Aspen(cairo_t* cr, double x, double baseY, double height, std::uint64_t seed, bool golden) {
    Random rng(seed);
    const double trunkW = std::max(1.5, height * 0.045);
    ContactShadow(cr, x + height * 0.08, baseY, height * 0.18, height * 0.03 + 1, 0.35);
    // A pale trunk, shaded on the right, with dark eyes and a darker foot.
    cairo_pattern_t* bark = cairo_pattern_create_linear(x - trunkW / 2, 0, x + trunkW / 2, 0);
    Stop(bark, 0, {236, 234, 222});
    Stop(bark, 0.55, {214, 210, 196});
    Stop(bark, 1, {150, 146, 136});
    cairo_set_source(cr, bark);
    cairo_move_to(cr, x - trunkW / 2, baseY);
    cairo_line_to(cr, x - trunkW * 0.3, baseY - height * 0.8);
    cairo_line_to(cr, x + trunkW * 0.3, baseY - height * 0.8);
    cairo_line_to(cr, x + trunkW / 2, baseY);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_pattern_destroy(bark);
    SetColour(cr, {50, 44, 40});
    // Marks climb from a tenth to seven tenths of the height in random steps of 3 to 7, so taller
    // trunks carry more of them.
    for (double y = baseY - height * 0.1; y > baseY - height * 0.7; y -= rng.uniform(3, 7)) {
        cairo_rectangle(cr, x - trunkW * 0.4, y, trunkW * rng.uniform(0.3, 0.7), 0.8);
        cairo_fill(cr);
    }
    SetColour(cr, {70, 62, 52}, 0.8);
    cairo_rectangle(cr, x - trunkW / 2, baseY - height * 0.06, trunkW, height * 0.06);
    cairo_fill(cr);
    // The crown: a few clumps of small fluttering leaves up the top of the
    // trunk, each clump shaded below and to the right and lit above left,
    // with gaps between them where branches show.
    const Colour leaf = golden ? Colour{226, 170, 44} : Colour{112, 156, 62};
    const double cy = baseY - height * 0.7, rx = height * 0.17, ry = height * 0.3;
    SetColour(cr, {90, 80, 70});
    cairo_set_line_width(cr, std::max(0.6, trunkW * 0.35));
    for (int k = 0; k < 4; ++k) {
        double by = cy + ry * (0.5 - k * 0.3), side = k % 2 ? 1 : -1;
        cairo_move_to(cr, x, by + ry * 0.2);
        cairo_line_to(cr, x + side * rx * 0.8, by - ry * 0.15);
    }
    cairo_stroke(cr);
    const int clumps = 5 + int(height / 30);
    struct Clump {
        double x, y, r;
    };
    std::vector<Clump> crown;
    for (int c = 0; c < clumps; ++c) {
        double t = (c + 0.5) / clumps;
        // The sine of c * 2.4 throws successive clumps to uneven sides of the trunk: 0, 0.68,
        // -1.0, 0.79 and so on. Their heights climb steadily with t, from the bottom of the crown
        // to its top.
        double cx = x + rx * 0.55 * std::sin(c * 2.4) * (1 - 0.4 * std::abs(t - 0.5));
        crown.push_back({cx, cy + ry * (0.75 - 1.5 * t) + rng.uniform(-2, 2),
                         rx * rng.uniform(0.5, 0.7) * (1.0 - 0.35 * std::abs(t - 0.4))});
    }
    // Finishing a pass over the whole crown before the next keeps one clump's shade from covering
    // its neighbour's lit leaves.
    for (int pass = 0; pass < 3; ++pass)
        for (std::size_t c = 0; c < crown.size(); ++c) {
            // Passes 0 and 2 make the same draws, so highlights land on dabs already laid in
            // shade. Pass 1 takes an extra draw for its tint, so its leaves scatter differently
            // and fill in between.
            Random again(seed + 17 * c);
            const Clump& k = crown[c];
            // The count follows the clump's area to keep the foliage equally dense: a radius of 6
            // gives 42 dabs.
            const int dabs = 10 + int(k.r * k.r * 0.9);
            for (int i = 0; i < dabs; ++i) {
                double a = again.uniform(0, 2 * kPi), d = std::sqrt(again.uniform());
                double dx = std::cos(a) * d * k.r, dy = std::sin(a) * d * k.r * 1.1;
                double r = std::max(0.7, height * again.uniform(0.016, 0.028));
                // Runs from about -1 at the lower right of the clump to about 1 at its upper left;
                // only dabs above 0.3 get a highlight.
                double light = (-dx - dy) / (k.r * 1.4);
                if (pass == 0) {
                    SetColour(cr, Shade(leaf, 0.5));
                    Ellipse(cr, k.x + dx + 0.7, k.y + dy + 0.9, r * 1.2, r);
                } else if (pass == 1) {
                    SetColour(cr, Shade(leaf, 0.8 + 0.3 * light + again.uniform(-0.06, 0.06)));
                    Ellipse(cr, k.x + dx, k.y + dy, r, r * 0.85);
                } else if (light > 0.3) {
                    SetColour(cr, Shade(leaf, 1.28));
                    Ellipse(cr, k.x + dx - 0.3, k.y + dy - 0.3, r * 0.55, r * 0.45);
                } else {
                    continue;
                }
                cairo_fill(cr);
            }
        }
}

void Willows(cairo_t* cr, double x, double baseY, double width, double height, std::uint64_t seed,
             bool browsed) {
    Random rng(seed);
    ContactShadow(cr, x, baseY, width * 0.5, height * 0.05 + 1, 0.22);
    const int stems = 9 + int(width / 4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    struct Tip {
        double x, y, baseX;
    };
    std::vector<Tip> tips;
    for (int s = 0; s < stems; ++s) {
        double u = (s + 0.5) / stems - 0.5;
        // Stems leave the ground within about a third of the width and end across all of it, which
        // gives the clump its fan shape.
        double bx = x + u * width * 0.35, tx = x + u * width + rng.uniform(-3, 3);
        double ty = baseY - height * rng.uniform(0.7, 1.0) * (1 - std::abs(u) * 0.5);
        // Browsing replaces the domed outline with a low, nearly level one, at 45 to 62% of the
        // height right across the clump.
        if (browsed)
            ty = baseY - height * rng.uniform(0.45, 0.62);
        SetColour(cr, Mix(Colour{110, 52, 36}, Colour{150, 84, 50}, rng.uniform()));
        cairo_set_line_width(cr, 1.0 + height / 60);
        cairo_move_to(cr, bx, baseY);
        // The control points lie straight above the root and straight below the tip, so a stem
        // leaves the ground and ends upright, leaning only in between.
        cairo_curve_to(cr, bx, baseY - height * 0.3, tx, ty + height * 0.2, tx, ty);
        cairo_stroke(cr);
        tips.push_back({tx, ty, bx});
    }
    // Narrow grey-green leaves along the upper stems.
    const Colour leaf{118, 146, 84};
    for (int pass = 0; pass < 2; ++pass) {
        Random again(seed + 9);
        for (const Tip& t : tips) {
            int leaves = browsed ? 10 : 16;
            for (int k = 0; k < leaves; ++k) {
                // Along the stem, from its tip most of the way to the ground.
                double v = again.uniform(browsed ? 0.12 : 0.0, 0.88);
                // Squaring v holds leaves near the tip's x and roughly follows the stem's bend:
                // halfway down they have moved only a quarter of the way towards the root.
                double lx = t.x + (t.baseX - t.x) * v * v + again.uniform(-2.5, 2.5);
                double ly = t.y + (baseY - t.y) * v;
                double len = (1.5 + height / 18) * (1.1 - 0.3 * v);
                // Every leaf has its own shift and turn, which must be undone before the next one
                // or they would pile up.
                cairo_save(cr);
                cairo_translate(cr, lx, ly);
                cairo_rotate(cr, again.uniform(-0.9, 0.9));
                SetColour(cr, pass == 0 ? Shade(leaf, 0.6)
                                        : Shade(leaf, again.uniform(0.95, 1.3) * (1.05 - 0.3 * v)));
                Ellipse(cr, pass == 0 ? 0.5 : 0, pass == 0 ? 0.6 : 0, len * 0.35, len);
                cairo_fill(cr);
                cairo_restore(cr);
            }
        }
    }
    if (browsed) {
        // Bitten-off ends: pale wood where the tips were.
        for (const Tip& t : tips) {
            SetColour(cr, {222, 204, 160});
            Ellipse(cr, t.x, t.y, 1.2, 0.9);
            cairo_fill(cr);
        }
    }
}

void Rock(cairo_t* cr, double x, double baseY, double w, double h, std::uint64_t seed,
          bool snowCap) {
    Random rng(seed);
    ContactShadow(cr, x + w * 0.08, baseY, w * 0.62, h * 0.16 + 1, 0.45);
    std::vector<std::pair<double, double>> pts;
    const int n = 9;
    for (int i = 0; i <= n; ++i) {
        double a = kPi * i / n; // left foot round over the top to the right foot
        double r = rng.uniform(0.8, 1.05);
        pts.push_back({x - std::cos(a) * w / 2 * r, baseY - std::sin(a) * h * r});
    }
    // Used once to fill and once to clip, from the same stored points, so the details match the
    // boulder's jittered edge.
    auto outline = [&] {
        cairo_move_to(cr, pts.front().first, baseY);
        for (auto& p : pts)
            cairo_line_to(cr, p.first, p.second);
        cairo_line_to(cr, pts.back().first, baseY);
        cairo_close_path(cr);
    };
    outline();
    cairo_pattern_t* g = cairo_pattern_create_linear(x - w / 2, baseY - h, x + w / 2, baseY);
    Stop(g, 0, {176, 170, 160});
    Stop(g, 0.5, {128, 122, 116});
    Stop(g, 1, {74, 70, 68});
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_save(cr);
    outline();
    cairo_clip(cr);
    // A lit facet and a couple of cracks.
    cairo_move_to(cr, pts[2].first, pts[2].second);
    cairo_line_to(cr, pts[5].first, pts[5].second);
    cairo_line_to(cr, x, baseY - h * 0.35);
    cairo_close_path(cr);
    SetColour(cr, {206, 200, 188}, 0.45);
    cairo_fill(cr);
    SetColour(cr, {50, 46, 44}, 0.7);
    cairo_set_line_width(cr, std::max(0.7, w / 40));
    cairo_move_to(cr, x + w * 0.05, baseY - h * 0.9);
    cairo_line_to(cr, x + w * 0.12, baseY - h * 0.5);
    cairo_line_to(cr, x + w * 0.05, baseY - h * 0.1);
    cairo_stroke(cr);
    if (snowCap) {
        // Snow lying on the top: a cap following the crown, its lower edge
        // wavy, a little blue in the shade to the right.
        cairo_move_to(cr, x - w * 0.42, baseY - h * 0.55);
        // The snow's lower edge waves between 0.5 and 0.74 of the height, its phase set by the
        // seed. The shape then closes at 1.2 h, above the highest possible outline point of 1.05
        // h, and the clip trims it to the rock.
        for (int i = 0; i <= 12; ++i) {
            double u = i / 12.0, px = x - w * 0.42 + u * w * 0.84;
            cairo_line_to(cr, px, baseY - h * (0.62 + 0.12 * std::sin(u * 9 + double(seed % 7))));
        }
        cairo_line_to(cr, x + w * 0.5, baseY - h * 1.2);
        cairo_line_to(cr, x - w * 0.5, baseY - h * 1.2);
        cairo_close_path(cr);
        cairo_pattern_t* snow = cairo_pattern_create_linear(x - w / 2, 0, x + w / 2, 0);
        Stop(snow, 0, {248, 250, 255});
        Stop(snow, 1, {196, 208, 232});
        cairo_set_source(cr, snow);
        cairo_fill(cr);
        cairo_pattern_destroy(snow);
    }
    cairo_restore(cr);
}

void HoofPrint(cairo_t* cr, double x, double y, double size, double angle, double squash,
               Colour ground) {
    // Two toes side by side, each pointed at the front and round at the
    // heel, together the heart shape of a deer's or elk's track. Pressed in:
    // dark inside, a lit lip pushed up round the heels.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // Cairo applies the latest transform to points first, so the print is turned and then
    // flattened. Squash therefore always acts along the picture's vertical; in the other order it
    // would shorten the print along its own axis.
    cairo_scale(cr, 1, squash);
    cairo_rotate(cr, angle);
    // Adds one toe to the path without painting it. `side` mirrors it about the print's axis, and
    // `grow` scales its outline for the rim or the floor.
    auto toe = [&](double side, double grow) {
        const double L = size * grow, W = size * 0.36 * grow, gap = size * 0.04;
        cairo_move_to(cr, side * gap, -L * 0.5);
        cairo_curve_to(cr, side * W * 0.9, -L * 0.3, side * W * 1.1, L * 0.15, side * W * 0.8,
                       L * 0.4);
        cairo_curve_to(cr, side * W * 0.55, L * 0.56, side * gap * 1.5, L * 0.52, side * gap,
                       L * 0.38);
        cairo_close_path(cr);
    };
    // The rim is both toes at 1.18 size, filled in one go; the floor at normal size then covers
    // the middle and leaves a light edge showing.
    for (double side : {-1.0, 1.0})
        toe(side, 1.18);
    SetColour(cr, Shade(ground, 1.28), 0.9);
    cairo_fill(cr);
    for (double side : {-1.0, 1.0})
        toe(side, 1.0);
    // The gradient lies in the print's own turned space, so the darkest part is at the toes
    // whichever way the print points.
    FillDownward(cr, -size * 0.5, size * 0.5, Shade(ground, 0.38), Shade(ground, 0.62));
    cairo_restore(cr);
}

} // namespace assetgen::vignette
