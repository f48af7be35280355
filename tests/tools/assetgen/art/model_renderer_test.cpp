// The renderer's treatment of thin plates of bone (antler palms): one
// colour whichever face is turned to the sun, and flat shading across the
// plate instead of a dome's.
#include "tools/assetgen/art/render/model_renderer.h"

#include <cmath>
#include <gtest/gtest.h>

namespace art {
namespace {

// A thin lens facing the viewer, its middle pixel's brightness and the
// spread of brightness across its middle half.
struct Lit {
    double middle = 0, spread = 0;
};

Lit RenderPlate(const Material& m, Vec3 light) {
    Model model;
    model.addBall({0, 0, 0}, {0.5, 0.5, 0.03}, {}, m);
    RenderSettings s;
    s.pixelsPerUnit = 40;
    s.light = light;
    Rendering r = RenderModel(model, s);
    auto luma = [&](int x, int y) {
        Rgba c = r.image.at(x, y);
        return 0.3 * c.r + 0.55 * c.g + 0.15 * c.b;
    };
    int cx = int(r.originX), cy = int(r.originY);
    Lit out;
    out.middle = luma(cx, cy);
    double lo = 1e9, hi = -1e9;
    for (int dy = -8; dy <= 8; ++dy)
        for (int dx = -8; dx <= 8; ++dx) {
            lo = std::min(lo, luma(cx + dx, cy + dy));
            hi = std::max(hi, luma(cx + dx, cy + dy));
        }
    out.spread = hi - lo;
    return out;
}

Material Bone(bool twoSided, double flat) {
    Material m;
    m.base = Rgb(170, 144, 106);
    m.fur = 0;
    // Bone: lit by the sky all round, and casting no shadow on itself.
    m.glow = 0.3;
    m.twoSided = twoSided;
    m.flat = flat;
    return m;
}

TEST(ModelRenderer, ATwoSidedPlateShowsOneColourFromEitherFace) {
    // The sun in front of the plate and the sun behind it: a two-sided
    // plate (a palm seen from behind the animal) keeps its colour; an
    // ordinary surface turned from the sun falls dark.
    const Vec3 front{-0.45, 0.75, 0.5}, behind{-0.45, 0.75, -0.5};
    Lit a = RenderPlate(Bone(true, 0.8), front), b = RenderPlate(Bone(true, 0.8), behind);
    EXPECT_NEAR(a.middle, b.middle, 3);
    Lit c = RenderPlate(Bone(false, 0.8), front), d = RenderPlate(Bone(false, 0.8), behind);
    EXPECT_GT(c.middle - d.middle, 30);
}

TEST(ModelRenderer, AFlatPlateShadesEvenlyAcrossItsMiddle) {
    // A lens with flat shading reads as a plate; without it, as a dome
    // running from light to dark across the same pixels.
    const Vec3 light{-0.45, 0.75, 0.5};
    Lit flat = RenderPlate(Bone(false, 0.9), light), dome = RenderPlate(Bone(false, 0), light);
    EXPECT_LT(flat.spread * 3, dome.spread);
}

} // namespace
} // namespace art
