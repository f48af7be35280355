/*
 * Builds a model as flat lists of ellipsoids and painted marks. A tapered limb becomes a run of
 * segments, each stored as one stretched ellipsoid. Transforming rewrites the stored coordinates,
 * so it moves what the model holds at that moment, not what is appended later.
 */
#include "tools/assetgen/art/render/model.h"

#include <algorithm>

namespace art {

void Model::addSegment(Vec3 a, Vec3 b, double radius, const Material& m, double flatten, Vec3 up,
                       double overlap) {
    Vec3 d = b - a;
    double half = Length(d) / 2;
    Ellipsoid e;
    e.centre = (a + b) * 0.5;
    e.axes = AlongAxis(d, up);
    // With a and b 2 apart, radius 0.5 and overlap 0.6, the long half-axis is 1.3, reaching 0.3
    // past each end.
    e.radii = {half + radius * overlap, radius, radius * flatten};
    e.material = m;
    parts_.push_back(e);
}

void Model::addTapered(Vec3 a, Vec3 b, double ra, double rb, const Material& m, int steps,
                       double flatten) {
    steps = std::max(1, steps);
    for (int i = 0; i < steps; ++i) {
        double t0 = double(i) / steps, t1 = double(i + 1) / steps;
        // Taken at the step's middle: 4 to 1 in three steps gives 3.5, 2.5, 1.5.
        double r = ra + (rb - ra) * (t0 + t1) / 2;
        addSegment(Lerp(a, b, t0), Lerp(a, b, t1), r, m, flatten);
    }
}

void Model::addBall(Vec3 centre, Vec3 radii, const Basis& axes, const Material& m) {
    Ellipsoid e;
    e.centre = centre;
    e.axes = axes;
    e.radii = radii;
    e.material = m;
    parts_.push_back(e);
}

void Model::transform(const Basis& rotation, Vec3 offset) {
    for (Ellipsoid& e : parts_) {
        e.centre = rotation.apply(e.centre) + offset;
        e.axes = e.axes.then(rotation);
        e.grainOrigin = rotation.apply(e.grainOrigin) + offset;
        e.grainAxes = e.grainAxes.then(rotation);
    }
    for (Mark& k : marks_) {
        k.at = rotation.apply(k.at) + offset;
        k.to = rotation.apply(k.to) + offset;
    }
}

void Model::append(const Model& other) {
    parts_.insert(parts_.end(), other.parts_.begin(), other.parts_.end());
    marks_.insert(marks_.end(), other.marks_.begin(), other.marks_.end());
}

} // namespace art
