/*
 * Paints the terrain pixel by pixel, draws the river and a compass over it, and reduces the result
 * to a palette. Picture rows run downwards while map y grows upwards, so y is flipped wherever the
 * two meet, for pixels and river points alike.
 */
#include "tools/assetgen/map/overhead_picture.h"

#include "tools/assetgen/core/canvas.h"
#include "tools/assetgen/core/quantise.h"
#include "tools/assetgen/map/random.h"

#include <algorithm>
#include <cmath>

namespace assetgen {
namespace {

// The half puts the sample at the middle of the pixel instead of its edge.
double ToMap(double pixel) {
    return (pixel + 0.5) * kMapSize / kOverheadSize;
}

Colour BandColour(int band, double h, double speckle) {
    switch (band) {
    case 46:
        return Mix({128, 156, 72}, {170, 180, 96}, speckle); // meadows
    case 47:
        return Mix({140, 132, 78}, {168, 150, 96}, speckle); // dry foothills
    case 48:
        return Mix({42, 82, 48}, {66, 104, 60}, speckle); // forest
    default:
        // Bands above 48 end up here, and height alone separates snow from rock.
        return h > 0.93 ? Mix({226, 230, 238}, {250, 250, 252}, speckle)  // snow fields
                        : Mix({128, 124, 118}, {164, 158, 148}, speckle); // rock
    }
}

} // namespace

RgbaImage DrawOverheadMap(const Terrain& t) {
    const int n = kOverheadSize;
    RgbaImage img(n, n);
    for (int py = 0; py < n; ++py)
        for (int px = 0; px < n; ++px) {
            double x = ToMap(px), y = kMapSize - ToMap(py);
            int band = t.band(x, y);
            double h = t.height(x, y);
            // Hill shading: light from the north-west.
            double e = 30;
            double dx = t.height(x + e, y) - t.height(x - e, y);
            double dy = t.height(x, y + e) - t.height(x, y - e);
            double light = std::clamp(1.0 + (-dx + dy) * 6.0, 0.7, 1.22);
            // Sampled in map units with a fixed seed, so the same terrain gives the same mottling.
            double speckle = ValueNoise(x / 120.0, y / 120.0, 77);
            Colour c = Shade(BandColour(band, h, speckle), light);
            // A dark line where the band changes, like a surveyed boundary.
            if (px + 1 < n && t.band(ToMap(px + 1), y) != band)
                c = Shade(c, 0.7);
            // Comparing only with the right and lower neighbours keeps the boundary one pixel
            // wide. A pixel that differs from both is darkened twice, to about 0.49.
            if (py + 1 < n && t.band(x, kMapSize - ToMap(py + 1)) != band)
                c = Shade(c, 0.7);
            img.at(px, py) = {c.r, c.g, c.b, 255};
        }
    Canvas canvas(n, n);
    canvas.paint(img, 0, 0);
    cairo_t* cr = canvas.cr();
    // The river, widening downstream.
    const auto& path = t.riverPath();
    // Segments are stroked one by one with their own widths, and round caps close the gaps at the
    // bends.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Adding to i, not subtracting from the size, keeps an empty path from wrapping round.
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        double w = t.riverWidth(path[i].x, path[i].y) * 2 * n / kMapSize;
        SetColour(cr, {40, 82, 120});
        // The minimum keeps a narrow stream visible: a scaled width of 0.2 gives 1.2, raised to
        // 1.6.
        cairo_set_line_width(cr, std::max(1.6, w + 1.0));
        cairo_move_to(cr, path[i].x * n / kMapSize, n - path[i].y * n / kMapSize);
        cairo_line_to(cr, path[i + 1].x * n / kMapSize, n - path[i + 1].y * n / kMapSize);
        cairo_stroke(cr);
    }
    // A compass rose in the south-west corner.
    SetColour(cr, {40, 30, 20});
    cairo_move_to(cr, 20, 330);
    cairo_line_to(cr, 25, 350);
    cairo_line_to(cr, 20, 345);
    cairo_line_to(cr, 15, 350);
    cairo_close_path(cr);
    cairo_fill(cr);
    SetFont(cr, Face::SansBold, 11, true);
    DrawText(cr, "N", 20, 327, Align::Centre);
    return canvas.image();
}

IndexedImage OverheadMapPicture(const Terrain& t) {
    // Colours are reduced last because the smoothed edges of the river and lettering add shades of
    // their own.
    return Quantise(DrawOverheadMap(t), PictureColours().withDither(true, 10));
}

} // namespace assetgen
