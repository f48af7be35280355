/*
 * Builds a window-sized frame row by row. ScaleIntoBox cuts the box to the buffer, works out once
 * which picture column each window column shows, then fills each row with black, a copy of the row
 * above, or freshly looked-up pixels. SourceUnder makes that choice for both axes.
 */
#include "frame_scaler.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>

namespace plat::sdl {
namespace {

std::uint32_t* Row(std::uint32_t* out, int pitch, int y) {
    return reinterpret_cast<std::uint32_t*>(reinterpret_cast<std::uint8_t*>(out) +
                                            static_cast<std::ptrdiff_t>(y) * pitch);
}

// The source index under the centre of destination pixel d of a span of
// `span` pixels showing `size` source pixels.
int SourceUnder(int d, int span, int size) {
    // Twice the centre, 2d + 1, keeps the sum in whole numbers. With 640 source pixels across
    // 1280, d = 1 gives 3 * 640 / 2560 = 0 and d = 2 gives 5 * 640 / 2560 = 1; the last, 1279,
    // gives 639, so the index stays inside the source.
    return static_cast<int>((2 * static_cast<std::int64_t>(d) + 1) * size / (2 * span));
}

} // namespace

void ScaleIntoBox(const std::uint32_t* picture, int width, int height, std::uint32_t* out,
                  int outPitch, int outWidth, int outHeight, const Rect& box, std::uint32_t black) {
    if (outWidth <= 0 || outHeight <= 0)
        return;
    const int boxW = box.Width();
    const int boxH = box.Height();
    const int left = std::clamp(box.left, 0, outWidth);
    const int right = std::clamp(box.right, 0, outWidth);
    const int top = std::clamp(box.top, 0, outHeight);
    const int bottom = std::clamp(box.bottom, 0, outHeight);
    const bool drawn =
        picture && width > 0 && height > 0 && boxW > 0 && boxH > 0 && left < right && top < bottom;
    // Which picture column each window column of the box shows.
    std::vector<int> columns;
    if (drawn) {
        columns.resize(static_cast<std::size_t>(right - left));
        // Measured from the uncut box edge, so a box starting at -100 shows its column 100 at x =
        // 0 and keeps its scale.
        for (int x = left; x < right; ++x)
            columns[static_cast<std::size_t>(x - left)] = SourceUnder(x - box.left, boxW, width);
    }
    // No source row is -1, so the first drawn row is built in full and the copy below has a
    // finished row above it.
    int previousSource = -1;
    for (int y = 0; y < outHeight; ++y) {
        std::uint32_t* row = Row(out, outPitch, y);
        if (!drawn || y < top || y >= bottom) {
            std::fill(row, row + outWidth, black);
            continue;
        }
        const int source = SourceUnder(y - box.top, boxH, height);
        if (source == previousSource) {
            // The same picture row as the window row above.
            std::memcpy(row, Row(out, outPitch, y - 1),
                        static_cast<std::size_t>(outWidth) * sizeof(std::uint32_t));
            continue;
        }
        previousSource = source;
        std::fill(row, row + left, black);
        const std::uint32_t* from = picture + static_cast<std::ptrdiff_t>(source) * width;
        for (int x = left; x < right; ++x)
            row[x] = from[columns[static_cast<std::size_t>(x - left)]];
        std::fill(row + right, row + outWidth, black);
    }
}

} // namespace plat::sdl
