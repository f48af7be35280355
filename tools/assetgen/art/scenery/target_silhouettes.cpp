#include "tools/assetgen/art/scenery/target_silhouettes.h"

#include "tools/assetgen/core/canvas.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace art {

namespace {

struct P {
    double x, y;
};

// A closed outline through the points, smoothed as a Catmull-Rom spline so
// that the body has no corners where a real animal has none.
void SmoothOutline(cairo_t* cr, const std::vector<P>& pts) {
    const std::size_t n = pts.size();
    cairo_new_path(cr);
    cairo_move_to(cr, pts[0].x, pts[0].y);
    for (std::size_t i = 0; i < n; ++i) {
        const P& p0 = pts[(i + n - 1) % n];
        const P& p1 = pts[i];
        const P& p2 = pts[(i + 1) % n];
        const P& p3 = pts[(i + 2) % n];
        cairo_curve_to(cr, p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6,
                       p2.x - (p3.x - p1.x) / 6, p2.y - (p3.y - p1.y) / 6, p2.x, p2.y);
    }
    cairo_close_path(cr);
    cairo_fill(cr);
}

P Bezier(const P (&c)[4], double t) {
    const double u = 1 - t;
    return {
        u * u * u * c[0].x + 3 * u * u * t * c[1].x + 3 * u * t * t * c[2].x + t * t * t * c[3].x,
        u * u * u * c[0].y + 3 * u * u * t * c[1].y + 3 * u * t * t * c[2].y + t * t * t * c[3].y};
}

// A tapering horn of antler along a curve: discs from `from` wide at the
// root to `to` at the tip.
void Tapered(cairo_t* cr, const P (&c)[4], double from, double to) {
    for (int i = 0; i <= 40; ++i) {
        double t = i / 40.0;
        P p = Bezier(c, t);
        cairo_arc(cr, p.x, p.y, (from + (to - from) * t) / 2, 0, 2 * M_PI);
        cairo_fill(cr);
    }
}

// One antler: the main beam sweeping up and back from the skull, the brow
// and bez tines reaching forward over the face, then the trez, the long
// royal and the fifth tine rising from the beam and curling forward, and a
// forked tip. The far antler shows only the tines the near one leaves clear.
void Antler(cairo_t* cr, P root, double lift, bool far) {
    auto at = [&](double x, double y) { return P{root.x + x, root.y + y * lift}; };
    const P beam[4] = {at(0, 0), at(-14, -38), at(-56, -60), at(-110, -60)};
    Tapered(cr, beam, 10, 4);
    struct Tine {
        double t, dx, dy, length, width;
        double bx, by; // where the tine's end curls to
        bool farShows;
    };
    const Tine tines[] = {
        {0.02, 1.0, -0.1, 40, 7, 2, -12, true},   // brow
        {0.10, 1.0, -0.45, 30, 6, 2, -8, false},  // bez
        {0.31, 0.45, -1.0, 26, 5.5, 8, 0, false}, // trez
        {0.52, 0.2, -1.0, 40, 6, 12, 2, true},    // royal
        {0.74, 0.0, -1.0, 28, 5, 9, 2, true},     // fifth
        {0.97, -0.5, -0.8, 16, 4, 4, 0, false},   // the fork at the tip
    };
    for (const Tine& t : tines) {
        if (far && !t.farShows)
            continue;
        P base = Bezier(beam, t.t);
        const double len = std::hypot(t.dx, t.dy);
        const double ux = t.dx / len, uy = t.dy / len, L = t.length;
        const P c[4] = {base,
                        {base.x + ux * L * 0.45, base.y + uy * L * 0.45},
                        {base.x + ux * L * 0.8 + t.bx * 0.3, base.y + uy * L * 0.8 + t.by * 0.3},
                        {base.x + ux * L + t.bx, base.y + uy * L + t.by}};
        Tapered(cr, c, t.width, 2.4);
    }
}

// A leg from the body down to the hoof, as its outline points (front edge
// going down, back edge coming up).
void Leg(cairo_t* cr, double dx, const std::vector<P>& pts) {
    std::vector<P> moved;
    for (const P& p : pts)
        moved.push_back({p.x + dx, p.y});
    SmoothOutline(cr, moved);
}

const std::vector<P> kForeLeg = {{194, 140}, {223, 148}, {221, 172}, {215, 196}, {217, 204},
                                 {214, 236}, {218, 247}, {217, 251}, {203, 251}, {204, 238},
                                 {202, 210}, {198, 202}, {194, 178}};
const std::vector<P> kHindLeg = {{42, 110}, {90, 120}, {92, 152}, {80, 176}, {66, 194},
                                 {67, 236}, {72, 247}, {71, 251}, {57, 251}, {56, 238},
                                 {52, 206}, {44, 198}, {40, 172}, {34, 146}};

// The body from the rump round the back, up the neck, along the head held
// forward, and back under the throat, the mane, the brisket and the belly.
const std::vector<P> kBody = {
    {40, 104},  {62, 96},   {100, 96},  {140, 90},  {168, 80},  {188, 72},  {212, 70},
    {234, 66},  {247, 60},  {249, 52},  {241, 40},  {255, 50},  {261, 58},  {271, 64},
    {285, 74},  {296, 86},  {300, 94},  {296, 100}, {284, 102}, {270, 102}, {260, 108},
    {252, 124}, {244, 140}, {234, 154}, {224, 164}, {210, 170}, {186, 168}, {150, 170},
    {116, 172}, {88, 166},  {66, 160},  {48, 152},  {36, 138},  {31, 122},  {34, 108},
};

// Paints the far and the near side at scale k into canvases with room
// round the drawing (which reaches `left`, `top` past its origin and spans
// w x h units), then cuts the print to the animal; the heart at (hx, hy).
template <class Far, class Near>
TargetProfile Cut(double k, double left, double top, double w, double h, double hx, double hy,
                  Far paintFar, Near paintNear) {
    const int W = int(std::ceil(w * k)), H = int(std::ceil(h * k));
    auto paint = [&](auto&& painter) {
        assetgen::Canvas c(W, H);
        cairo_t* cr = c.cr();
        cairo_scale(cr, k, k);
        cairo_translate(cr, -left, -top);
        cairo_set_source_rgba(cr, 0, 0, 0, 1);
        painter(cr);
        return c.image();
    };
    const assetgen::RgbaImage farSide = paint(paintFar), nearSide = paint(paintNear);
    int x0 = W, y0 = H, x1 = -1, y1 = -1;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (farSide.at(x, y).a >= 128 || nearSide.at(x, y).a >= 128) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    TargetProfile out;
    if (x1 < x0)
        return out;
    out.image = assetgen::RgbaImage(x1 - x0 + 1, y1 - y0 + 1);
    out.far.assign(std::size_t(out.image.width) * out.image.height, 0);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const bool near = nearSide.at(x, y).a >= 128, far = farSide.at(x, y).a >= 128;
            if (!near && !far)
                continue;
            out.image.at(x - x0, y - y0) = {0, 0, 0, 255};
            out.far[std::size_t(y - y0) * out.image.width + (x - x0)] = !near;
        }
    out.vitalX = (hx - left) * k - x0;
    out.vitalY = (hy - top) * k - y0;
    return out;
}

// The black bear: a heavy rounded body with no shoulder hump, the rump as
// high as the shoulders, a straight face with a lighter muzzle, round ears
// and thick legs on broad paws.
const std::vector<P> kBearBody = {
    {18, 70},   {30, 52},   {60, 44},  {100, 44}, {130, 48}, {150, 54}, {164, 52},
    {166, 42},  {172, 35},  {180, 37}, {183, 45}, {192, 50}, {206, 60}, {216, 67},
    {220, 72},  {217, 78},  {204, 82}, {190, 84}, {177, 88}, {168, 98}, {162, 110},
    {156, 122}, {130, 126}, {90, 128}, {60, 124}, {28, 108}, {17, 90},
};
const std::vector<P> kBearFore = {{138, 98},  {162, 102}, {162, 132}, {159, 162}, {166, 168},
                                  {167, 174}, {140, 174}, {141, 164}, {139, 128}};
const std::vector<P> kBearHind = {{28, 78},  {72, 92},  {71, 126}, {66, 162}, {73, 168},
                                  {74, 174}, {46, 174}, {47, 162}, {40, 128}, {26, 104}};
const std::vector<P> kBearMuzzle = {{200, 60}, {216, 67}, {220, 72},
                                    {217, 78}, {205, 81}, {197, 74}};

} // namespace

TargetProfile DrawBearSilhouette(double k) {
    return Cut(
        k, -30, -30, 300, 250, 140, 100,
        [](cairo_t* cr) {
            // The far legs stand a little apart from the near ones, the
            // muzzle prints in the lighter tone too.
            Leg(cr, -14, kBearFore);
            Leg(cr, 18, kBearHind);
            SmoothOutline(cr, kBearMuzzle);
        },
        [](cairo_t* cr) {
            SmoothOutline(cr, kBearBody);
            Leg(cr, 0, kBearFore);
            Leg(cr, 0, kBearHind);
            cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
            SmoothOutline(cr, kBearMuzzle);
        });
}

TargetProfile DrawElkSilhouette(double k) {
    // Near parts are painted opaque; the far legs and antler are painted in
    // a separate pass so that they can print lighter.
    return Cut(
        k, -40, -150, 360, 420, 190, 140,
        [](cairo_t* cr) {
            // Seen a little from the near side, the far legs stand a little
            // behind and step apart from the near ones, the far antler
            // rises behind the near one, offset up and back.
            Leg(cr, -18, kForeLeg);
            Leg(cr, 26, kHindLeg);
            Antler(cr, {244, 50}, 1.25, true);
        },
        [](cairo_t* cr) {
            SmoothOutline(cr, kBody);
            Leg(cr, 0, kForeLeg);
            Leg(cr, 0, kHindLeg);
            Antler(cr, {253, 54}, 1.0, false);
            // A short tail on the pale rump.
            SmoothOutline(cr, {{36, 104}, {44, 100}, {42, 118}, {34, 116}});
        });
}

} // namespace art
