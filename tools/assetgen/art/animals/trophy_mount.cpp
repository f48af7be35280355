#include "tools/assetgen/art/animals/trophy_mount.h"

#include "tools/assetgen/art/render/core_image.h"
#include "tools/assetgen/art/render/model_renderer.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

// How much finer the hair is drawn on a mount than on an animal in the field.
constexpr double kHairFineness = 3.5;
constexpr double kBoneFill = 0.4;
constexpr double kBoneShade = 0.8;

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
        return {0.6, 0.95, 0.85, -0.3, 0.45, 0.0, 0.5};
    case Species::Ram:
        return {0.45, 0.3, 1.0, 0.45, 0.15, 0.0, 0.5};
    case Species::Elk:
        return {0.75, 0.7, 0.85, 0.2, -0.3, 0.0, 0.6};
    case Species::Moose:
        return {0.45, 0.75, 0.75, 0.3, 0.3, 0.0, 0.6};
    }
    return {0.3, 0.3, 1.0, 0.5, 0.5, 0.0, 0.0};
}

struct MountModel {
    Model model;
    RenderSettings settings;
};

MountModel Build(Species s) {
    BodyPlan plan = PlanOf(s);
    // A taxidermist sets the ears out to the sides, where they show past
    // the antlers' bases from the room.
    if (s == Species::Elk) {
        plan.earAt.x -= 0.05;
        plan.earSpread = 1.25;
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
    // Seen this large, the coat's noise is laid finer and stronger, so that
    // it reads as hair rather than as blotches on a smooth hide.
    for (Ellipsoid& e : out.model.parts()) {
        Material& m = e.material;
        // Under the room's even lamplight, bone needs little of the sky's
        // fill to keep its colour; more would bleach it.
        m.glow *= kBoneFill;
        if (m.keepWhole) {
            // Antler and horn a shade darker indoors, so that only the
            // polished tips stand out pale.
            m.base = Mix(Rgb(0, 0, 0), m.base, kBoneShade);
            m.other = Mix(Rgb(0, 0, 0), m.other, kBoneShade);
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
    PixelBox box = OpaqueBounds(r.image);
    return ToCore(r.image.crop(box.left - 1, box.top - 1, box.right - box.left + 2,
                               box.bottom - box.top + 2));
}

assetgen::RgbaImage RenderMount(Species s, int maxWidth, int maxHeight) {
    return RenderMountAt(s, MountFitScale(s, maxWidth, maxHeight));
}

} // namespace art
