#include "tools/assetgen/art/scenery/target_profile.h"

#include "tools/assetgen/art/animals/animal_kinds.h"
#include "tools/assetgen/art/animals/body_plan.h"
#include "tools/assetgen/art/animals/motion.h"
#include "tools/assetgen/art/render/model_renderer.h"
#include "tools/assetgen/art/scenery/elk_silhouette.h"

namespace art {

TargetProfile RenderTargetProfile(TargetAnimal animal, double pixelsPerMetre) {
    // The drawing is about as many units long as a bull is centimetres.
    if (animal == TargetAnimal::Elk)
        return DrawElkSilhouette(pixelsPerMetre / 100);
    BodyPlan plan = PlanOf(Species::Bear);
    Pose pose = PoseAt(plan.gait, Action::Stand, 0);
    Model m = BuildAnimal(plan, pose);
    // Turned a little towards the viewer, as a target's animal is printed,
    // so that all four legs stand apart and both sides of a rack show.
    Basis view = RotateY(-0.3);
    m.transform(view);
    RenderSettings settings;
    settings.pixelsPerUnit = pixelsPerMetre;
    Rendering r = RenderModel(m, settings);
    PixelBox box = OpaqueBounds(r.image);
    Vec3 v = view.apply(PosedTrunkPoint(pose, plan.vital));
    TargetProfile out;
    out.image = assetgen::RgbaImage(box.right - box.left, box.bottom - box.top);
    for (int y = 0; y < out.image.height; ++y)
        for (int x = 0; x < out.image.width; ++x) {
            const Rgba& p = r.image.at(box.left + x, box.top + y);
            out.image.at(x, y) = {p.r, p.g, p.b, p.a};
        }
    out.vitalX = r.pixelX(v) - box.left;
    out.vitalY = r.pixelY(v) - box.top;
    return out;
}

} // namespace art
