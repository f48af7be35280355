/*
 * Turns palette pictures into RGBA, writes RGBA pictures as PNG through cairo, and draws a decoded
 * sprite file as one labelled preview. ContactSheet works in two passes: the first places each
 * frame and adds up the height, the second draws on a canvas of that height. ToRgba gives each
 * frame its transparency from the file's key before it is drawn.
 */
#include "tools/assetgen/core/contact_sheet.h"

#include "tools/assetgen/core/canvas.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace assetgen {

// The palette has 256 entries, so any 8-bit pixel is a valid index. A key of -1 equals no pixel
// value and leaves the whole picture opaque.
RgbaImage ToRgba(const IndexedImage& image, const Palette& palette, int key) {
    RgbaImage out(image.width, image.height);
    for (std::size_t i = 0; i < image.pixels.size(); ++i) {
        int v = image.pixels[i];
        const Colour& c = palette[std::size_t(v)];
        out.pixels[i] = {c.r, c.g, c.b, std::uint8_t(v == key ? 0 : 255)};
    }
    return out;
}

void WritePng(const RgbaImage& image, const std::filesystem::path& path) {
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path());
    cairo_surface_t* s = ToSurface(image);
    cairo_status_t status = cairo_surface_write_to_png(s, path.c_str());
    // Destroyed before the status is checked, so that a throw does not leak the surface.
    cairo_surface_destroy(s);
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + path.string());
}

Bytes EncodePng(const RgbaImage& image) {
    Bytes out;
    cairo_surface_t* s = ToSurface(image);
    cairo_status_t status = cairo_surface_write_to_png_stream(
        s,
        [](void* closure, const unsigned char* data, unsigned int length) {
            // Cairo hands over the PNG in pieces, so each is appended. The lambda captures nothing
            // because cairo takes a plain function pointer; it reaches the result through closure.
            auto* bytes = static_cast<Bytes*>(closure);
            bytes->insert(bytes->end(), data, data + length);
            return CAIRO_STATUS_SUCCESS;
        },
        &out);
    cairo_surface_destroy(s);
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot encode a PNG picture");
    return out;
}

namespace {
constexpr int kMargin = 8;
constexpr int kLabel = 14;
constexpr int kSheetWidth = 1400;

// Small icons are shown enlarged so that they can be judged.
int Zoom(const DecodedFrame& f) {
    // The longer side decides: a 12 x 30 frame has side 30 and is doubled to 24 x 60.
    int side = std::max(f.width, f.height);
    return side < 16 ? 4 : side < 40 ? 2 : 1;
}
} // namespace

RgbaImage ContactSheet(const DecodedSpriteFile& file, const std::string& title) {
    std::vector<int> sets;
    for (const auto& f : file.frames)
        if (std::find(sets.begin(), sets.end(), f.frameSet) == sets.end())
            sets.push_back(f.frameSet);
    std::sort(sets.begin(), sets.end());

    // Layout: one band per set, frames left to right, wrapping.
    struct Cell {
        const DecodedFrame* frame;
        int index, x, y;
    };
    std::vector<Cell> cells;
    std::vector<std::pair<int, int>> headings; // set, y
    int y = kMargin + 24;
    for (int set : sets) {
        headings.push_back({set, y});
        y += kLabel + 4;
        int x = kMargin, rowHeight = 0, index = 0;
        for (const DecodedFrame* f : file.set(set)) {
            int z = Zoom(*f);
            // At least 90 wide to leave room for the caption, which the height includes as well.
            int w = std::max(f->width * z, 90), h = f->height * z + kLabel + 6;
            // With cells 90 wide, starts lie 98 apart and 14 fit: the last begins at 8 + 13 * 98 =
            // 1282, while one more at 1380 would end past 1392. A frame wider than the row stays
            // at the left margin, where x > kMargin is false.
            if (x + w > kSheetWidth - kMargin && x > kMargin) {
                x = kMargin;
                y += rowHeight + kMargin;
                rowHeight = 0;
            }
            // The pointer refers into file.frames, not into the temporary list from set(), so it
            // still holds in the drawing pass.
            cells.push_back({f, index++, x, y});
            x += w + kMargin;
            rowHeight = std::max(rowHeight, h);
        }
        y += rowHeight + 2 * kMargin;
    }

    Canvas canvas(kSheetWidth, y);
    cairo_t* cr = canvas.cr();
    SetColour(cr, {72, 72, 80});
    cairo_paint(cr);
    SetFont(cr, Face::SansBold, 16);
    SetColour(cr, {255, 255, 255});
    DrawText(cr,
             title + "  (key " + std::to_string(file.keyIndex) + ", surface " +
                 std::to_string(file.surfaceWidth) + " x " + std::to_string(file.surfaceHeight) +
                 ")",
             kMargin, kMargin + 16);
    SetFont(cr, Face::SansBold, 12);
    for (auto [set, hy] : headings) {
        SetColour(cr, {255, 230, 120});
        DrawText(cr,
                 "set " + std::to_string(set) + "  (" + std::to_string(file.set(set).size()) +
                     " frames)",
                 kMargin, hy + 11);
    }
    SetFont(cr, Face::SansRegular, 10);
    for (const Cell& c : cells) {
        const DecodedFrame& f = *c.frame;
        int z = Zoom(f);
        int w = f.width * z, h = f.height * z;
        for (int cy = 0; cy < h; cy += 8)
            for (int cx = 0; cx < w; cx += 8) {
                bool dark = ((cx / 8) + (cy / 8)) % 2 != 0;
                SetColour(cr, dark ? Colour{150, 150, 150} : Colour{200, 200, 200});
                cairo_rectangle(cr, c.x + cx, c.y + cy, std::min(8, w - cx), std::min(8, h - cy));
                cairo_fill(cr);
            }
        RgbaImage pic = ToRgba(f.image, file.palette, file.keyIndex);
        cairo_surface_t* s = ToSurface(pic);
        cairo_save(cr);
        // Translating before scaling keeps the cell's position in sheet pixels; save and restore
        // confine both to this frame.
        cairo_translate(cr, c.x, c.y);
        cairo_scale(cr, z, z);
        cairo_set_source_surface(cr, s, 0, 0);
        // The filter belongs to the pattern that cairo_set_source_surface has just made, so it has
        // to be set after that call. Nearest keeps enlarged pixels sharp.
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_surface_destroy(s);
        // Hotspot: a red cross.
        double hx = c.x + (f.hotspot.x + 0.5) * z, hy = c.y + (f.hotspot.y + 0.5) * z;
        // The half pixel added above aims at the middle of the hotspot's pixel: at zoom 4, a
        // hotspot x of 3 lies 14 sheet pixels from the cell's left edge.
        SetColour(cr, {255, 0, 0});
        cairo_set_line_width(cr, 1);
        cairo_move_to(cr, hx - 4, hy);
        cairo_line_to(cr, hx + 4, hy);
        cairo_move_to(cr, hx, hy - 4);
        cairo_line_to(cr, hx, hy + 4);
        cairo_stroke(cr);
        SetColour(cr, {230, 230, 230});
        DrawText(cr,
                 "#" + std::to_string(c.index) + " id " + std::to_string(f.frameId) + " " +
                     std::to_string(f.width) + "x" + std::to_string(f.height),
                 c.x, c.y + h + kLabel - 2);
    }
    return canvas.image();
}

} // namespace assetgen
