// Models made of shaded ellipsoids: the animals are built from them and drawn
// by a small orthographic renderer (model_renderer.h).
#pragma once

#include "tools/assetgen/art/render/vec.h"

#include <vector>

namespace art {

struct Colour {
    double r = 0, g = 0, b = 0; // 0..1
};
inline Colour Mix(Colour a, Colour b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
inline Colour Rgb(int r, int g, int b) {
    return {r / 255.0, g / 255.0, b / 255.0};
}

// Surface colour: `base`, blending into `other` along a direction of the
// part's own unit frame (t from -1 to 1 over the part), between t0 and t1.
struct Material {
    Colour base;
    Colour other;
    Vec3 blendAxis{0, 0, 0}; // zero: no blend
    double t0 = 0, t1 = 1;
    double fur = 0.08;      // strength of the fur noise
    double gloss = 0.0;     // strength of the highlight (horn, hoof, eye, nose)
    double furScale = 18;   // noise cells per model unit
    bool blend = true;      // blends with the parts it meets (off for eyes, horn, hoof)
    double rim = 1.0;       // how much the back light catches its outline (hair: 1)
    double sheen = 0.0;     // a broad soft highlight where dark hair catches the sun
    Vec3 grain{1, 0, 0};    // the way the hair lies, in the frame the model was built in
    double glow = 0;        // extra light in the shadow (pale bone lit by the sky all round)
    bool keepWhole = false; // never cut by the clip plane (antlers, horns)
    // How far the normal is turned to the part's thinnest axis: a thin lens
    // then shades as a flat plate (an antler palm), not as a dome.
    double flat = 0;
    // Lit alike from both faces: a thin plate of bone seen from behind
    // keeps the colour it shows in front.
    bool twoSided = false;
};

struct Ellipsoid {
    Vec3 centre;
    Basis axes;
    Vec3 radii;
    Material material;
    // The frame the model was built in, moved along with the part: the fur's
    // grain is laid in it, so it runs on unbroken from one part to the next.
    Vec3 grainOrigin;
    Basis grainAxes;
};

// A small feature painted after the shading (an eye, a nostril, the inside
// of an ear) where it is not hidden: at sprite size these are one or two
// pixels that a smooth shape would average away, so the renderer sets them
// the way a pixel artist would. `radius` is in model units; the mark is at
// least `minPixels` across.
struct Mark {
    Vec3 at;
    double radius = 0.02;
    Colour colour;
    double minPixels = 1;
    // How far behind the nearest surface the mark may lie and still show.
    double sink = 0.04;
    // A light dot on the mark's upper left (the catch light of an eye),
    // drawn when the mark is at least this many pixels across (0: never).
    double catchLightFrom = 0;
    // Pixels added round the mark's radius (a ring drawn under another mark).
    double grow = 0;
    // A line mark (a mouth) runs from `at` to `to`.
    bool line = false;
    Vec3 to;
};

class Model {
public:
    void add(const Ellipsoid& part) { parts_.push_back(part); }
    // An ellipsoid from a to b (a limb or tine) of the given radius, slightly
    // longer than the segment so that consecutive segments overlap at joints.
    void addSegment(Vec3 a, Vec3 b, double radius, const Material& m, double flatten = 1.0,
                    Vec3 up = {0, 1, 0}, double overlap = 0.6);
    // A tapered limb from a to b: `steps` overlapping ellipsoids whose radius
    // goes from ra to rb.
    void addTapered(Vec3 a, Vec3 b, double ra, double rb, const Material& m, int steps = 3,
                    double flatten = 1.0);
    void addBall(Vec3 centre, Vec3 radii, const Basis& axes, const Material& m);
    void addMark(const Mark& mark) { marks_.push_back(mark); }

    // Every part moved by `rotation` about the origin, then by `offset`.
    void transform(const Basis& rotation, Vec3 offset = {});
    void append(const Model& other);

    const std::vector<Ellipsoid>& parts() const { return parts_; }
    std::vector<Ellipsoid>& parts() { return parts_; }
    const std::vector<Mark>& marks() const { return marks_; }

private:
    std::vector<Ellipsoid> parts_;
    std::vector<Mark> marks_;
};

} // namespace art
