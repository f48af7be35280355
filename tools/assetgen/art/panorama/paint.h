// Small painting helpers shared by the panorama's parts: colours in floating
// point, blends, and noise that wraps round the 2560 columns of the picture.
#pragma once

#include "tools/assetgen/art/render/vec.h"
#include "tools/assetgen/core/image.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace art {
// Smooth noise in [0, 1] (render/model_renderer.h).
double ValueNoise(Vec3 p);
} // namespace art

namespace art::pano {

inline constexpr int W = 2560, H = 800;
inline constexpr double kGroundY = 780;

struct Col {
    double r = 0, g = 0, b = 0;
};
inline Col Blend(Col a, Col b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
inline double Luma(Col a) {
    return a.r * 0.3 + a.g * 0.59 + a.b * 0.11;
}
inline Col Scale(Col a, double k) {
    return {a.r * k, a.g * k, a.b * k};
}
// Three tones from shade through middle to light, t in [0, 1].
inline Col Tone(Col shade, Col mid, Col lit, double t) {
    return t < 0.5 ? Blend(shade, mid, t * 2) : Blend(mid, lit, (t - 0.5) * 2);
}
inline double Smoothstep(double a, double b, double v) {
    double t = std::clamp((v - a) / (b - a), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}
// Light cut into a few flat steps, the way a painter lays tones; `jitter`
// in [0, 1] breaks the step edges up.
inline double Posterise(double t, int steps, double jitter) {
    double v = std::floor(std::clamp(t, 0.0, 0.999) * steps + (jitter - 0.5) * 0.45);
    return std::clamp(v / (steps - 1), 0.0, 1.0);
}

// Noise that wraps round the panorama: the column's angle walks a circle.
// `cycles` features round the whole circle; `yScale` features per pixel up.
inline double Ring(double col, double y, double cycles, double yScale, double seed) {
    double a = 2 * kPi * col / W;
    double r = cycles / (2 * kPi);
    return ValueNoise({std::cos(a) * r + seed, std::sin(a) * r - seed, y * yScale + seed * 3});
}
inline double RingFbm(double col, double y, double cycles, double yScale, double seed,
                      int octaves) {
    double sum = 0, amp = 0.5, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += Ring(col, y, cycles, yScale, seed + i * 13.7) * amp;
        norm += amp;
        amp *= 0.5;
        cycles *= 2;
        yScale *= 2;
    }
    return sum / norm;
}
// Noise of equal grain across and up the picture: `size` is the feature
// size in pixels.
inline double Patch(double col, double y, double size, double seed, int octaves) {
    return RingFbm(col, y, W / size, 1.0 / size, seed, octaves);
}
// A repeatable hash of a grid cell in [0, 1).
inline double CellHash(int a, int b, int c) {
    unsigned h = unsigned(a) * 73856093u ^ unsigned(b) * 19349663u ^ unsigned(c) * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return (h & 0xffffff) / double(0x1000000);
}
inline int Wrap(int col) {
    return ((col % W) + W) % W;
}

inline assetgen::Rgba ToRgba(Col c) {
    auto to8 = [](double v) { return std::uint8_t(std::clamp(v + 0.5, 0.0, 255.0)); };
    return {to8(c.r), to8(c.g), to8(c.b), 255};
}
inline Col FromRgba(assetgen::Rgba p) {
    return {double(p.r), double(p.g), double(p.b)};
}

} // namespace art::pano
