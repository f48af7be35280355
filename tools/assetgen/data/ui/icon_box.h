// Icons are drawn in a design box of their own units; IconBox maps it onto
// the place the picture gets, centred, at one uniform scale, for as long as
// it lives.
#pragma once

#include <algorithm>
#include <cairo.h>
#include <cstdint>

namespace assetgen::ui {

struct IconBox {
    IconBox(cairo_t* c, double x, double y, double w, double h, double dw, double dh) : cr(c) {
        double s = std::min(w / dw, h / dh);
        cairo_save(cr);
        cairo_translate(cr, x + (w - dw * s) / 2, y + (h - dh * s) / 2);
        cairo_scale(cr, s, s);
        unit = 1 / s;
    }
    ~IconBox() { cairo_restore(cr); }
    IconBox(const IconBox&) = delete;
    IconBox& operator=(const IconBox&) = delete;
    cairo_t* cr;
    double unit; // one output pixel in design units
};

// While it lives, drawing goes to a layer of its own; when it ends the
// layer is laid on the picture with hard edges: each pixel either fully the
// drawing's colour or not drawn at all, so no soft edge blends the outline
// into the background (on a light card that blend shows as a pale halo).
struct HardEdged {
    explicit HardEdged(cairo_t* c) : cr(c) { cairo_push_group(cr); }
    ~HardEdged() {
        cairo_pattern_t* layer = cairo_pop_group(cr);
        cairo_surface_t* s = nullptr;
        if (cairo_pattern_get_surface(layer, &s) == CAIRO_STATUS_SUCCESS &&
            cairo_image_surface_get_format(s) == CAIRO_FORMAT_ARGB32) {
            cairo_surface_flush(s);
            unsigned char* data = cairo_image_surface_get_data(s);
            const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
            const int stride = cairo_image_surface_get_stride(s);
            for (int y = 0; y < h; ++y) {
                auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
                for (int x = 0; x < w; ++x) {
                    std::uint32_t p = row[x], a = p >> 24;
                    if (a < 128) {
                        row[x] = 0;
                        continue;
                    }
                    auto full = [a](std::uint32_t v) {
                        return std::min(255u, (v * 255 + a / 2) / a);
                    };
                    row[x] = 0xff000000u | full((p >> 16) & 0xff) << 16 |
                             full((p >> 8) & 0xff) << 8 | full(p & 0xff);
                }
            }
            cairo_surface_mark_dirty(s);
        }
        cairo_set_source(cr, layer);
        cairo_paint(cr);
        cairo_pattern_destroy(layer);
    }
    HardEdged(const HardEdged&) = delete;
    HardEdged& operator=(const HardEdged&) = delete;
    cairo_t* cr;
};

} // namespace assetgen::ui
