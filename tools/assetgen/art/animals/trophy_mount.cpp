#include "tools/assetgen/art/animals/trophy_mount.h"

#include "tools/assetgen/art/render/core_image.h"
#include "tools/assetgen/art/render/model_renderer.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

// Where the mount is cut from the body (body-frame x: parts behind it are
// left out) and how it is turned to the room.
struct MountCut {
    double behind;  // parts whose centre lies behind this x are dropped
    double below;   // ... or whose centre lies below this height (the legs)
    double heading; // turned towards the viewer
    double neck, head;
};

MountCut CutOf(Species s) {
    switch (s) {
    case Species::Bear:
        return {0.4, 0.3, 1.0, 0.7, -0.1};
    case Species::Ram:
        return {0.38, 0.6, 0.9, 1.0, 0.55};
    case Species::Elk:
        return {0.55, 1.0, 0.85, 0.95, 0.55};
    case Species::Moose:
        return {0.62, 1.2, 0.85, 0.55, 0.15};
    }
    return {0.3, 1.0, 0.6, 0.8, 0.5};
}

Model MountModel(Species s) {
    BodyPlan plan = PlanOf(s);
    MountCut cut = CutOf(s);
    Pose pose;
    pose.neck = cut.neck;
    pose.head = cut.head;
    Model whole = BuildAnimal(plan, pose);
    Model mount;
    for (const Ellipsoid& e : whole.parts())
        if (e.centre.x >= cut.behind && e.centre.y >= cut.below)
            mount.add(e);
    mount.transform(RotateY(-cut.heading).then(RotateX(0.1)));
    return mount;
}

} // namespace

assetgen::RgbaImage RenderMount(Species s, int maxWidth, int maxHeight) {
    Model m = MountModel(s);
    // Render once to measure, then at the scale that fills the bounds.
    RenderSettings settings;
    settings.pixelsPerUnit = 100;
    Rendering probe = RenderModel(m, settings);
    PixelBox box = OpaqueBounds(probe.image);
    double k = std::min((maxWidth - 2) / double(std::max(1, box.right - box.left)),
                        (maxHeight - 2) / double(std::max(1, box.bottom - box.top)));
    settings.pixelsPerUnit = 100 * k;
    Rendering r = RenderModel(m, settings);
    box = OpaqueBounds(r.image);
    return ToCore(r.image.crop(box.left - 1, box.top - 1, box.right - box.left + 2,
                               box.bottom - box.top + 2));
}

} // namespace art
