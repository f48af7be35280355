#include "tools/assetgen/art/animals/animal_kinds.h"

#include <algorithm>

namespace art {

BodyPlan PlanOf(Species s) {
    switch (s) {
    case Species::Bear:
        return BearPlan();
    case Species::Ram:
        return RamPlan();
    case Species::Elk:
        return ElkPlan();
    case Species::Moose:
        return MoosePlan();
    }
    return ElkPlan();
}

std::string SpriteFileOf(Species s) {
    switch (s) {
    case Species::Bear:
        return "bear.spf";
    case Species::Ram:
        return "sheep.spf";
    case Species::Elk:
        return "elk.spf";
    case Species::Moose:
        return "moose.spf";
    }
    return {};
}

const char* NameOf(Species s) {
    switch (s) {
    case Species::Bear:
        return "bear";
    case Species::Ram:
        return "ram";
    case Species::Elk:
        return "elk";
    case Species::Moose:
        return "moose";
    }
    return "";
}

namespace {

// A point on the smooth curve through `p` (Catmull-Rom), u from 0 at the
// first point to 1 at the last.
Vec3 CurveAt(const std::vector<Vec3>& p, double u) {
    double f = std::clamp(u, 0.0, 1.0) * double(p.size() - 1);
    std::size_t i = std::min(p.size() - 2, std::size_t(f));
    double t = f - double(i);
    Vec3 p1 = p[i], p2 = p[i + 1];
    Vec3 p0 = i > 0 ? p[i - 1] : p1 + (p1 - p2);
    Vec3 p3 = i + 2 < p.size() ? p[i + 2] : p2 + (p2 - p1);
    double t2 = t * t, t3 = t2 * t;
    return 0.5 * ((2 * p1) + (p2 - p0) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t2 +
                  (3 * p1 - p0 - 3 * p2 + p3) * t3);
}

} // namespace

void AddBeam(Model& m, const HeadFrame& head, const std::vector<Vec3>& points, double r0, double r1,
             const Material& mat, double flatten, double ridges) {
    if (points.size() < 2)
        return;
    double total = 0;
    for (std::size_t i = 1; i < points.size(); ++i)
        total += Length(points[i] - points[i - 1]);
    // Short, well overlapping pieces along the smooth curve, so that the
    // beam stays one round form through its bends.
    double step = std::min(r0, r1) * 1.6;
    if (ridges > 0)
        step = std::min(step, ridges / 2);
    int pieces = std::max(2, int(std::ceil(total / step)));
    pieces = std::min(pieces, 160);
    Vec3 prev = head.at(CurveAt(points, 0));
    for (int k = 0; k < pieces; ++k) {
        double tt = (k + 0.5) / pieces;
        Vec3 next = head.at(CurveAt(points, double(k + 1) / pieces));
        Material piece = mat;
        if (Length(mat.blendAxis) > 0) {
            // The colour runs along the whole beam, not each piece.
            double w = std::clamp((tt - mat.t0) / std::max(1e-6, mat.t1 - mat.t0), 0.0, 1.0);
            piece.base = Mix(mat.base, mat.other, w * w * (3 - 2 * w));
            piece.blendAxis = {};
        }
        if (ridges > 0 && int(std::floor(tt * total / ridges * 2)) % 2 == 1)
            piece.base = Mix(piece.base, Colour{}, 0.16);
        m.addSegment(prev, next, r0 + (r1 - r0) * tt, piece, flatten, {0, 1, 0}, 0.9);
        prev = next;
    }
}

void AddBeamEdge(Model& m, const HeadFrame& head, const std::vector<Vec3>& points, double r0,
                 double r1, Vec3 centre, Colour colour) {
    if (points.size() < 2)
        return;
    const int steps = 24;
    auto edgeAt = [&](double u) {
        Vec3 c = CurveAt(points, u);
        Vec3 in = centre - c;
        in.z = 0; // towards the curl's axis, in the plane it turns in
        double r = r0 + (r1 - r0) * u;
        return head.at(c + Normalize(in) * r);
    };
    for (int k = 0; k < steps; ++k) {
        Mark line;
        line.line = true;
        line.at = edgeAt(double(k) / steps);
        line.to = edgeAt(double(k + 1) / steps);
        line.radius = 0.004;
        line.minPixels = 1;
        line.colour = colour;
        // Seen from outside the curl the inner edge lies behind the horn.
        line.sink = (r0 + r1) * 0.5;
        m.addMark(line);
    }
}

} // namespace art
