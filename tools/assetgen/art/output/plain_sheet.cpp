/*
 * Draws a decoded sprite file as one picture in three passes: group the frames by set, work out
 * where each goes, then paint. Layout comes first because the sheet's size is known only once
 * every row has been wrapped. The groups and spots point into the caller's file and copy no
 * frames.
 */
#include "tools/assetgen/art/output/plain_sheet.h"

#include "tools/assetgen/core/palette.h"

#include <algorithm>
#include <map>
#include <vector>

namespace art {

assetgen::RgbaImage PlainSheet(const assetgen::DecodedSpriteFile& file, int zoom,
                               assetgen::Rgba ground, int perSet) {
    constexpr int kGap = 6, kMaxWidth = 1600;
    std::map<int, std::vector<const assetgen::DecodedFrame*>> sets;
    for (const auto& f : file.frames)
        sets[f.frameSet].push_back(&f);
    if (perSet > 0)
        for (auto& [set, frames] : sets) {
            std::vector<const assetgen::DecodedFrame*> some;
            int n = int(frames.size());
            // Integer steps spread the picks from the first frame on: 4 out of 10 gives frames 0,
            // 2, 5 and 7.
            for (int i = 0; i < std::min(n, perSet); ++i)
                some.push_back(frames[std::size_t(i * n / std::min(n, perSet))]);
            frames = some;
        }

    // Lay the frames out first, wrapping long rows, then paint them.
    struct Spot {
        const assetgen::DecodedFrame* frame;
        int x, y;
    };
    std::vector<Spot> spots;
    int y = kGap, width = 0;
    for (const auto& [set, frames] : sets) {
        int x = kGap, rowHeight = 0;
        for (const auto* f : frames) {
            int w = f->width * zoom, h = f->height * zoom;
            // The first test keeps a frame wider than the limit on its own row instead of wrapping
            // before it and leaving an empty one.
            if (x > kGap && x + w > kMaxWidth) {
                y += rowHeight + kGap;
                x = kGap;
                rowHeight = 0;
            }
            spots.push_back({f, x, y});
            x += w + kGap;
            rowHeight = std::max(rowHeight, h);
            width = std::max(width, x);
        }
        y += rowHeight + kGap * 3;
    }
    // A file without frames leaves the width at 0, hence the minimum of 1.
    assetgen::RgbaImage sheet(std::max(1, width), std::max(1, y), {40, 40, 44, 255});
    const assetgen::Palette& palette = assetgen::MasterPalette();
    for (const Spot& s : spots) {
        const auto& img = s.frame->image;
        for (int fy = 0; fy < img.height * zoom; ++fy)
            for (int fx = 0; fx < img.width * zoom; ++fx) {
                std::uint8_t v = img.at(fx / zoom, fy / zoom);
                assetgen::Rgba c = ground;
                // Key pixels take the ground colour, so each frame's full rectangle stands out
                // from the grey sheet.
                if (v != file.keyIndex) {
                    const auto& p = palette[v];
                    c = {p.r, p.g, p.b, 255};
                }
                sheet.at(s.x + fx, s.y + fy) = c;
            }
    }
    return sheet;
}

} // namespace art
