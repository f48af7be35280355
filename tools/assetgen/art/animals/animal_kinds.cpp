/*
 * Looks up the body plan, sprite file and name of a species, and builds tapered beams on an
 * animal's head from short segments. The lookups are separate switches, so a new species needs a
 * case in each; a value outside them gets the elk's plan or an empty string.
 */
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

// The points are in head coordinates. Fewer than two add nothing; otherwise they must not all
// coincide and r0 must be above zero, since both lengths are divided by.
void AddBeam(Model& m, const HeadFrame& head, const std::vector<Vec3>& points, double r0, double r1,
             const Material& mat, double flatten) {
    if (points.size() < 2)
        return;
    double total = 0;
    for (std::size_t i = 1; i < points.size(); ++i)
        total += Length(points[i] - points[i - 1]);
    double run = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        double len = Length(points[i] - points[i - 1]);
        // Middle of this stretch as a fraction of the whole beam: stretches of 1 and 3 give 0.125
        // and 0.625.
        double t = (run + len / 2) / total;
        run += len;
        Vec3 a = head.at(points[i - 1]), b = head.at(points[i]);
        // Short pieces so that a curve stays smooth.
        int pieces = std::max(1, int(len / (r0 * 2.5)));
        for (int k = 0; k < pieces; ++k) {
            double u0 = double(k) / pieces, u1 = double(k + 1) / pieces;
            // The same fraction for the piece's own middle. With that second stretch cut in two,
            // the pieces lie at 0.4375 and 0.8125, and the radius follows.
            double tt = t + ((u0 + u1) / 2 - 0.5) * len / total;
            Material piece = mat;
            if (Length(mat.blendAxis) > 0) {
                // The colour runs along the whole beam, not each piece.
                double w = std::clamp((tt - mat.t0) / std::max(1e-6, mat.t1 - mat.t0), 0.0, 1.0);
                piece.base = Mix(mat.base, mat.other, w * w * (3 - 2 * w));
                // Cleared because the piece now carries its one, already mixed colour.
                piece.blendAxis = {};
            }
            m.addSegment(Lerp(a, b, u0), Lerp(a, b, u1), r0 + (r1 - r0) * tt, piece, flatten,
                         {0, 1, 0}, 1.0);
        }
    }
}

} // namespace art
