// Draws the utility's icon: a mounted antler plaque with a circling arrow
// (the trophy room kept safe), written as a PNG of the given size.
#include <cairo.h>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

void Antler(cairo_t* cr, double side) {
    // One antler: a curved beam rising outwards with three tines.
    cairo_move_to(cr, 64 + side * 6, 52);
    cairo_curve_to(cr, 64 + side * 18, 40, 64 + side * 34, 30, 64 + side * 38, 10);
    cairo_move_to(cr, 64 + side * 19, 40);
    cairo_line_to(cr, 64 + side * 14, 22);
    cairo_move_to(cr, 64 + side * 29, 31);
    cairo_line_to(cr, 64 + side * 24, 12);
    cairo_move_to(cr, 64 + side * 34, 24);
    cairo_line_to(cr, 64 + side * 46, 16);
    cairo_stroke(cr);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s OUTPUT.png SIZE\n", argv[0]);
        return 2;
    }
    const int size = std::atoi(argv[2]);
    if (size < 16 || size > 1024)
        return 2;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, size / 128.0, size / 128.0);

    // The plaque: a shield of dark wood with a lighter rim.
    cairo_move_to(cr, 24, 30);
    cairo_line_to(cr, 104, 30);
    cairo_curve_to(cr, 104, 80, 92, 104, 64, 122);
    cairo_curve_to(cr, 36, 104, 24, 80, 24, 30);
    cairo_close_path(cr);
    cairo_pattern_t* wood = cairo_pattern_create_linear(24, 30, 104, 122);
    cairo_pattern_add_color_stop_rgb(wood, 0, 0.55, 0.33, 0.16);
    cairo_pattern_add_color_stop_rgb(wood, 1, 0.30, 0.17, 0.07);
    cairo_set_source(cr, wood);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.85, 0.65, 0.35);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_pattern_destroy(wood);

    // Antlers above the plaque.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 6);
    cairo_set_source_rgb(cr, 0.96, 0.91, 0.80);
    Antler(cr, -1);
    Antler(cr, 1);

    // A circling arrow on the plaque.
    cairo_set_source_rgb(cr, 0.98, 0.80, 0.20);
    cairo_set_line_width(cr, 7);
    cairo_arc(cr, 64, 78, 20, -M_PI * 0.15, M_PI * 1.45);
    cairo_stroke(cr);
    const double tipAngle = -M_PI * 0.15;
    const double tx = 64 + 20 * std::cos(tipAngle), ty = 78 + 20 * std::sin(tipAngle);
    cairo_move_to(cr, tx + 11, ty + 2);
    cairo_line_to(cr, tx - 6, ty - 10);
    cairo_line_to(cr, tx - 3, ty + 10);
    cairo_close_path(cr);
    cairo_fill(cr);

    cairo_destroy(cr);
    const cairo_status_t status = cairo_surface_write_to_png(surface, argv[1]);
    cairo_surface_destroy(surface);
    return status == CAIRO_STATUS_SUCCESS ? 0 : 1;
}
