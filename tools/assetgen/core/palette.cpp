/*
 * Builds the 256 shared colours in index order: a fixed table for 0-31, interpolated ramps for
 * 32-227, a colour cube for 228-254 and one last tone at 255. MasterPalette does this once and
 * hands out the same object, Ramp::at turns a position along a ramp into an index, and ColourTable
 * lays a palette out as bytes.
 */
#include "tools/assetgen/core/palette.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace assetgen {
namespace {

// Stops must come in rising t, and a ramp needs at least two of them, since FillRamp reads s[k +
// 1].
struct Stop {
    double t;
    Colour c;
};

// Fills a ramp by interpolating between colour stops (t from 0 to 1).
void FillRamp(Palette& p, Ramp r, std::initializer_list<Stop> stops) {
    std::vector<Stop> s(stops);
    for (int i = 0; i < r.count; ++i) {
        double t = r.count == 1 ? 0.0 : double(i) / (r.count - 1);
        std::size_t k = 0;
        // Finds the pair of stops around t; the test on k + 2 keeps s[k + 1] valid. For entry 12
        // of the 16 sky colours t is 0.8, so k is 1, f is 0.5 and the result is {162, 194, 229}.
        while (k + 2 < s.size() && t > s[k + 1].t)
            ++k;
        double span = s[k + 1].t - s[k].t;
        double f = span <= 0 ? 0 : std::clamp((t - s[k].t) / span, 0.0, 1.0);
        auto mix = [&](std::uint8_t a, std::uint8_t b) {
            // b - a is an int and may be negative, so a channel can also fall along the ramp.
            return std::uint8_t(std::lround(a + (b - a) * f));
        };
        p[r.first + i] = {mix(s[k].c.r, s[k + 1].c.r), mix(s[k].c.g, s[k + 1].c.g),
                          mix(s[k].c.b, s[k + 1].c.b)};
    }
}

Palette Build() {
    Palette p{};
    const Colour ui[32] = {
        {0, 0, 0},       {255, 0, 255},   {0, 128, 128},   {64, 64, 64},    // 0-3
        {128, 128, 128}, {192, 192, 192}, {240, 232, 208}, {255, 204, 64},  // 4-7
        {255, 246, 224}, {255, 0, 0},     {128, 0, 0},     {40, 168, 48},   // 8-11
        {20, 72, 32},    {48, 88, 200},   {12, 24, 72},    {255, 255, 255}, // 12-15
        {58, 34, 16},    {108, 68, 34},   {160, 110, 60},  {206, 162, 102}, // 16-19
        {118, 86, 28},   {190, 150, 60},  {238, 212, 122}, {92, 50, 28},    // 20-23
        {176, 154, 116}, {116, 96, 66},   {48, 38, 26},    {236, 222, 182}, // 24-27
        {32, 64, 42},    {232, 120, 24},  {250, 246, 234}, {40, 24, 12},    // 28-31
    };
    std::copy(std::begin(ui), std::end(ui), p.begin());

    FillRamp(p, ramp::kSky, {{0, {34, 62, 132}}, {0.6, {110, 158, 214}}, {1, {214, 230, 244}}});
    FillRamp(p, ramp::kRock, {{0, {26, 26, 30}}, {0.5, {116, 112, 106}}, {1, {222, 218, 208}}});
    FillRamp(p, ramp::kGrass, {{0, {18, 36, 10}}, {0.5, {78, 118, 38}}, {1, {196, 204, 112}}});
    FillRamp(p, ramp::kBark, {{0, {28, 18, 10}}, {0.5, {104, 72, 44}}, {1, {204, 174, 134}}});
    FillRamp(p, ramp::kNeedles, {{0, {6, 24, 16}}, {0.5, {36, 78, 52}}, {1, {118, 156, 104}}});
    FillRamp(p, ramp::kFurWarm, {{0, {42, 24, 12}}, {0.5, {150, 98, 52}}, {1, {238, 212, 166}}});
    FillRamp(p, ramp::kFurDark, {{0, {10, 8, 8}}, {0.5, {62, 46, 36}}, {1, {156, 134, 112}}});
    FillRamp(p, ramp::kSnow, {{0, {142, 156, 184}}, {0.6, {214, 222, 236}}, {1, {255, 255, 255}}});
    FillRamp(p, ramp::kWater, {{0, {14, 34, 52}}, {0.5, {56, 104, 136}}, {1, {176, 208, 226}}});
    FillRamp(p, ramp::kEarth, {{0, {48, 32, 20}}, {0.5, {124, 92, 58}}, {1, {206, 178, 128}}});
    FillRamp(p, ramp::kAutumn, {{0, {96, 62, 10}}, {0.5, {200, 150, 30}}, {1, {255, 236, 130}}});
    FillRamp(p, ramp::kFire,
             {{0, {96, 8, 0}}, {0.4, {220, 60, 10}}, {0.75, {255, 170, 40}}, {1, {255, 250, 210}}});
    FillRamp(p, ramp::kGreyScale, {{0, {16, 16, 16}}, {1, {240, 240, 240}}});
    FillRamp(p, ramp::kHaze, {{0, {70, 84, 112}}, {0.5, {132, 148, 174}}, {1, {200, 208, 222}}});
    const std::uint8_t level[3] = {40, 140, 240};
    int i = ramp::kCubeFirst;
    // Blue runs fastest, so a colour sits at 228 + 9r + 3g + b: r = 2, g = 1, b = 0 give entry
    // 249, {240, 140, 40}.
    for (int r = 0; r < 3; ++r)
        for (int g = 0; g < 3; ++g)
            for (int b = 0; b < 3; ++b)
                p[i++] = {level[r], level[g], level[b]};
    p[255] = {252, 224, 188}; // a warm light tone (lamp light, pale faces of cards)
    return p;
}

} // namespace

const Palette& MasterPalette() {
    // Built on the first call and kept for the program's life. The fixed address matters, because
    // the lookup cache behind Quantise is keyed by it.
    static const Palette palette = Build();
    return palette;
}

int Ramp::at(double t) const {
    // Rounds to the nearest entry, halves upwards: t = 0.5 on a 16-entry ramp gives 7.5, hence
    // first + 8.
    int i = int(std::lround(std::clamp(t, 0.0, 1.0) * (count - 1)));
    return first + i;
}

std::array<std::uint8_t, 1024> ColourTable(const Palette& palette) {
    std::array<std::uint8_t, 1024> table{};
    for (int i = 0; i < 256; ++i) {
        table[4 * i] = palette[i].b;
        table[4 * i + 1] = palette[i].g;
        table[4 * i + 2] = palette[i].r;
        table[4 * i + 3] = 0;
    }
    return table;
}

} // namespace assetgen
