// The two kinds of picture the generator handles: 32-bit straight-alpha RGBA
// (what drawing produces) and 8-bit palette indices (what the game reads).
// Both are stored top row first.
#pragma once

#include <cstdint>
#include <vector>

namespace assetgen {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    friend bool operator==(const Rgba&, const Rgba&) = default;
};

// A pixel counts as opaque when its alpha is at least this much.
inline constexpr int kOpaqueAlpha = 128;

struct RgbaImage {
    int width = 0, height = 0;
    std::vector<Rgba> pixels;

    RgbaImage() = default;
    RgbaImage(int w, int h, Rgba fill = {})
        : width(w), height(h), pixels(std::size_t(w) * h, fill) {}
    Rgba& at(int x, int y) { return pixels[std::size_t(y) * width + x]; }
    const Rgba& at(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
};

struct IndexedImage {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;

    IndexedImage() = default;
    IndexedImage(int w, int h, std::uint8_t fill = 0)
        : width(w), height(h), pixels(std::size_t(w) * h, fill) {}
    std::uint8_t& at(int x, int y) { return pixels[std::size_t(y) * width + x]; }
    std::uint8_t at(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
    friend bool operator==(const IndexedImage&, const IndexedImage&) = default;
};

// The rectangle (x, y, w, h) of an indexed picture; parts outside read as fill.
IndexedImage Crop(const IndexedImage& image, int x, int y, int w, int h, std::uint8_t fill = 0);
// Copies `src` onto `dst` at (x, y); pixels equal to `key` are skipped unless key < 0.
void Blit(const IndexedImage& src, IndexedImage& dst, int x, int y, int key = -1);

} // namespace assetgen
