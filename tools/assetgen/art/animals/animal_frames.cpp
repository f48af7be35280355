#include "tools/assetgen/art/animals/animal_frames.h"

#include "tools/assetgen/art/animals/vital_zones.h"
#include "tools/assetgen/art/render/model_renderer.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

struct RawFrame {
    Rendering r;
    PixelBox box;
    double vx = 0, vy = 0; // vital point in rendering pixels
};

RawFrame RenderRaw(const BodyPlan& plan, const AnimalSetSpec& spec, int frame, double scale) {
    double t = spec.action == Action::Die ? double(frame) / std::max(1, spec.frames - 1)
                                          : double(frame) / spec.frames;
    Pose pose = PoseAt(GaitFor(plan), spec.action, t);
    pose.neck += spec.neckLift * plan.gait.awayLift;
    Model m = BuildAnimal(plan, pose);
    double elevation = spec.elevation;
    if (spec.endElevation >= 0)
        elevation += (spec.endElevation - spec.elevation) * t * t;
    Basis view = RotateY(-spec.heading).then(RotateX(elevation));
    m.transform(view);
    RenderSettings settings;
    settings.pixelsPerUnit = scale;
    // At sprite size the fur's streaks average out within a pixel: they are
    // drawn stronger so that the coat reads as hair, not a smooth skin.
    settings.furGain = 1.6;
    RawFrame raw;
    raw.r = RenderModel(m, settings);
    raw.box = OpaqueBounds(raw.r.image);
    Vec3 v = view.apply(PosedTrunkPoint(pose, plan.vital));
    raw.vx = raw.r.pixelX(v);
    raw.vy = raw.r.pixelY(v);
    return raw;
}

// How much smaller than `scale` the set must be drawn so that nothing sticks
// out of the frame's top or left edge, which the zone fixes.
double FitFactor(const std::vector<RawFrame>& raws, const Zone& zone) {
    double k = 1;
    for (const RawFrame& f : raws) {
        double above = f.vy - f.box.top, before = f.vx - f.box.left;
        if (above > 0)
            k = std::min(k, (zone.centreY() - 1) / above);
        if (before > 0)
            k = std::min(k, (zone.centreX() - 1) / before);
    }
    return k;
}

// The shadow the animal casts on the ground: a flat dithered oval along the
// bottom rows, under the body and a little beyond the feet, so that the
// animal stands on the ground instead of hovering over it. It fills only
// pixels the animal leaves clear.
std::vector<bool> GroundShadow(const Image& frame) {
    const int w = frame.width(), h = frame.height();
    std::vector<bool> shadow(std::size_t(w) * h, false);
    // Where the animal is in the lowest fifth of its height: its legs, or
    // its body lying on the ground.
    PixelBox box = OpaqueBounds(frame);
    if (box.empty())
        return shadow;
    const int band = std::max(3, (box.bottom - box.top) / 5);
    int lo = w, hi = -1;
    for (int y = box.bottom - band; y < box.bottom; ++y)
        for (int x = 0; x < w; ++x)
            if (frame.opaque(x, y)) {
                lo = std::min(lo, x);
                hi = std::max(hi, x);
            }
    if (hi < lo)
        return shadow;
    const double centre = (lo + hi + 1) / 2.0;
    const double half = (hi + 1 - lo) / 2.0 + std::max(3.0, (hi + 1 - lo) * 0.12);
    const int rows = std::clamp((box.bottom - box.top) / 9, 3, 6);
    for (int r = 0; r < rows; ++r) {
        int y = box.bottom - 1 - r;
        // The oval narrows towards its far edge, higher in the picture.
        double across = half * std::sqrt(1 - std::pow((r + 0.5) / (rows + 0.5), 2));
        for (int x = int(std::floor(centre - across)); x < int(std::ceil(centre + across)); ++x)
            // Every other pixel, so that grass or snow shows through it.
            if (x > 0 && x < w - 1 && y >= 0 && !frame.opaque(x, y) && (x + y) % 2 == 0)
                shadow[std::size_t(y) * w + x] = true;
    }
    return shadow;
}

AnimalSet Frame(const AnimalSetSpec& spec, const std::vector<RawFrame>& raws,
                const std::optional<Zone>& zone) {
    AnimalSet out;
    out.set = spec.set;
    out.name = spec.name;
    int n = int(raws.size());

    // Left edge of each frame in its rendering: the vital point on the zone,
    // or (no zone) the body's middle at the frame's middle, decided below.
    std::vector<int> left(n), bottom(n);
    int height = 0;
    if (zone) {
        double sumBelow = 0;
        for (const RawFrame& f : raws)
            sumBelow += f.box.bottom - f.vy;
        height = int(std::lround(zone->centreY() + sumBelow / n));
        for (int i = 0; i < n; ++i)
            left[i] = int(std::lround(raws[i].vx - zone->centreX()));
    } else {
        double vx0 = raws.back().vx;
        int minRel = 1 << 20;
        for (int i = 0; i < n; ++i) {
            height = std::max(height, raws[i].box.bottom - raws[i].box.top);
            minRel = std::min(minRel, int(std::floor(raws[i].box.left - raws[i].vx + vx0)));
        }
        // One clear column and row round the animal.
        for (int i = 0; i < n; ++i)
            left[i] = int(std::lround(raws[i].vx - vx0)) + minRel - 1;
    }
    for (int i = 0; i < n; ++i) {
        bottom[i] = raws[i].box.bottom;
        // With a zone the height is fixed by it (the scale makes the animal
        // fit); without one the frame takes the tallest picture.
        if (!zone)
            height = std::max(height, bottom[i] - raws[i].box.top + 2);
    }
    // A zone reaching below the animal's feet (the standing zone on a bedded
    // animal) still needs room in the frame: the frame grows and the heart
    // sits a little higher in its zone.
    if (zone)
        height = std::max(height, zone->bottom + 1);

    // Width: everything must fit with a clear column on the right, the zone
    // must fit, and the frame's middle should lie in the middle of the legs
    // (over all frames, so that the animal does not shift as it steps).
    int width = 1;
    int legLo = 1 << 20, legHi = -(1 << 20);
    for (int i = 0; i < n; ++i) {
        const RawFrame& f = raws[i];
        width = std::max(width, f.box.right - left[i] + 1);
        int band = std::max(3, (f.box.bottom - f.box.top) / 8);
        for (int y = f.box.bottom - band; y < f.box.bottom; ++y)
            for (int x = f.box.left; x < f.box.right; ++x)
                if (f.r.image.opaque(x, y)) {
                    legLo = std::min(legLo, x - left[i]);
                    legHi = std::max(legHi, x - left[i]);
                }
    }
    int centred = legLo + legHi + 1;
    if (zone)
        width = std::max(width, zone->right + 1);
    width = std::max(width, centred);

    for (int i = 0; i < n; ++i) {
        int top = bottom[i] - height;
        out.frames.push_back(raws[i].r.image.crop(left[i], top, width, height));
        out.shadows.push_back(GroundShadow(out.frames.back()));
    }
    return out;
}

} // namespace

const std::vector<AnimalSetSpec>& AnimalSets() {
    static const std::vector<AnimalSetSpec> sets = {
        {0, Action::Die, 0.25, 8, "dying", 0.3, 0, 0.24},
        {1, Action::RestAlert, 0.35, 12, "resting, head up", 0.2},
        // Running away, the feet spread far in depth: a flatter look keeps
        // the animal from bobbing in its frame as they land.
        {2, Action::Run, -kPi / 2, 6, "running away", 0.03, 0.25},
        {3, Action::Run, 0, 6, "running sideways"},
        {4, Action::RestAsleep, 0.35, 12, "resting, head down", 0.2},
        {5, Action::Stand, 0, 12, "standing sideways"},
        {6, Action::Walk, 0, 8, "walking sideways"},
        {7, Action::Walk, -kPi / 2, 8, "walking away", 0.07, 0.35},
        // Turned three-quarters, the feet lie at very different depths: a
        // flatter look keeps them all on the ground line.
        {8, Action::Walk, -kPi / 4, 8, "three-quarter rear", 0.035, 0.2},
        {9, Action::Walk, kPi / 2, 8, "walking towards", 0.07, 0.2},
        {10, Action::Walk, kPi / 4, 8, "three-quarter front", 0.035},
    };
    return sets;
}

const AnimalSet* AnimalFrames::find(int set) const {
    for (const AnimalSet& s : sets)
        if (s.set == set)
            return &s;
    return nullptr;
}

AnimalFrames RenderAnimal(Species species) {
    BodyPlan plan = PlanOf(species);
    AnimalFrames out;
    out.species = species;
    // First pass at the preferred scale: find how far each set must shrink
    // to fit its frame, then draw the whole species at the smallest scale so
    // that every view shows the same-sized animal.
    double factor = 1;
    for (const AnimalSetSpec& spec : AnimalSets()) {
        auto zone = ZoneOfSet(species, spec.set);
        if (!zone)
            continue;
        std::vector<RawFrame> raws;
        for (int f = 0; f < spec.frames; ++f)
            raws.push_back(RenderRaw(plan, spec, f, plan.pixelsPerMetre));
        factor = std::min(factor, FitFactor(raws, *zone));
    }
    out.pixelsPerMetre = plan.pixelsPerMetre * factor * 0.97;
    for (const AnimalSetSpec& spec : AnimalSets()) {
        std::vector<RawFrame> raws;
        for (int f = 0; f < spec.frames; ++f)
            raws.push_back(RenderRaw(plan, spec, f, out.pixelsPerMetre));
        out.sets.push_back(Frame(spec, raws, ZoneOfSet(species, spec.set)));
    }
    return out;
}

Image RenderPortrait(Species species, double pixelsPerMetre, double heading) {
    BodyPlan plan = PlanOf(species);
    AnimalSetSpec spec{5, Action::Stand, heading, 1, "portrait"};
    RawFrame raw = RenderRaw(plan, spec, 0, pixelsPerMetre);
    return raw.r.image.crop(raw.box.left, raw.box.top, raw.box.right - raw.box.left,
                            raw.box.bottom - raw.box.top);
}

} // namespace art
