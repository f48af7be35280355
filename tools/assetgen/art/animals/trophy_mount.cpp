#include "tools/assetgen/art/animals/trophy_mount.h"

#include "tools/assetgen/art/render/core_image.h"
#include "tools/assetgen/art/render/model_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace art {

namespace {

// How much finer the hair is drawn on a mount than on an animal in the field.
constexpr double kHairFineness = 3.5;
constexpr double kBoneFill = 0.4;
constexpr double kBoneShade = 0.8;
const Colour kBoneWarm = Rgb(70, 42, 16);
// The painted look: how many bands of shade, how far the dither reaches
// over their borders (in bands), how flat each band is laid, and how much
// darker the outline is than the colour it edges.
constexpr double kShadeBands = 7;
constexpr double kDitherWidth = 0.8;
constexpr double kBandStrength = 0.75;
constexpr double kOutlineShade = 0.45;
// Painted hair: strokes this many pixels long, lighter or darker than the
// coat by up to this share of its value.
constexpr double kStrokeLength = 9;
constexpr double kStrokeContrast = 0.28;
// A horn's growth rings: how far apart (metres) and how much darker.
constexpr double kRingSpacing = 0.03;
constexpr double kRingDepth = 0.35;

// How a taxidermist sets the species up: where the wall cuts the body
// (body-frame x; everything behind it is in the wall), how the head is
// carried and turned, and how the mount is turned to the room.
struct MountPose {
    double wall;     // body-frame x of the wall plane
    double turn;     // the body turned from facing the room, to the viewer's left
    double neck;     // neck angle above horizontal
    double head;     // head angle below the neck line
    double headTurn; // head turned towards the room's right
    double tilt;     // head tilted about its own length
    // How much further forward the cut lies for each metre below the neck's
    // root: the brisket is tucked in under the shoulders on the shield.
    double slope;
};

MountPose PoseOf(Species s) {
    switch (s) {
    case Species::Bear:
        return {0.52, 0.95, 0.85, -0.3, 0.45, 0.0, 0.5};
    case Species::Ram:
        return {0.45, 0.3, 1.0, 0.45, 0.15, 0.0, 0.5};
    case Species::Elk:
        return {0.75, 0.55, 0.85, 0.5, -0.1, 0.0, 0.6};
    case Species::Moose:
        return {0.6, 0.75, 0.75, 0.3, 0.3, 0.0, 0.6};
    }
    return {0.3, 0.3, 1.0, 0.5, 0.5, 0.0, 0.0};
}

struct MountModel {
    Model model;
    RenderSettings settings;
    // The centres of each horn's parts from base to tip (the ram's), in the
    // view's frame.
    std::vector<std::vector<Vec3>> horns;
};

// A taxidermist's rack on the wall reads heavier than the same antlers on a
// running animal: each antler drawn smaller about its base by `size`, its
// beam and tines thicker by `weight`.
void SetRack(Model& model, double size, double weight) {
    for (double side : {-1.0, 1.0}) {
        const Ellipsoid* base = nullptr;
        for (const Ellipsoid& e : model.parts())
            if (e.material.keepWhole && e.centre.z * side > 0 &&
                (!base || e.centre.y < base->centre.y))
                base = &e;
        if (!base)
            continue;
        const Vec3 root = base->centre;
        for (Ellipsoid& e : model.parts()) {
            if (!e.material.keepWhole || e.centre.z * side <= 0)
                continue;
            e.centre = root + (e.centre - root) * size;
            Vec3 r = e.radii * size;
            double longest = std::max({r.x, r.y, r.z});
            auto thicken = [&](double v) { return v < longest ? v * weight : v; };
            e.radii = {thicken(r.x), thicken(r.y), thicken(r.z)};
        }
    }
}

MountModel Build(Species s) {
    BodyPlan plan = PlanOf(s);
    // A taxidermist sets the ears out to the sides, where they show past
    // the antlers' bases from the room.
    if (s == Species::Elk) {
        plan.earAt.x -= 0.05;
        plan.earAt.z += 0.02;
        plan.earSpread = 1.35;
        plan.earSize = plan.earSize * 1.15;
        // A mounted elk's nose is set a little shorter than in the field,
        // so that it does not draw out into a bill seen turned.
        plan.muzzle.centre.x -= 0.03;
        plan.muzzle.radii.x *= 0.9;
        plan.nostrilAt.x -= 0.05;
        plan.mouthTo.x -= 0.05;
        plan.noseScale = 0.9;
        // The bull's dark shaggy mane, longer than in summer, under a
        // lighter face.
        plan.neckCoat.base = Mix(plan.neckCoat.base, plan.maneCoat.base, 0.5);
        plan.mane *= 1.3;
        plan.skull.material.base = Mix(plan.skull.material.base, Rgb(150, 112, 74), 0.25);
    }
    // The eyes a little larger, so that they catch the lamps' light.
    plan.eyeSize *= s == Species::Bear ? 1.0 : s == Species::Ram ? 1.1 : 1.3;
    // Seen this close the nostrils are soft dark hollows, not black holes.
    if (s == Species::Ram) {
        plan.nostril = Rgb(86, 70, 58);
        // A narrow sheep's face: the muzzle longer and slimmer, its pale
        // end greyed towards the coat, the ears laid back.
        plan.muzzle.centre.x += 0.02;
        plan.muzzle.radii.x *= 1.18;
        plan.muzzle.radii.z *= 0.85;
        plan.muzzle.material.other =
            Mix(plan.muzzle.material.other, plan.skull.material.base, 0.35);
        plan.nostrilAt.x += 0.04;
        plan.mouthTo.x += 0.04;
        plan.earSpread = 0.35;
    }
    MountPose mp = PoseOf(s);
    Pose pose;
    pose.neck = mp.neck;
    pose.head = mp.head;
    pose.headTurn = mp.headTurn;
    pose.ears = 0.2;
    pose.withLegs = false;
    MountModel out;
    out.model = BuildAnimal(plan, pose);
    if (s == Species::Elk)
        SetRack(out.model, 0.85, 1.4);
    // Seen this large, the coat's noise is laid finer and stronger, so that
    // it reads as hair rather than as blotches on a smooth hide.
    for (Ellipsoid& e : out.model.parts()) {
        Material& m = e.material;
        // Under the room's even lamplight, bone needs little of the sky's
        // fill to keep its colour; more would bleach it.
        m.glow *= kBoneFill;
        if (m.keepWhole) {
            // Antler and horn a shade darker and warmer indoors, so that
            // only the polished tips stand out pale.
            // The elk's pale rack takes more of the warm brown than the
            // others' bone.
            const double shade = s == Species::Elk ? kBoneShade - 0.12 : kBoneShade;
            m.base = Mix(kBoneWarm, m.base, shade);
            m.other = Mix(kBoneWarm, m.other, shade);
        }
        if (m.fur <= 0.03 || m.keepWhole)
            continue;
        m.furScale *= kHairFineness;
        m.fur = std::min(0.5, m.fur * 1.6);
    }
    // Facing the room, turned a little, seen from a little below (mounts
    // hang above the eye).
    Basis view = RotateY(-(kPi / 2 - mp.turn)).then(RotateX(-0.06));
    out.model.transform(view);
    if (s == Species::Ram)
        for (double side : {-1.0, 1.0}) {
            std::vector<Vec3> chain;
            for (const Ellipsoid& e : out.model.parts())
                if (e.material.keepWhole && view.applyInverse(e.centre).z * side > 0)
                    chain.push_back(e.centre);
            out.horns.push_back(chain);
        }
    out.settings.clip = true;
    out.settings.clipNormal = view.apply(Normalize({1, mp.slope, 0}));
    out.settings.clipOffset =
        Dot(view.apply({mp.wall, plan.neckBase.y, 0}), out.settings.clipNormal);
    // Large pictures: the crease shading reaches further, the fur is finer.
    out.settings.occlusionRadius = 6;
    out.settings.depthCue = 0.12;
    out.settings.furGain = 1.7;
    // The room's lamps light the mounts more evenly than the sun does.
    out.settings.ambient = 0.44;
    out.settings.rim = 0.6;
    return out;
}

// What each pixel of the mount shows: the model drawn again flat, hair
// red, bone and horn green, the rest (eyes, nose, hooves) black.
enum class Stuff : std::uint8_t { None, Hair, Bone };

std::vector<Stuff> StuffMask(const MountModel& m) {
    Model mask = m.model;
    for (Ellipsoid& e : mask.parts()) {
        bool bone = e.material.keepWhole;
        bool hair = !bone && e.material.fur > 0.03 && e.material.gloss < 0.1;
        Material flat;
        flat.base = flat.other = hair ? Rgb(255, 0, 0) : bone ? Rgb(0, 255, 0) : Rgb(0, 0, 0);
        flat.fur = 0;
        flat.rim = 0;
        flat.blend = false;
        flat.keepWhole = bone;
        e.material = flat;
    }
    RenderSettings s = m.settings;
    s.supersample = 1;
    s.ambient = 1;
    s.rim = 0;
    s.occlusion = 0;
    s.shadow = 0;
    s.depthCue = 0;
    Rendering r = RenderModel(mask, s);
    std::vector<Stuff> out;
    out.reserve(r.image.pixels().size());
    for (const Rgba& p : r.image.pixels())
        out.push_back(p.a < 128                ? Stuff::None
                      : p.r >= 90 && p.r > p.g ? Stuff::Hair
                      : p.g >= 90              ? Stuff::Bone
                                               : Stuff::None);
    return out;
}

// Growth rings across a ram's horns: each horn is the chain of its parts
// in the order they were built; a horn pixel takes its place along the
// nearest chain, and a darker ridge is drawn every so far along it.
void RingHorns(Image& image, const std::vector<Stuff>& stuff, const Rendering& r,
               const std::vector<std::vector<Vec3>>& horns) {
    const double spacing = kRingSpacing * r.scale;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (stuff[std::size_t(y) * image.width() + x] != Stuff::Bone)
                continue;
            double best = 1e30, along = 0;
            for (const auto& chain : horns) {
                double run = 0;
                for (std::size_t i = 0; i + 1 < chain.size(); ++i) {
                    double ax = r.pixelX(chain[i]), ay = r.pixelY(chain[i]);
                    double bx = r.pixelX(chain[i + 1]), by = r.pixelY(chain[i + 1]);
                    double dx = bx - ax, dy = by - ay, len2 = dx * dx + dy * dy;
                    double t = len2 > 0
                                   ? std::clamp(((x + 0.5 - ax) * dx + (y + 0.5 - ay) * dy) / len2,
                                                0.0, 1.0)
                                   : 0;
                    double px = ax + dx * t - x - 0.5, py = ay + dy * t - y - 0.5;
                    double d = px * px + py * py;
                    if (d < best) {
                        best = d;
                        along = run + t * std::sqrt(len2);
                    }
                    run += std::sqrt(len2);
                }
            }
            double f = along / spacing;
            double ridge = std::pow(std::fabs(std::cos(f * kPi)), 12);
            double k = 1 - kRingDepth * ridge;
            Rgba& p = image.at(x, y);
            auto scale = [k](std::uint8_t c) {
                return std::uint8_t(std::clamp(c * k + 0.5, 0.0, 255.0));
            };
            p = {scale(p.r), scale(p.g), scale(p.b), p.a};
        }
}

unsigned Scramble(int a, int b) {
    unsigned h = unsigned(a) * 73856093u ^ unsigned(b) * 19349663u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    return h ^ (h >> 15);
}

// Strokes of lighter and darker hair laid down and back over the coat,
// one pixel wide, each a few pixels long, so that the coat reads as hair
// put in by hand rather than as a smooth hide.
void PaintHair(Image& image, const std::vector<Stuff>& stuff) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (stuff[std::size_t(y) * image.width() + x] != Stuff::Hair)
                continue;
            // The lay of the hair: down the neck and back from the nose,
            // swirling a little from place to place.
            double angle = 2.0 + 0.9 * (ValueNoise({x / 40.0, y / 40.0, 3.5}) - 0.5);
            double ax = std::cos(angle), ay = std::sin(angle);
            double along = x * ax + y * ay, across = x * ay - y * ax;
            int lane = int(std::floor(across / 1.4));
            unsigned h = Scramble(lane, 17);
            double shifted = along + (h % 97) / 97.0 * kStrokeLength;
            int piece = int(std::floor(shifted / kStrokeLength));
            unsigned t = Scramble(lane, piece);
            // Most strokes a touch darker (the shadow between locks), some
            // lighter (the tips catching the lamps), tapering at the ends.
            double tone = (t % 7) < 4 ? -1.0 : ((t % 7) < 6 ? 0.6 : 0.0);
            double f = shifted / kStrokeLength - piece;
            double taper = std::sin(f * kPi);
            double k = 1 + kStrokeContrast * tone * taper;
            Rgba& p = image.at(x, y);
            auto scale = [k](std::uint8_t c) {
                return std::uint8_t(std::clamp(c * k + 0.5, 0.0, 255.0));
            };
            p = {scale(p.r), scale(p.g), scale(p.b), p.a};
        }
}

// Luminance of a pixel, 0..1.
double Luma(const Rgba& p) {
    return (0.3 * p.r + 0.59 * p.g + 0.11 * p.b) / 255.0;
}

// The smooth render redrawn the way a painter of the room's other pictures
// would: its light laid in a few flat bands with dithered borders, and a
// dark line round the outline in a deeper shade of the colour it edges.
void Illustrate(Image& image) {
    // The bands span the picture's own range of values (in a gamma-like
    // space, so that a black bear still gets its steps of shade).
    std::vector<double> values;
    for (const Rgba& p : image.pixels())
        if (p.a >= 128)
            values.push_back(std::sqrt(Luma(p)));
    if (values.size() < 16)
        return;
    std::sort(values.begin(), values.end());
    const double lo = values[values.size() / 50], hi = values[values.size() * 49 / 50];
    const double step = std::max(0.02, (hi - lo) / kShadeBands);
    static const int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    Image out = image;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const Rgba& p = image.at(x, y);
            if (p.a < 128)
                continue;
            double v = std::sqrt(Luma(p));
            // Ordered dither over a band's border, then the flat band.
            double threshold = (kBayer[y & 3][x & 3] + 0.5) / 16 - 0.5;
            double band = std::floor((v - lo) / step + 0.5 + threshold * kDitherWidth);
            double flat = lo + band * step;
            double target = v + (flat - v) * kBandStrength;
            double k = v > 1e-3 ? (target * target) / (v * v) : 1;
            // A line two pixels wide round the outline: dark at the edge,
            // half as dark inside it.
            auto edgeWithin = [&](int r) {
                for (int j = -r; j <= r; ++j)
                    for (int i = -r; i <= r; ++i)
                        if (std::abs(i) + std::abs(j) <= r && !image.opaque(x + i, y + j))
                            return true;
                return false;
            };
            if (edgeWithin(1))
                k *= kOutlineShade;
            else if (edgeWithin(2))
                k *= (1 + kOutlineShade) / 2;
            auto scale = [k](std::uint8_t c) {
                return std::uint8_t(std::clamp(c * k + 0.5, 0.0, 255.0));
            };
            out.at(x, y) = {scale(p.r), scale(p.g), scale(p.b), p.a};
        }
    image = out;
}

} // namespace

double MountFitScale(Species s, int maxWidth, int maxHeight) {
    // Render small to measure, then scale to fill the bounds.
    MountModel m = Build(s);
    m.settings.pixelsPerUnit = 60;
    m.settings.supersample = 2;
    Rendering probe = RenderModel(m.model, m.settings);
    PixelBox box = OpaqueBounds(probe.image);
    double k = std::min((maxWidth - 2) / double(std::max(1, box.right - box.left)),
                        (maxHeight - 2) / double(std::max(1, box.bottom - box.top)));
    return 60 * k * 0.98;
}

assetgen::RgbaImage RenderMountAt(Species s, double pixelsPerMetre) {
    MountModel m = Build(s);
    m.settings.pixelsPerUnit = pixelsPerMetre;
    m.settings.supersample = 3;
    Rendering r = RenderModel(m.model, m.settings);
    std::vector<Stuff> stuff = StuffMask(m);
    PaintHair(r.image, stuff);
    if (!m.horns.empty())
        RingHorns(r.image, stuff, r, m.horns);
    Illustrate(r.image);
    PixelBox box = OpaqueBounds(r.image);
    return ToCore(r.image.crop(box.left - 1, box.top - 1, box.right - box.left + 2,
                               box.bottom - box.top + 2));
}

assetgen::RgbaImage RenderMount(Species s, int maxWidth, int maxHeight) {
    return RenderMountAt(s, MountFitScale(s, maxWidth, maxHeight));
}

} // namespace art
