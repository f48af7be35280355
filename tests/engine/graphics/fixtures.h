#pragma once
// Builders for the small pictures and sprite files the graphics tests use.
// Pixels are written as text: each character is the palette index it stands
// for ('.' is index 46, the usual transparent index here).

#include "engine/graphics/graphics.h"
#include "engine/graphics/surface.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace fixtures {

constexpr int kKey = '.';

inline void Put32(std::vector<std::uint8_t>& out, std::size_t at, std::int32_t v) {
    if (out.size() < at + 4)
        out.resize(at + 4);
    for (int i = 0; i < 4; ++i)
        out[at + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i));
}

inline void Put16(std::vector<std::uint8_t>& out, std::size_t at, int v) {
    if (out.size() < at + 2)
        out.resize(at + 2);
    out[at] = static_cast<std::uint8_t>(v);
    out[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

// One frame of a fixture sprite file: its frameId and frame set, its place on
// the file's surface, its pixels as rows of palette indices, and its hot spot.
struct FixtureFrame {
    int id;
    int set;
    int x;
    int y;
    std::vector<std::string> rows; // top-down
    int hotX = 0;
    int hotY = 0;
};

// A sprite file: the frames' pixels are stored bottom row first, padded to 4.
inline std::vector<std::uint8_t> SpriteFile(int surfaceWidth, int surfaceHeight,
                                            const std::vector<FixtureFrame>& frames,
                                            int paletteSize = 1024, int key = kKey) {
    std::vector<std::uint8_t> out(48, 0);
    Put32(out, 12, static_cast<int>(frames.size()));
    Put32(out, 20, 1);
    Put32(out, 24, paletteSize);
    Put32(out, 32, surfaceWidth);
    Put32(out, 36, surfaceHeight);
    Put32(out, 44, key);
    std::vector<std::uint8_t> pixels;
    for (const FixtureFrame& f : frames) {
        const std::size_t at = out.size();
        out.resize(at + 272, 0);
        const int width = f.rows.empty() ? 0 : static_cast<int>(f.rows[0].size());
        const int height = static_cast<int>(f.rows.size());
        Put32(out, at + 228, f.id);
        Put32(out, at + 232, f.set);
        Put32(out, at + 244, static_cast<int>(pixels.size()));
        Put32(out, at + 248, f.x);
        Put32(out, at + 252, f.y);
        Put32(out, at + 256, width);
        Put32(out, at + 260, height);
        Put32(out, at + 264, f.hotX);
        Put32(out, at + 268, f.hotY);
        const int padded = (width + 3) & ~3;
        for (int row = height - 1; row >= 0; --row) {
            for (int x = 0; x < padded; ++x)
                pixels.push_back(x < width ? static_cast<std::uint8_t>(f.rows[row][x]) : 0);
        }
    }
    // Entry e: blue e, green 255 - e, red e / 2.
    for (int i = 0; i < paletteSize; ++i) {
        const int e = i / 4;
        const int channel[4] = {e, 255 - e, e / 2, 0};
        out.push_back(static_cast<std::uint8_t>(channel[i % 4]));
    }
    out.insert(out.end(), pixels.begin(), pixels.end());
    return out;
}

// The picture of a fixture BMP file and how its headers are laid out, with
// the faults a test may put in them (sizes off, the file cut short).
struct FixtureBmp {
    std::vector<std::string> rows; // top-down, one character per pixel
    int headerSize = 40;
    int bitCount = 8;
    std::uint32_t clrUsed = 0;
    int colours = 256; // entries written to the table
    int fileSizeDelta = 0;
    int pixelOffsetDelta = 0;
    std::size_t cutTo = 0; // 0: the whole file
};

// A BMP file; colour i of the table is (red i, green 255 - i, blue i / 2).
inline std::vector<std::uint8_t> Bmp(const FixtureBmp& s) {
    const int width = s.rows.empty() ? 0 : static_cast<int>(s.rows[0].size());
    const int height = static_cast<int>(s.rows.size());
    std::vector<std::uint8_t> out(14, 0);
    out[0] = 'B';
    out[1] = 'M';
    if (s.headerSize == 12) {
        Put32(out, 14, 12);
        Put16(out, 18, width);
        Put16(out, 20, height);
        Put16(out, 22, 1);
        Put16(out, 24, s.bitCount);
        for (int i = 0; i < s.colours; ++i) {
            out.push_back(static_cast<std::uint8_t>(i / 2));
            out.push_back(static_cast<std::uint8_t>(255 - i));
            out.push_back(static_cast<std::uint8_t>(i));
        }
    } else {
        Put32(out, 14, s.headerSize);
        Put32(out, 18, width);
        Put32(out, 22, height);
        Put16(out, 26, 1);
        Put16(out, 28, s.bitCount);
        Put32(out, 46, static_cast<std::int32_t>(s.clrUsed));
        out.resize(14 + static_cast<std::size_t>(s.headerSize), 0);
        for (int i = 0; i < s.colours; ++i) {
            out.push_back(static_cast<std::uint8_t>(i / 2));
            out.push_back(static_cast<std::uint8_t>(255 - i));
            out.push_back(static_cast<std::uint8_t>(i));
            out.push_back(0);
        }
    }
    const std::size_t offset = out.size();
    const int padded = (width + 3) & ~3;
    for (int row = height - 1; row >= 0; --row)
        for (int x = 0; x < padded; ++x)
            out.push_back(x < width ? static_cast<std::uint8_t>(s.rows[row][x]) : 0);
    Put32(out, 2, static_cast<int>(out.size()) + s.fileSizeDelta);
    Put32(out, 10, static_cast<int>(offset) + s.pixelOffsetDelta);
    if (s.cutTo != 0)
        out.resize(s.cutTo);
    return out;
}

// Reads a row of a surface as text.
inline std::string Row(const GSurface& s, int y, int from = 0, int to = -1) {
    std::string r;
    if (to < 0)
        to = s.Width();
    for (int x = from; x < to; ++x)
        r += static_cast<char>(s.Raw()->PixelAt(x, y));
    return r;
}

// Writes text rows into a surface at (x, y).
inline void Paint(GSurface& s, int x, int y, const std::vector<std::string>& rows) {
    ASSERT_EQ(s.Lock(), 0);
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            s.LockedBits()[(y + r) * s.Pitch() + x + c] = static_cast<std::uint8_t>(rows[r][c]);
    s.Unlock();
}

// A display device at 640 x 480 x 8 on the headless presentation.
class GraphicsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(graphics.Initialize(nullptr, 640, 480, 8)); }
    GGraphics graphics;
};

} // namespace fixtures
