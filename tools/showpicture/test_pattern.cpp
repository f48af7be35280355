/*
 * Draws the picture into a local DIB, colour table first and then one palette index per pixel, and
 * assigns it to the caller's DIB at the end, so a failed Create leaves that DIB as it was.
 */
#include "test_pattern.h"

#include <array>

namespace {

// A DIB whose colour table can be set: the pattern is the only picture here
// that is not read from a file.
class PatternDib : public GDIB {
public:
    void SetColour(int i, const GColour& c) { colours[i] = {c.blue, c.green, c.red, 0}; }
};

} // namespace

GColour TestPatternColour(int index) {
    // Index 100 splits into 2, 4, 4 and gives 102, 204, 204; index 215 gives 5, 5, 5, which is
    // full white.
    if (index < 216) {
        const auto level = [](int v) { return static_cast<std::uint8_t>(v * 51); };
        return {level(index / 36), level(index / 6 % 6), level(index % 6), 0};
    }
    const auto grey = static_cast<std::uint8_t>((index - 216) * 255 / 39);
    return {grey, grey, grey, 0};
}

bool MakeTestPattern(GDIB& dib) {
    PatternDib pattern;
    if (!pattern.Create(640, 480))
        return false;
    for (int i = 0; i < 256; ++i)
        pattern.SetColour(i, TestPatternColour(i));
    constexpr int white = 215, black = 0;
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 640; ++x) {
            int index;
            // The frame is tested first because it lies over the grid, ramp and checker.
            if (x == 0 || y == 0 || x == 639 || y == 479)
                index = white;
            else if (y < 320)
                index = (y / 20) * 16 + x / 40;
            else if (y < 400)
                index = 216 + x * 40 / 640;
            else
                index = ((x / 20 + y / 20) % 2) ? white : black;
            *pattern.PixelAddress(x, y) = static_cast<std::uint8_t>(index);
        }
    }
    dib = pattern;
    return true;
}
