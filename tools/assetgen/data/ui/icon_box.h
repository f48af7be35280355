// Icons are drawn in a design box of their own units; IconBox maps it onto
// the place the picture gets, centred, at one uniform scale, for as long as
// it lives.
#pragma once

#include <algorithm>
#include <cairo.h>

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

} // namespace assetgen::ui
