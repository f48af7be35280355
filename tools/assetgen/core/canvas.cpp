/*
 * Draws shapes, text and pictures through cairo and converts between cairo's premultiplied pixels
 * and the straight-alpha pixels of RgbaImage. ToSurface and paint carry a picture in, and image()
 * carries the finished canvas out. The free functions work on the caller's context and leave
 * colour, font and line settings changed on it, so SetFont has to come before text is measured or
 * drawn. Fonts come from one process-wide cache, filled on first use under a mutex.
 */
#include "tools/assetgen/core/canvas.h"

#include <algorithm>
#include <cairo-ft.h>
#include <cmath>
#include <ft2build.h>
#include <map>
#include <mutex>
#include <numbers>
#include <sstream>
#include <stdexcept>
#include <vector>
#include FT_FREETYPE_H

namespace assetgen {

Canvas::Canvas(int width, int height) : width_(width), height_(height) {
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cr_ = cairo_create(surface_);
    cairo_set_operator(cr_, CAIRO_OPERATOR_OVER);
}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

// Flushes pending drawing, then divides each colour by its alpha, rounding to nearest. A stored 64
// at alpha 128 becomes (64 * 255 + 64) / 128 = 128. The cap at 255 covers a colour stored larger
// than its alpha.
RgbaImage Canvas::image() const {
    cairo_surface_flush(surface_);
    RgbaImage out(width_, height_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    int stride = cairo_image_surface_get_stride(surface_);
    for (int y = 0; y < height_; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + std::size_t(y) * stride);
        for (int x = 0; x < width_; ++x) {
            std::uint32_t p = row[x];
            int a = int(p >> 24);
            Rgba& o = out.at(x, y);
            o.a = std::uint8_t(a);
            // A fully clear pixel has no colour to recover, and going on would divide by zero.
            if (a == 0)
                continue;
            auto un = [&](int c) { return std::uint8_t(std::min(255, (c * 255 + a / 2) / a)); };
            o.r = un(int((p >> 16) & 255));
            o.g = un(int((p >> 8) & 255));
            o.b = un(int(p & 255));
        }
    }
    return out;
}

// Adds to the current path, so an existing current point is joined to the ellipse by a line. The
// restore drops the scaling but keeps the path, which lets a later stroke have an even width. Both
// radii must be non-zero, because cairo rejects a scale of zero and puts the context into an error
// state.
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
    cairo_restore(cr);
}

// The caller owns the returned surface. Premultiplying loses precision at low alpha: 200 at alpha
// 128 is stored as 100, which image() would read back as 199.
cairo_surface_t* ToSurface(const RgbaImage& image) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < image.height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + std::size_t(y) * stride);
        for (int x = 0; x < image.width; ++x) {
            const Rgba& p = image.at(x, y);
            auto pm = [&](int c) { return std::uint32_t((c * p.a + 127) / 255); };
            row[x] = (std::uint32_t(p.a) << 24) | (pm(p.r) << 16) | (pm(p.g) << 8) | pm(p.b);
        }
    }
    // The pixels were written behind cairo's back, so it must be told to drop anything it has
    // cached.
    cairo_surface_mark_dirty(s);
    return s;
}

// (x, y) is where the picture's top left corner lands. The restore brings back the previous
// source, so the temporary surface is no longer held by the context when it is released.
void Canvas::paint(const RgbaImage& image, double x, double y) {
    cairo_surface_t* s = ToSurface(image);
    cairo_save(cr_);
    cairo_set_source_surface(cr_, s, x, y);
    cairo_paint(cr_);
    cairo_restore(cr_);
    cairo_surface_destroy(s);
}

void SetColour(cairo_t* cr, Colour c, double alpha) {
    cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, alpha);
}

// The mask wraps the index into 0..255: 256 selects entry 0 and -1 selects entry 255.
void SetEntry(cairo_t* cr, int index, double alpha) {
    SetColour(cr, MasterPalette()[std::size_t(index & 255)], alpha);
}

// A t of 0 gives a and 1 gives b; values beyond that range extrapolate until a channel clamps.
Colour Mix(Colour a, Colour b, double t) {
    auto m = [&](int x, int y) {
        return std::uint8_t(std::clamp(int(std::lround(x + (y - x) * t)), 0, 255));
    };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b)};
}

// Up to 1, f scales towards black; above 1 it moves towards white, reached at 2. A channel of 100
// becomes 50 at 0.5 and 178 at 1.5.
Colour Shade(Colour c, double f) {
    auto s = [&](int x) {
        double v = f <= 1 ? x * f : x + (255 - x) * (f - 1);
        return std::uint8_t(std::clamp(int(std::lround(v)), 0, 255));
    };
    return {s(c.r), s(c.g), s(c.b)};
}

namespace {

std::string FontDirectory() {
    return "/usr/share/fonts/truetype/liberation2/";
}

struct FontCache {
    std::mutex mutex;
    FT_Library library = nullptr;
    std::map<Face, cairo_font_face_t*> faces;
};

FontCache& Fonts() {
    static FontCache cache;
    return cache;
}

// The lock is held through the whole load, so two threads cannot load the same face twice. The
// cache keeps ownership of the result, so callers must not destroy it. A failed load throws before
// anything is stored, and a later call tries again.
cairo_font_face_t* LoadFace(Face face) {
    FontCache& c = Fonts();
    std::lock_guard lock(c.mutex);
    auto it = c.faces.find(face);
    if (it != c.faces.end())
        return it->second;
    if (!c.library && FT_Init_FreeType(&c.library) != 0)
        throw std::runtime_error("FreeType did not start");
    FT_Face ft = nullptr;
    std::string path = FontPath(face);
    if (FT_New_Face(c.library, path.c_str(), 0, &ft) != 0)
        throw std::runtime_error("cannot load the font " + path);
    cairo_font_face_t* cf = cairo_ft_font_face_create_for_ft_face(ft, 0);
    c.faces[face] = cf; // kept for the program's lifetime, like the FreeType face
    return cf;
}

} // namespace

std::string FontPath(Face face) {
    const char* file = "LiberationSans-Regular.ttf";
    switch (face) {
    case Face::SansRegular:
        file = "LiberationSans-Regular.ttf";
        break;
    case Face::SansBold:
        file = "LiberationSans-Bold.ttf";
        break;
    case Face::MonoBold:
        file = "LiberationMono-Bold.ttf";
        break;
    case Face::SerifBold:
        file = "LiberationSerif-Bold.ttf";
        break;
    case Face::SerifRegular:
        file = "LiberationSerif-Regular.ttf";
        break;
    case Face::SerifItalic:
        file = "LiberationSerif-Italic.ttf";
        break;
    }
    return FontDirectory() + file;
}

// Crisp text has no antialiasing, so glyph edges get no partly covered pixels. Hinted metrics
// round advances to whole pixels, which TextWidth then reports.
void SetFont(cairo_t* cr, Face face, double pixelSize, bool crisp) {
    cairo_set_font_face(cr, LoadFace(face));
    cairo_set_font_size(cr, pixelSize);
    cairo_font_options_t* o = cairo_font_options_create();
    cairo_font_options_set_antialias(o, crisp ? CAIRO_ANTIALIAS_NONE : CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(o, crisp ? CAIRO_HINT_STYLE_FULL : CAIRO_HINT_STYLE_SLIGHT);
    cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_ON);
    cairo_set_font_options(cr, o);
    cairo_font_options_destroy(o);
}

// Measures the advance, including trailing spaces, rather than the inked width. The copy supplies
// the terminating null that cairo needs.
double TextWidth(cairo_t* cr, std::string_view text) {
    std::string s(text);
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    return e.x_advance;
}

// y is the baseline. Rounding the start keeps glyphs on whole pixels: a width of 31 centred on 100
// starts at 84.5, drawn at 85. The path is cleared because cairo leaves a current point after the
// text.
void DrawText(cairo_t* cr, std::string_view text, double x, double y, Align align) {
    double w = TextWidth(cr, text);
    if (align == Align::Centre)
        x -= w / 2;
    else if (align == Align::Right)
        x -= w;
    std::string s(text);
    cairo_move_to(cr, std::round(x), std::round(y));
    cairo_show_text(cr, s.c_str());
    cairo_new_path(cr);
}

namespace {
double CapHeight(cairo_t* cr) {
    cairo_text_extents_t e;
    cairo_text_extents(cr, "H", &e);
    return -e.y_bearing;
}

// Breaks greedily at spaces and keeps newlines as paragraph ends. Runs of spaces collapse, a blank
// paragraph yields an empty line, and empty text yields none.
std::vector<std::string> Wrap(cairo_t* cr, std::string_view text, double w) {
    std::vector<std::string> lines;
    std::istringstream paragraphs{std::string(text)};
    std::string paragraph;
    while (std::getline(paragraphs, paragraph)) {
        std::istringstream words(paragraph);
        std::string word, line;
        while (words >> word) {
            std::string candidate = line.empty() ? word : line + " " + word;
            // A word wider than w still gets its own line and overhangs; without the empty check a
            // blank line would precede it.
            if (!line.empty() && TextWidth(cr, candidate) > w) {
                lines.push_back(line);
                line = word;
            } else {
                line = candidate;
            }
        }
        lines.push_back(line);
    }
    return lines;
}
} // namespace

// Centres by capital height, so descenders do not shift the text. With h 20 and capitals 10 high,
// the baseline is at y + 15, leaving 5 above and below.
void DrawTextInBox(cairo_t* cr, std::string_view text, double x, double y, double w, double h) {
    double cap = CapHeight(cr);
    DrawText(cr, text, x + w / 2, y + (h + cap) / 2, Align::Centre);
}

// The block runs from the capitals' top on the first line to the last baseline. Three lines at
// spacing 14 with capitals of 10 make 38; in a height of 60 the first baseline is y + 21 and the
// last y + 49. Nothing is clipped, so too many lines spill out equally above and below.
int DrawWrapped(cairo_t* cr, std::string_view text, double x, double y, double w, double h,
                double lineHeight, Align align) {
    auto lines = Wrap(cr, text, w);
    double cap = CapHeight(cr);
    double block = (double(lines.size()) - 1) * lineHeight + cap;
    double baseline = y + (h - block) / 2 + cap;
    for (const auto& line : lines) {
        double lx = align == Align::Centre ? x + w / 2 : align == Align::Right ? x + w : x;
        DrawText(cr, line, lx, baseline, align);
        baseline += lineHeight;
    }
    return int(lines.size());
}

void DrawOutlined(cairo_t* cr, std::string_view text, double x, double y, Align align, Colour fill,
                  Colour outline, double width) {
    double w = TextWidth(cr, text);
    if (align == Align::Centre)
        x -= w / 2;
    else if (align == Align::Right)
        x -= w;
    std::string s(text);
    cairo_move_to(cr, std::round(x), std::round(y));
    cairo_text_path(cr, s.c_str());
    SetColour(cr, outline);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The stroke straddles the glyph edge and the fill then covers its inner half, so a width of 4
    // shows about 2 pixels of outline. The path must be preserved for that fill.
    cairo_stroke_preserve(cr);
    SetColour(cr, fill);
    cairo_fill(cr);
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // A radius above half the shorter side would make the corner arcs overlap: a 40 by 10 box
    // asked for 8 gets 5, with semicircular ends.
    r = std::min({r, w / 2, h / 2});
    // Prevents a line from any earlier current point to the first arc; cairo itself joins the four
    // arcs with the straight sides.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -std::numbers::pi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, std::numbers::pi / 2);
    cairo_arc(cr, x + r, y + h - r, r, std::numbers::pi / 2, std::numbers::pi);
    cairo_arc(cr, x + r, y + r, r, std::numbers::pi, 3 * std::numbers::pi / 2);
    cairo_close_path(cr);
}

void FillVertical(cairo_t* cr, double x, double y, double w, double h, Colour top, Colour bottom) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r / 255.0, top.g / 255.0, top.b / 255.0);
    cairo_pattern_add_color_stop_rgb(p, 1, bottom.r / 255.0, bottom.g / 255.0, bottom.b / 255.0);
    cairo_rectangle(cr, x, y, w, h);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // Drops this function's reference; the context holds its own while the gradient remains its
    // source.
    cairo_pattern_destroy(p);
}

} // namespace assetgen
