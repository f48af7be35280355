#pragma once
// GDI-style text on 8-bit pictures: fonts by face, height and weight, glyphs
// written in one palette index with a transparent background (no
// anti-aliasing), and DrawText's layout: centring, word wrap, clipping to a
// rectangle and "&" prefix handling ("&&" shows "&", "&x" underlines x).
// Line breaks are "\n", "\r" and the pairs "\n\r" and "\r\n", each pair one break.

#include "plat/palette_entry.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace plat {

// Where text is drawn: 8-bit pixels with a pitch in bytes.
struct PixelTarget {
    std::uint8_t* pixels = nullptr;
    int pitch = 0;
    int width = 0;
    int height = 0;
};

struct TextRect {
    int left = 0, top = 0, right = 0, bottom = 0; // right and bottom excluded
};

enum TextFormat : unsigned {
    kTextLeft = 0,
    kTextCentre = 0x1,  // each line centred horizontally
    kTextVCentre = 0x4, // single line centred vertically
    kTextSingleLine = 0x20,
    kTextWordBreak = 0x10,
    kTextNoClip = 0x100,
    kTextNoPrefix = 0x800,
    kTextCalcRect = 0x400, // measure only: the rectangle's bottom (and right) grow to fit
};

class Font {
public:
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // A font by GDI face name ("Courier" is Liberation Mono, anything else
    // Liberation Sans), cell height in pixels (as a positive GDI height) and
    // weight (700 and more is bold). Null when no font file can be found.
    static std::unique_ptr<Font> Create(std::string_view face, int height, int weight);

    int Height() const; // line height in pixels
    int Ascent() const;
    int TextWidth(std::string_view utf8) const;

    struct Impl;
    explicit Font(std::unique_ptr<Impl> impl);
    const Impl& Get() const { return *impl; }

private:
    std::unique_ptr<Impl> impl;
};

// Draws text into rect and returns the height of the text drawn (or measured).
int DrawText(const PixelTarget& target, const Font& font, std::string_view utf8, TextRect& rect,
             std::uint8_t colourIndex, unsigned format);

// Draws one line of text as it stands (no prefixes, no breaks) with its top
// left at (x, y), writing only inside clip.
void DrawTextLine(const PixelTarget& target, const Font& font, std::string_view utf8, int x, int y,
                  const TextRect& clip, std::uint8_t colourIndex);

// The palette index whose colour is nearest to (red, green, blue); the first
// of equally near ones.
std::uint8_t NearestPaletteIndex(std::span<const PaletteEntry> palette, std::uint8_t red,
                                 std::uint8_t green, std::uint8_t blue);

} // namespace plat
