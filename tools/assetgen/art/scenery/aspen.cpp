// The quaking aspen: a slim pale trunk that leans and bends a little,
// greenish in its shade, marked with the black eyes of old branch scars and
// gone dark and rough at its foot; in leaf a narrow crown of airy, rounded
// leaf masses lit from the upper left, the limbs showing between them; in
// the high country's winter bare limbs sweeping up into twigs.
#include "tools/assetgen/art/panorama/paint.h"
#include "tools/assetgen/art/scenery/padded_canvas.h"
#include "tools/assetgen/art/scenery/scenery_art.h"
#include "tools/assetgen/art/scenery/tree_parts.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace art {

using assetgen::Colour;
using assetgen::Mix;
using assetgen::SetColour;

namespace {

struct Stem {
    double cx, base, top, foot, tip; // middle at the foot, heights, widths
    double lean, bend;
    double x(double y) const {
        double t = (base - y) / (base - top); // 0 foot .. 1 top
        return cx + lean * t * t * (base - top) + bend * std::sin(t * M_PI) * (base - top);
    }
    double half(double y) const {
        double t = std::clamp((base - y) / (base - top), 0.0, 1.0);
        double flare = std::max(0.0, 1 - t * 14) * 0.6; // the foot spreads into its roots
        return (foot + (tip - foot) * std::pow(t, 0.8)) / 2 * (1 + flare);
    }
};

// In winter the shaded side is deeper and the dark foot reaches higher, so
// that the white trunk still stands out against the snow behind it.
void PaintStem(cairo_t* cr, const Stem& st, Dice& dice, unsigned seed, bool winter = false) {
    const Colour white{232, 230, 214}, dark{64, 62, 56}, black{34, 32, 30};
    const Colour shade = winter ? Colour{108, 116, 102} : Colour{150, 160, 140};
    const double footRise = winter ? 60 : 30;
    // The trunk, row by row: white in the light, grey-green in its shade,
    // dark and furrowed near the ground.
    for (double y = st.top; y < st.base; y += 1) {
        double hw = st.half(y), x0 = st.x(y) - hw;
        double low = std::clamp((st.base - footRise - y) / -footRise, 0.0, 1.0); // 1 at the foot
        for (double x = x0; x < x0 + 2 * hw; x += 1) {
            double u = (x + 0.5 - x0) / (2 * hw); // 0 left .. 1 right
            double lit = u < 0.35 ? 1.0 : u < 0.7 ? 0.7 : 0.35;
            Colour c = lit > 0.9 ? white : lit > 0.5 ? Mix(shade, white, 0.55) : shade;
            // Dark bark in long furrowed patches, not a speckle.
            double rough = ValueNoise({x * 0.35, y * 0.09, seed * 0.01});
            if (low > 0 && rough > 0.75 - 0.45 * low)
                c = Mix(dark, c, 0.35 * (1 - low));
            cairo_rectangle(cr, x, y, 1, 1);
            SetColour(cr, c);
            cairo_fill(cr);
        }
    }
    // Black eyes where branches fell: a dark lens with a brow over it.
    int scars = int((st.base - st.top) / 30);
    for (int i = 0; i < scars; ++i) {
        // Scattered, not spaced: more where the old lower limbs were.
        double y = st.top + 20 + (st.base - st.top - 50) * std::pow(dice.next(), 0.8);
        double hw = st.half(y);
        double x = st.x(y) + dice.range(-hw * 0.5, hw * 0.3);
        double len = std::min(hw * 1.1, dice.range(2, 7) * dice.range(0.6, 1.2));
        cairo_new_path(cr);
        cairo_move_to(cr, x - len, y);
        cairo_curve_to(cr, x - len * 0.4, y - 2, x + len * 0.4, y - 2, x + len, y);
        cairo_curve_to(cr, x + len * 0.4, y + 1.6, x - len * 0.4, y + 1.6, x - len, y);
        SetColour(cr, black);
        cairo_fill(cr);
        if (dice.next() < 0.6) { // the brow: two strokes rising from the eye's ends
            cairo_set_line_width(cr, 1.2);
            cairo_move_to(cr, x - len * 0.8, y - 1.5);
            cairo_line_to(cr, x - len * 0.2, y - 4);
            cairo_move_to(cr, x + len * 0.8, y - 1.5);
            cairo_line_to(cr, x + len * 0.2, y - 4);
            SetColour(cr, Mix(black, shade, 0.4));
            cairo_stroke(cr);
        }
    }
}

void Limb(cairo_t* cr, double x0, double y0, double x1, double y1, double width) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const int steps = 6;
    for (int i = 0; i < steps; ++i) {
        double t0 = double(i) / steps, t1 = double(i + 1) / steps;
        // Limbs rise from the trunk and arch over.
        auto at = [&](double t) {
            return std::pair{x0 + (x1 - x0) * t, y0 + (y1 - y0) * t - std::sin(t * M_PI) * 6};
        };
        auto [ax, ay] = at(t0);
        auto [bx, by] = at(t1);
        cairo_move_to(cr, ax, ay);
        cairo_line_to(cr, bx, by);
        cairo_set_line_width(cr, std::max(1.2, width * (1 - 0.6 * t0)));
        SetColour(cr, Colour{170, 172, 158});
        cairo_stroke(cr);
    }
}

void BareCrown(cairo_t* cr, const Stem& st, double w, double h, Dice& dice) {
    // Limbs sweeping up from the trunk, forking into twigs, dark enough to
    // stand out against the snow behind; every one grows from the trunk.
    const Colour limb{52, 46, 42}, twig{62, 56, 50}; // dark enough to hold against snow
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    struct Branch {
        double x, y, angle, len, width;
        int depth;
    };
    std::vector<Branch> todo;
    int n = 19;
    for (int i = 0; i < n; ++i) {
        double y = st.top + 10 + (h * 0.6 - st.top) * (i + dice.range(0.1, 0.9)) / n;
        int dir = (i % 2 ? 1 : -1) * (dice.next() < 0.2 ? -1 : 1);
        double up = dice.range(0.55, 1.1); // radians above the horizontal
        double reach =
            dice.range(0.5, 1.0) * (w / 2.0 - 6) * (0.5 + 0.5 * (y - st.top) / (h * 0.5));
        todo.push_back(
            {st.x(y), y, -M_PI / 2 + dir * (M_PI / 2 - up), reach, dice.range(2.8, 4.2), 0});
    }
    while (!todo.empty()) {
        Branch b = todo.back();
        todo.pop_back();
        double ex = b.x + std::cos(b.angle) * b.len, ey = b.y + std::sin(b.angle) * b.len;
        double bend = dice.range(-0.3, 0.3);
        const int steps = 5;
        double px = b.x, py = b.y;
        for (int k = 1; k <= steps; ++k) {
            double t = double(k) / steps;
            double qx = b.x + (ex - b.x) * t + std::sin(t * M_PI) * bend * b.len * 0.2;
            double qy = b.y + (ey - b.y) * t;
            cairo_move_to(cr, px, py);
            cairo_line_to(cr, qx, qy);
            cairo_set_line_width(cr, std::max(1.0, b.width * (1 - 0.5 * t)));
            // Pale like the trunk where a limb leaves it, darkening outwards.
            Colour near = Mix(Colour{150, 152, 140}, limb, std::min(1.0, t * 1.6));
            SetColour(cr, b.depth == 0 ? (k <= 2 ? near : limb) : twig);
            cairo_stroke(cr);
            px = qx;
            py = qy;
        }
        if (b.depth < 2) {
            int forks = 2 + int(dice.next() * 2);
            for (int k = 0; k < forks; ++k) {
                double t = dice.range(0.4, 0.95);
                double fx = b.x + (ex - b.x) * t, fy = b.y + (ey - b.y) * t;
                double turn = dice.range(0.25, 0.6) * (dice.next() < 0.5 ? 1 : -1);
                todo.push_back({fx, fy, b.angle + turn, b.len * dice.range(0.3, 0.55),
                                std::max(1.0, b.width * 0.55), b.depth + 1});
            }
        }
    }
}

} // namespace

assetgen::RgbaImage Aspen(const AreaStyle& s, int w, int h, unsigned seed) {
    PaddedCanvas c(w, h);
    cairo_t* cr = c.cr();
    Dice dice(seed);
    const bool bare = s.snow > 0;
    Stem st{w / 2.0,
            double(h),
            bare ? h * 0.1 : h * 0.12,
            w * 0.09,
            2.5,
            dice.range(-0.03, 0.03),
            dice.range(-0.02, 0.02)};
    if (bare) {
        PaintStem(cr, st, dice, seed, true);
        BareCrown(cr, st, w, h, dice);
        assetgen::RgbaImage img = c.image();
        LaySnow(img, 0.35, seed);
        return img;
    }
    // The crown: leaf masses up the top of the trunk, alternating a little
    // to either side, the top one over the leader; the crown is narrow.
    const double crownTop = h * 0.04, crownBottom = h * 0.6;
    std::vector<Mass> masses;
    // Many small clusters scattered through a narrow, uneven crown, so its
    // outline is ragged and the limbs and sky show between them.
    // Narrow, with small clusters sticking out here and there past its
    // edge, so the outline is ragged rather than a stack of pads.
    const int n = 40;
    for (int i = 0; i < n; ++i) {
        double t = dice.next(); // 0 top .. 1 bottom of the crown
        double y = crownTop + (crownBottom - crownTop) * t + h * 0.02;
        double spread = w * (dice.next() < 0.2 ? 0.42 : 0.3) * std::sin(M_PI * (0.1 + 0.82 * t));
        double x = st.x(y) + dice.range(-0.9, 0.9) * spread;
        masses.push_back({x, y, spread * dice.range(0.15, 0.3) + 5, h * dice.range(0.016, 0.03),
                          0.5 - t * 0.12 + dice.range(-0.12, 0.12)});
    }
    masses.push_back({st.x(crownTop + 30), crownTop + 30, w * 0.14, h * 0.05, 0.6});
    // The crown's shaded body first: a few broad dark masses down its
    // middle join the clusters into one canopy, with gaps only at its edge.
    for (int i = 0; i < 9; ++i) {
        double t = (i + 0.5) / 9;
        double y = crownTop + (crownBottom - crownTop) * t * 0.92 + h * 0.03;
        double spread = w * 0.3 * std::sin(M_PI * (0.1 + 0.82 * t));
        LeafMass(cr,
                 {st.x(y) + dice.range(-0.25, 0.25) * spread, y, spread * 0.55 + 4, h * 0.04, 0.12},
                 s, dice, s.leafGold);
    }
    // Masses at the back next, darker, then the trunk and limbs, then the
    // front masses over them, with the limbs showing in between.
    for (const Mass& m : masses)
        LeafMass(cr, {m.x + (m.x - st.cx) * 0.2, m.y - 8, m.rx * 0.9, m.ry * 0.9, m.light - 0.25},
                 s, dice, s.leafGold);
    st.top = crownTop + 24;
    PaintStem(cr, st, dice, seed);
    for (const Mass& m : masses)
        if (std::fabs(m.x - st.x(m.y)) > 8)
            Limb(cr, st.x(m.y + m.ry), m.y + m.ry, m.x, m.y, 3.5);
    for (std::size_t i = 0; i < masses.size(); ++i)
        if (dice.next() > 0.3) // some masses stay behind, so the limbs show
            LeafMass(cr, masses[i], s, dice, s.leafGold);
    return c.image();
}

} // namespace art
