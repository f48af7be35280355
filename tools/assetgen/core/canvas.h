// Drawing with cairo into 32-bit pictures, and text in the Liberation fonts
// loaded straight from their files (through FreeType), so that the same
// source draws the same pixels on every machine with the same fonts.
#pragma once

#include "tools/assetgen/core/image.h"
#include "tools/assetgen/core/palette.h"

#include <cairo.h>
#include <string>
#include <string_view>

namespace assetgen {

class Canvas {
public:
    Canvas(int width, int height); // starts fully transparent
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // The picture as straight (not premultiplied) RGBA.
    RgbaImage image() const;
    // Draws a picture at (x, y) (its alpha blends).
    void paint(const RgbaImage& image, double x, double y);

private:
    int width_, height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

// Adds an ellipse centred on (cx, cy) with half axes rx and ry to the
// current path (cairo has only circles).
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);

// A cairo image surface holding a copy of an RGBA picture (the caller destroys it).
cairo_surface_t* ToSurface(const RgbaImage& image);

void SetColour(cairo_t* cr, Colour c, double alpha = 1.0);
// The colour of a master-palette entry.
void SetEntry(cairo_t* cr, int index, double alpha = 1.0);
Colour Mix(Colour a, Colour b, double t);
Colour Shade(Colour c, double factor); // < 1 darker, > 1 lighter

enum class Face { SansRegular, SansBold, MonoBold, SerifBold, SerifRegular, SerifItalic };

// The font file behind a face (Liberation, from Debian's fonts-liberation2).
std::string FontPath(Face face);
// Selects the face at a pixel size; `crisp` turns anti-aliasing off, which
// suits small text that must stay readable after quantisation.
void SetFont(cairo_t* cr, Face face, double pixelSize, bool crisp = false);

enum class Align { Left, Centre, Right };

double TextWidth(cairo_t* cr, std::string_view text);
// Draws one line with its baseline at y.
void DrawText(cairo_t* cr, std::string_view text, double x, double y, Align align = Align::Left);
// One line centred in the box (horizontally and on its cap height).
void DrawTextInBox(cairo_t* cr, std::string_view text, double x, double y, double w, double h);
// Word-wrapped text in a box, lines `lineHeight` apart, block centred
// vertically; returns the number of lines.
int DrawWrapped(cairo_t* cr, std::string_view text, double x, double y, double w, double h,
                double lineHeight, Align align = Align::Centre);
// Text with a one-pixel dark outline / drop shadow, for labels on pictures.
void DrawOutlined(cairo_t* cr, std::string_view text, double x, double y, Align align, Colour fill,
                  Colour outline, double width = 2.0);

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
// A vertical linear gradient from `top` to `bottom` filling the rectangle.
void FillVertical(cairo_t* cr, double x, double y, double w, double h, Colour top, Colour bottom);

} // namespace assetgen
