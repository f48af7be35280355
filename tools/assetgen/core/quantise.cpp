/*
 * Turns RGBA pixels into palette indices. Quantise fetches the Lookup that fits the allowed set
 * and palette, shifts each opaque colour by the dither pattern if asked, and takes the index from
 * it. A Lookup answers exact palette colours from a map and others from a grid that it fills
 * through NearestIndex, so later pictures with the same allowed set and palette reuse the work.
 */
#include "tools/assetgen/core/quantise.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace assetgen {
namespace {

// Weighted distance: the eye is most sensitive to green, least to blue.
int Distance(Colour a, Colour b) {
    int dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
    return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

// Nearest entries for colours on a 128-level grid per channel, filled lazily;
// a colour of the palette itself always maps to its own entry.
class Lookup {
public:
    Lookup(const std::bitset<256>& allowed, const Palette& palette)
        : allowed_(allowed), palette_(palette), table_(128 * 128 * 128, -1) {
        // Counting down lets the lowest index win when two allowed entries share a colour.
        for (int i = 255; i >= 0; --i)
            if (allowed.test(std::size_t(i)))
                exact_[Pack(palette[i])] = i;
    }
    int find(int r, int g, int b) {
        auto hit = exact_.find(Pack({std::uint8_t(r), std::uint8_t(g), std::uint8_t(b)}));
        if (hit != exact_.end())
            return hit->second;
        int key = ((r >> 1) << 14) | ((g >> 1) << 7) | (b >> 1);
        if (table_[key] < 0) {
            // Setting the low bit picks one colour for both values of a grid step (200 and 201
            // both search as 201), so the stored entry does not depend on which came first.
            Colour c{std::uint8_t(r | 1), std::uint8_t(g | 1), std::uint8_t(b | 1)};
            table_[key] = std::int16_t(NearestIndex(c, allowed_, palette_));
        }
        return table_[key];
    }

private:
    std::bitset<256> allowed_;
    // Held by reference in a cache that is never emptied, so the palette must stay alive and
    // unchanged for later lookups.
    const Palette& palette_;
    std::vector<std::int16_t> table_;
    std::unordered_map<std::uint32_t, int> exact_; // palette colours map to themselves

    static std::uint32_t Pack(Colour c) { return (c.r << 16) | (c.g << 8) | c.b; }
};

// Guards the cache and the tables, which find() writes to; hold it as long as a Lookup is in use.
std::mutex gLookupMutex;

Lookup& LookupFor(const std::bitset<256>& allowed, const Palette& palette) {
    static std::map<std::pair<std::string, const Palette*>, std::unique_ptr<Lookup>> cache;
    auto key = std::make_pair(allowed.to_string(), &palette);
    auto& slot = cache[key];
    if (!slot)
        slot = std::make_unique<Lookup>(allowed, palette);
    return *slot;
}

const int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

} // namespace

QuantiseOptions PictureColours() {
    QuantiseOptions o;
    o.allowed.set();
    o.allowed.reset(pal::kKey);
    o.allowed.reset(pal::kLens);
    o.transparent = pal::kBlack;
    return o;
}

QuantiseOptions SpriteColours(int key) {
    QuantiseOptions o;
    o.allowed.set();
    o.allowed.reset(pal::kBlack);
    o.allowed.reset(pal::kKey);
    o.allowed.reset(pal::kLens);
    o.allowed.reset(std::size_t(key));
    o.transparent = key;
    return o;
}

int NearestIndex(Colour c, const std::bitset<256>& allowed, const Palette& palette) {
    int best = -1, bestDistance = 0;
    for (int i = 0; i < 256; ++i) {
        if (!allowed.test(std::size_t(i)))
            continue;
        int d = Distance(c, palette[i]);
        // Strictly less, so the lower index wins a tie.
        if (best < 0 || d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best < 0 ? 0 : best;
}

IndexedImage Quantise(const RgbaImage& image, const QuantiseOptions& options,
                      const Palette& palette) {
    IndexedImage out(image.width, image.height, std::uint8_t(options.transparent));
    std::lock_guard lock(gLookupMutex);
    Lookup& lookup = LookupFor(options.allowed, palette);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const Rgba& p = image.at(x, y);
            // Skipped pixels keep the transparent index that the picture was filled with.
            if (p.a < kOpaqueAlpha)
                continue;
            int r = p.r, g = p.g, b = p.b;
            if (options.dither) {
                // Spreads the pattern values 0-15 evenly over plus and minus the amplitude: with
                // 20, value 0 gives -20, 8 gives 1 and 15 gives 20. All three channels move
                // together.
                int offset = ((kBayer[y & 3][x & 3] * 2 - 15) * options.ditherAmplitude) / 15;
                r = std::clamp(r + offset, 0, 255);
                g = std::clamp(g + offset, 0, 255);
                b = std::clamp(b + offset, 0, 255);
            }
            out.at(x, y) = std::uint8_t(lookup.find(r, g, b));
        }
    return out;
}

} // namespace assetgen
