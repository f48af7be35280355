// Orthographic renderer for ellipsoid models: looks along -z (x right, y up,
// z towards the viewer), shades every part with a fixed light from the upper
// left front, and supersamples so that edges stay clean once the picture is
// keyed (a pixel is opaque when most of its samples hit the model; its colour
// is the mean of the samples that hit, never blended with a background).
#pragma once

#include "tools/assetgen/art/render/image.h"
#include "tools/assetgen/art/render/model.h"

namespace art {

struct RenderSettings {
    double pixelsPerUnit = 50;
    int supersample = 4;
    Vec3 light = {-0.45, 0.75, 0.5};
    double ambient = 0.24;
    // A cool back light from the upper right behind the model that catches
    // the outline of hair, so the shape stands off a dark ground.
    Vec3 rimLight = {0.55, 0.75, -0.45};
    double rim = 0.5;
    // Parts far from the viewer (the far legs) are drawn this much darker.
    double depthCue = 0.34;
    // Darkening in creases and under overhangs, from the depth of the
    // pixels round each one; `occlusionRadius` in pixels.
    double occlusion = 0.45;
    // Shadows the model casts on itself: how much darker, how far the march
    // looks (pixels) and how thick each surface is taken to be (model units).
    double shadow = 0.3;
    int shadowReach = 40;
    double shadowThickness = 0.45;
    // How strongly the fur's grain shows (large pictures take more).
    double furGain = 1;
    int occlusionRadius = 3;
    double outlineDepth = 0.07; // depth step (model units) drawn as an edge
    double raggedEdge = 0.5;    // how much a hairy outline breaks into tufts
    double seamBlend = 0.16;    // depth over which meeting parts blend colour and shape
    // Keeps only what lies on the positive side of a plane (a trophy mount
    // cut off at the wall): points p with Dot(p, clipNormal) >= clipOffset.
    bool clip = false;
    Vec3 clipNormal{0, 0, 1};
    double clipOffset = 0;
};

struct Rendering {
    Image image;
    double scale = 1;
    // Pixel position of the model point (0, 0, 0).
    double originX = 0, originY = 0;

    double pixelX(Vec3 p) const { return originX + p.x * scale; }
    double pixelY(Vec3 p) const { return originY - p.y * scale; }
};

Rendering RenderModel(const Model& model, const RenderSettings& settings);

// Smooth value noise in 3D, 0..1, repeatable for the same input.
double ValueNoise(Vec3 p);

} // namespace art
