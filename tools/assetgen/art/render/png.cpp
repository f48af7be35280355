/*
 * Copies a picture into a cairo surface and lets cairo write it as a PNG, returning whether the
 * write succeeded.
 */
#include "tools/assetgen/art/render/png.h"

#include <cairo.h>

namespace art {

bool WritePng(const Image& image, const std::string& path) {
    cairo_surface_t* s =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width(), image.height());
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<unsigned int*>(data + y * stride);
        for (int x = 0; x < image.width(); ++x) {
            Rgba p = image.at(x, y);
            unsigned a = p.a;
            // ARGB32 holds colours premultiplied by alpha. The division rounds down, so 200 at
            // alpha 128 is stored as 100.
            unsigned r = p.r * a / 255, g = p.g * a / 255, b = p.b * a / 255;
            row[x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
    // Tells cairo that the pixels were changed directly, which it requires before it uses the
    // surface again.
    cairo_surface_mark_dirty(s);
    bool ok = cairo_surface_write_to_png(s, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(s);
    return ok;
}

} // namespace art
