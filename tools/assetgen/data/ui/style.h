// The look of the interface: wood, brass and parchment, bevelled buttons with
// clear labels. Shared by the pictures and the control sprites so that a
// button drawn on a picture and its sprite frames match.
#pragma once

#include "tools/assetgen/core/canvas.h"
#include "tools/assetgen/core/image.h"

#include <cstdint>
#include <string>

namespace assetgen::ui {

// Palette colours by entry.
Colour C(int index);

// Planks with grain running left to right; `seed` varies the grain.
void WoodPanel(cairo_t* cr, double x, double y, double w, double h, Colour base,
               std::uint64_t seed);
// Aged paper with a faint mottling.
void Parchment(cairo_t* cr, double x, double y, double w, double h, std::uint64_t seed);
// A bevel inside the rectangle: light top-left, dark bottom-right (or the
// reverse when sunken), `depth` pixels wide.
void Bevel(cairo_t* cr, double x, double y, double w, double h, bool sunken, int depth = 2);
// The dialog bevel in its four palette colours (highlight 8, face 24,
// shadow 25, dark shadow 26) around a face-coloured fill.
void DialogFrame(cairo_t* cr, double x, double y, double w, double h);
// Four brass screw heads near the corners.
void Screws(cairo_t* cr, double x, double y, double w, double h);

enum class Look { Normal, Focused, Pressed, Disabled };

// A labelled push button filling (0, 0, w, h) of the canvas.
void Button(cairo_t* cr, int w, int h, const std::string& label, Look look, double textSize = 0);
RgbaImage ButtonImage(int w, int h, const std::string& label, Look look, double textSize = 0);

// A square tile with an icon above a caption, for items, weapons and tools:
// the icon is drawn by `icon` into (x, y, w, h).
template <class Icon>
RgbaImage TileImage(int w, int h, const std::string& caption, Look look, Icon icon);
void TileFrame(cairo_t* cr, int w, int h, Look look);
void TileCaption(cairo_t* cr, int w, int h, const std::string& caption, Look look);

template <class Icon>
RgbaImage TileImage(int w, int h, const std::string& caption, Look look, Icon icon) {
    Canvas canvas(w, h);
    cairo_t* cr = canvas.cr();
    TileFrame(cr, w, h, look);
    double shift = look == Look::Pressed ? 1 : 0;
    int captionRoom = caption.empty() ? 0 : caption.find('\n') == std::string::npos ? 12 : 21;
    cairo_save(cr);
    cairo_translate(cr, shift, shift);
    icon(cr, 4.0, 3.0, w - 8.0, h - 6.0 - captionRoom);
    cairo_restore(cr);
    if (look == Look::Disabled) {
        SetColour(cr, C(24), 0.6);
        cairo_rectangle(cr, 3, 3, w - 6, h - 6);
        cairo_fill(cr);
    }
    if (!caption.empty())
        TileCaption(cr, w, h, caption, look);
    return canvas.image();
}

} // namespace assetgen::ui
