// The rocket launcher on the hunter's right shoulder, seen from his eye:
// the tube runs forward from beside his cheek, lower right, towards the
// aim point, where the front sight's post stands in the rear sight's ring.
// The tube is traced in perspective (every section of it a circle shrinking
// with distance), so it reads as a long round tube, not as a cone.
#include "tools/assetgen/art/weapons/guns.h"
#include "tools/assetgen/art/weapons/weapon_draw.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace art::weapons {
namespace {

using assetgen::Mix;
using assetgen::Shade;

const Tones kOlive{{30, 36, 16}, {84, 96, 44}, {156, 168, 96}, {14, 18, 6}};
const Colour kMarking{214, 176, 38};

// The eye looks down +z through the aim point; x right, y down, metres.
constexpr double kFocal = 260;                       // pixels per metre at one metre
constexpr double kAimX = 101, kAimY = 14;            // where the sight line meets the frame
constexpr double kAxisX = 0.045, kAxisY = 0.08;      // the tube's axis below the eye
constexpr double kRadius = 0.045, kRing = 0.052;     // the tube, its muzzle ring
constexpr double kMuzzle = 0.75, kRingFrom = 0.65;   // how far ahead they end
constexpr double kFrontGrip = 0.52, kRearGrip = 0.3; // where the grips hang

struct V3 {
    double x, y, z;
};

P Project(V3 v) {
    return {kAimX + kFocal * v.x / v.z, kAimY + kFocal * v.y / v.z};
}

// Where the ray through frame pixel (px, py) first meets the tube's
// surface: its depth and the surface's outward normal across the axis.
struct Hit {
    double z;
    double nx, ny;
    bool face; // the muzzle ring's back face, looking at the eye
};

std::optional<Hit> TraceTube(double px, double py) {
    const double dx = (px - kAimX) / kFocal, dy = (py - kAimY) / kFocal;
    std::optional<Hit> best;
    auto consider = [&](double r, double z0, double z1) {
        // |(dx, dy) z - axis| = r, solved for z.
        double a = dx * dx + dy * dy, b = -2 * (dx * kAxisX + dy * kAxisY);
        double c = kAxisX * kAxisX + kAxisY * kAxisY - r * r;
        double disc = b * b - 4 * a * c;
        if (a <= 0 || disc < 0)
            return;
        for (double z : {(-b - std::sqrt(disc)) / (2 * a), (-b + std::sqrt(disc)) / (2 * a)}) {
            if (z < z0 || z > z1)
                continue;
            if (!best || z < best->z)
                best = Hit{z, (dx * z - kAxisX) / r, (dy * z - kAxisY) / r, false};
            return;
        }
    };
    consider(kRadius, 0.05, kMuzzle);
    consider(kRing, kRingFrom, kMuzzle);
    // The ring's back face, seen where it stands proud of the tube.
    double fx = dx * kRingFrom - kAxisX, fy = dy * kRingFrom - kAxisY;
    double fr = std::hypot(fx, fy);
    if (fr >= kRadius && fr <= kRing && (!best || kRingFrom < best->z))
        best = Hit{kRingFrom, fx / fr, fy / fr, true};
    return best;
}

// The colour of the tube where a ray hits it: olive drab lit from the
// upper left and a little from behind the hunter, a soft sheen on the
// paint, the yellow marking band and the seams between the sections.
assetgen::Rgba TubeColour(const Hit& h) {
    const double lx = -0.25, ly = -0.85, lz = -0.45; // towards the light
    const double ll = std::sqrt(lx * lx + ly * ly + lz * lz);
    double diffuse = h.face ? -lz / ll * 0.8 + 0.3 : (h.nx * lx + h.ny * ly) / ll;
    diffuse = std::clamp(diffuse, 0.0, 1.0);
    // The sheen: the light reflected towards the eye.
    // Across a tube seen along its length the highlight lies where the
    // normal meets the half-way direction laid flat across the axis.
    double hx = lx / ll, hy = ly / ll, hl = std::hypot(hx, hy);
    double sheen = h.face ? 0 : std::pow(std::max(0.0, (h.nx * hx + h.ny * hy) / hl), 40);
    Colour base = kOlive.mid;
    const bool ring = h.z > kRingFrom - 0.001; // the black rubber guard round the muzzle
    if (h.z > 0.49 && h.z < 0.54)
        base = kMarking;
    bool seam = std::abs(h.z - 0.3) < 0.004 || std::abs(h.z - 0.62) < 0.005;
    double t = 0.04 + 0.96 * std::pow(diffuse, 1.4);
    Colour c = t < 0.5 ? Mix(kOlive.dark, base, t / 0.5) : Mix(base, kOlive.light, (t - 0.5) * 1.1);
    if (base == kMarking)
        c = t < 0.5 ? Mix(Shade(kMarking, 0.35), kMarking, t / 0.5)
                    : Mix(kMarking, {255, 236, 150}, (t - 0.5));
    if (ring)
        c = t < 0.5 ? Mix(kRubber.dark, kRubber.mid, t / 0.5)
                    : Mix(kRubber.mid, kRubber.light, (t - 0.5) * 1.4);
    if (seam)
        c = Shade(c, 0.45);
    c = Mix(c, Shade(kOlive.light, 1.1), std::min(0.7, sheen * 0.8));
    // Reflected light from the ground on the underside.
    if (h.ny > 0.5 && !h.face)
        c = Mix(c, Shade(kOlive.mid, 0.8), (h.ny - 0.5) * 0.5);
    return {c.r, c.g, c.b, 255};
}

// The tube, traced over the frame with 3 x 3 samples a pixel, outlined.
assetgen::RgbaImage Tube(int w, int h) {
    assetgen::RgbaImage out(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double r = 0, g = 0, b = 0;
            int n = 0;
            for (int sy = 0; sy < 3; ++sy)
                for (int sx = 0; sx < 3; ++sx)
                    if (auto hit = TraceTube(x + (sx + 0.5) / 3, y + (sy + 0.5) / 3)) {
                        assetgen::Rgba c = TubeColour(*hit);
                        r += c.r;
                        g += c.g;
                        b += c.b;
                        ++n;
                    }
            if (n == 0)
                continue;
            out.at(x, y) = {std::uint8_t(r / n), std::uint8_t(g / n), std::uint8_t(b / n),
                            std::uint8_t(255 * n / 9)};
        }
    // A dark line round the silhouette, as every part of the weapons has.
    assetgen::RgbaImage lined = out;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (out.at(x, y).a < 128)
                continue;
            bool edge = false;
            for (auto [ox, oy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                int nx = x + ox, ny = y + oy;
                if (nx >= 0 && ny >= 0 && nx < w && ny < h && out.at(nx, ny).a < 128)
                    edge = true;
            }
            if (edge)
                lined.at(x, y) = {kOlive.line.r, kOlive.line.g, kOlive.line.b, 255};
        }
    return lined;
}

// A point on the tube's surface at depth z, at angle a round the axis
// (0 = right, pi/2 = below, pi = left, 3pi/2 = on top).
V3 OnTube(double z, double a, double r = kRadius) {
    return {kAxisX + r * std::cos(a), kAxisY + r * std::sin(a), z};
}

// A bar between two points, its width falling off with distance.
void Bar(cairo_t* cr, V3 a, V3 b, double width, const Tones& t) {
    P pa = Project(a), pb = Project(b);
    Capsule(cr, pa, pb, kFocal * width / a.z / 2, kFocal * width / b.z / 2);
    Solid(cr, {std::min(pa.x, pb.x), std::min(pa.y, pb.y)},
          {std::max(pa.x, pb.x), std::max(pa.y, pb.y)}, t, 0.8);
}

// A pistol grip hanging under the tube at depth z, raked back a little.
void Grip(cairo_t* cr, double z, double length) {
    V3 top = OnTube(z, M_PI / 2, kRadius * 0.8);
    P a = Project(top), b = Project({top.x + 0.004, top.y + length, z - 0.02});
    double w0 = kFocal * 0.016 / z, w1 = kFocal * 0.02 / (z - 0.02);
    Blob(cr, {{a.x - w0, a.y},
              {a.x + w0, a.y},
              {b.x + w1, b.y - 2},
              {b.x, b.y + 1.5},
              {b.x - w1, b.y - 2}});
    Solid(cr, {a.x - w0, a.y}, {a.x + w0, a.y}, kRubber);
    // The finger grooves along its front.
    for (int k = 1; k < 4; ++k) {
        double f = k / 4.0;
        P q{a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f};
        cairo_move_to(cr, q.x - w0 * 0.8, q.y);
        cairo_line_to(cr, q.x + w0 * 0.2, q.y + 1);
    }
    assetgen::SetColour(cr, kRubber.light);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
}

// The rear sight: a ring on a folding leaf clamped to the tube's upper
// left, near the eye, framing the front sight's post at the aim point.
void RearSight(cairo_t* cr) {
    const double z = 0.2;
    V3 foot = OnTube(z, 1.25 * M_PI, kRadius + 0.004);
    // The leaf from its clamp up to the ring, and the clamp round the tube.
    Bar(cr, OnTube(z + 0.012, 1.22 * M_PI, kRadius + 0.003),
        OnTube(z - 0.012, 1.28 * M_PI, kRadius + 0.003), 0.008, kBlued);
    Bar(cr, foot, {0.006, 0.008, z}, 0.0035, kBlued);
    // The ring: thick blued steel, lit on its upper left edge.
    const double r = 10.5;
    Ellipse(cr, kAimX, kAimY, r, r);
    cairo_set_line_width(cr, 3.6);
    assetgen::SetColour(cr, kBlued.line);
    cairo_stroke(cr);
    Ellipse(cr, kAimX, kAimY, r, r);
    cairo_set_line_width(cr, 2.4);
    assetgen::SetColour(cr, kBlued.mid);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_arc(cr, kAimX, kAimY, r - 0.4, M_PI * 0.95, M_PI * 1.6);
    cairo_set_line_width(cr, 1.0);
    assetgen::SetColour(cr, kBlued.light);
    cairo_stroke(cr);
}

// The front sight: a post on a bracket from the tube's upper left near
// the muzzle, its tip on the aim point.
void FrontSight(cairo_t* cr) {
    const double z = 0.6;
    Bar(cr, OnTube(z, 1.2 * M_PI, kRadius + 0.002), {0.0, 0.022, z}, 0.01, kBlued);
    P tip = Project({0, 0, z}), base = Project({0, 0.024, z});
    Poly(cr, {{tip.x - 0.8, tip.y + 0.5},
              {tip.x + 0.8, tip.y + 0.5},
              {base.x + 1.6, base.y},
              {base.x - 1.6, base.y}});
    assetgen::SetColour(cr, {20, 20, 24});
    cairo_fill(cr);
    // A dab of bright paint on the tip, for aiming in poor light.
    Ellipse(cr, tip.x, tip.y + 0.6, 1.2, 1.2);
    assetgen::SetColour(cr, {250, 80, 30});
    cairo_fill(cr);
}

assetgen::RgbaImage LauncherFrame(bool fired) {
    assetgen::Canvas c(210, 170);
    cairo_t* cr = c.cr();
    const P muzzle = Project({kAxisX, kAxisY, kMuzzle});
    cairo_save(cr);
    if (fired) {
        // The kick: the tube jumps back and down on the shoulder.
        cairo_translate(cr, 4, 5);
        cairo_translate(cr, 160, 120);
        cairo_rotate(cr, 0.025);
        cairo_translate(cr, -160, -120);
    }
    // The forearms: the left from the lower left to the front grip, the
    // right from the lower right to the trigger grip.
    const P front = Project(OnTube(kFrontGrip, M_PI / 2, kRadius * 1.7));
    const P rear = Project(OnTube(kRearGrip, M_PI / 2, kRadius * 1.9));
    const P leftWrist{front.x - 0.7 * 20, front.y + 0.95 * 20};
    const P rightWrist{rear.x + 0.7 * 27, rear.y + 0.95 * 27};
    Sleeve(cr, leftWrist, {leftWrist.x - 100, leftWrist.y + 84}, 7.5, 20);
    Sleeve(cr, rightWrist, {rightWrist.x + 30, rightWrist.y + 30}, 11, 20);
    Grip(cr, kFrontGrip, 0.1);
    Grip(cr, kRearGrip, 0.11);
    // The trigger housing in front of the rear grip, and its trigger.
    {
        V3 t0 = OnTube(0.33, M_PI / 2, kRadius * 0.7);
        P a = Project(t0), b = Project({t0.x, t0.y + 0.04, 0.33});
        Poly(cr, {{a.x - 6, a.y}, {a.x + 5, a.y}, {b.x + 4, b.y}, {b.x - 5, b.y}});
        Solid(cr, {a.x - 6, a.y}, {a.x + 5, a.y}, kRubber);
    }
    cairo_restore(cr);
    // The tube itself, then what stands on it or holds it.
    {
        assetgen::RgbaImage tube = Tube(210, 170);
        if (fired) {
            assetgen::RgbaImage moved(210, 170);
            for (int y = 0; y < 170; ++y)
                for (int x = 0; x < 210; ++x)
                    if (x >= 4 && y >= 5)
                        moved.at(x, y) = tube.at(x - 4, y - 5);
            tube = moved;
        }
        c.paint(tube, 0, 0);
    }
    if (fired) {
        // The back-blast: fire thrown out behind the hunter licks round
        // past his right shoulder, the dust and smoke it raises rolling
        // forward along the frame's right side.
        Smoke(cr, 204, 92, 10, 56, 13, 16, 55);
        Smoke(cr, 176, 24, 14, 8, 8, 6, 56);
        c.paint(Fireball(56, 80, 26, 1.2, 54), 186, 66);
    }
    cairo_save(cr);
    if (fired)
        cairo_translate(cr, 4, 5);
    FrontSight(cr);
    cairo_restore(cr);
    cairo_save(cr);
    if (fired) {
        cairo_translate(cr, 4, 5);
        cairo_translate(cr, 160, 120);
        cairo_rotate(cr, 0.025);
        cairo_translate(cr, -160, -120);
    }
    // The left hand round the front grip, the right round the trigger grip
    // with the finger on the trigger.
    GripHand(cr, front, 20, -1, 0.06);
    GripHand(cr, rear, 27, 1, 0.1);
    cairo_restore(cr);
    cairo_save(cr);
    if (fired)
        cairo_translate(cr, 2, 3); // the sight, nearer the eye, jumps less
    RearSight(cr);
    cairo_restore(cr);
    if (fired) {
        // The rocket's motor lights as it leaves the muzzle: a white-hot
        // burst there, a tongue of flame after the rocket towards the aim
        // point, and its smoke rolling out round the muzzle.
        const Puff smoke[] = {{muzzle.x + 6, muzzle.y + 4, 16},
                              {muzzle.x - 14, muzzle.y - 2, 12},
                              {muzzle.x + 22, muzzle.y - 4, 12},
                              {muzzle.x - 4, muzzle.y - 10, 10}};
        c.paint(SmokeCloud(210, 170, smoke, 4, {132, 128, 120}, {240, 238, 230}, 0.85, 57), 0, 0);
        assetgen::RgbaImage fire = Fireball(56, 48, 22, 1.3, 58);
        c.paint(fire, muzzle.x + 2 - 28, muzzle.y + 3 - 24);
    }
    return c.image();
}

} // namespace

WeaponPicture RocketLauncher() {
    WeaponPicture w = Layout(weapon_frames::RocketLauncher, "rocket launcher");
    w.frames = {LauncherFrame(false), LauncherFrame(true)};
    return w;
}

} // namespace art::weapons
