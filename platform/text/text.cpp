/*
 * Measures text and draws it with SDL_ttf into a buffer of palette indices, one byte a pixel.
 * Font::Create starts the library and picks a point size that fits the requested height; the
 * resulting Font is what the drawing calls need. DrawText breaks its text into raw lines, then
 * either measures them or strips their prefix marks and hands them to DrawLine, which writes
 * through Plot. Measuring and drawing both pass text through Shown, so a substituted glyph takes
 * the same room in a computed width as on the picture.
 */
#include "plat/text.h"

#include "plat/files.h"
#include "plat/input.h"

#include <SDL_ttf.h>
#include <algorithm>
#include <climits>
#include <vector>

namespace plat {

// Holds the SDL_ttf handle, which the Font owning this Impl closes in its destructor.
struct Font::Impl {
    TTF_Font* font = nullptr;
};

namespace {

constexpr const char* kSystemFontFolder = "/usr/share/fonts/truetype/liberation2/";

bool EnsureTtf() {
    // Evaluated once: a failed start is remembered and not tried again. Asking TTF_WasInit first
    // avoids raising SDL_ttf's count of initialisations when something else has already started
    // it.
    static const bool ready = TTF_WasInit() || TTF_Init() == 0;
    return ready;
}

// Any face containing "courier" in any case, such as "Courier New", gets the monospaced family;
// all other names get the sans one.
std::string FontFile(std::string_view face, bool bold) {
    std::string lower(face);
    // The lambda takes an unsigned char because tolower is undefined for negative values, which
    // bytes above 0x7F can be as plain char.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const bool mono = lower.find("courier") != std::string::npos;
    if (mono)
        return bold ? "LiberationMono-Bold.ttf" : "LiberationMono-Regular.ttf";
    return bold ? "LiberationSans-Bold.ttf" : "LiberationSans-Regular.ttf";
}

// The data directory's copy of the font, else the system's.
std::string FontPath(const std::string& file) {
    if (auto found = FindGameFile("fonts/" + file))
        return found->string();
    // Whether this file exists is not checked here; a missing one shows up as a failed
    // TTF_OpenFont in Font::Create.
    return kSystemFontFolder + file;
}

// One line of text with its prefix marks taken out.
struct Line {
    std::string text;
    // Counts in the stripped text, not the source; -1 means no underline.
    int underlined = -1; // byte offset of the character to underline
};

// With prefix on, "E&xit" becomes "Exit" with underlined 1, and "A && B" becomes "A & B" with no
// underline. A lone mark at the very end is dropped, and of several marks the last one wins. With
// prefix off the text is copied as it is.
Line StripPrefix(std::string_view text, bool prefix) {
    Line line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (prefix && text[i] == '&') {
            if (i + 1 < text.size() && text[i + 1] == '&') {
                line.text += '&';
                ++i;
                continue;
            }
            if (i + 1 < text.size())
                line.underlined = static_cast<int>(line.text.size());
            continue;
        }
        line.text += text[i];
    }
    return line;
}

// Splits at the line breaks; "\n\r" and "\r\n" count as one.
std::vector<std::string_view> SplitBreaks(std::string_view text) {
    // There is one more part than there are breaks, so empty text gives one empty part and still
    // counts as a line. "a\r\nb" gives two parts, while "a\n\nb" gives three, since only two
    // different break characters pair up.
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' && text[i] != '\r')
            continue;
        parts.push_back(text.substr(start, i - start));
        if (i + 1 < text.size() && (text[i + 1] == '\n' || text[i + 1] == '\r') &&
            text[i + 1] != text[i])
            ++i;
        start = i + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

constexpr std::uint32_t kWhiteSquare = 0x25A1;

// The text as the font can show it: a character the font lacks, and a
// malformed byte, become one replacement glyph, so nothing is ever drawn as
// garbage.
std::string Shown(TTF_Font* font, std::string_view text) {
    // Pure ASCII skips the decoding and the glyph lookups.
    bool plain = true;
    for (char c : text)
        plain = plain && static_cast<unsigned char>(c) < 0x80;
    if (plain)
        return std::string(text);
    // The replacement character, else a white square (which the bundled
    // fonts have), else a question mark.
    std::uint32_t replacement = '?';
    // The test against '?' makes the first candidate the font provides win.
    for (std::uint32_t candidate : {input::kReplacementCharacter, kWhiteSquare})
        if (replacement == '?' && TTF_GlyphIsProvided32(font, candidate))
            replacement = candidate;
    std::string out;
    for (std::uint32_t code : input::DecodeUtf8(text))
        out += input::EncodeUtf8(code < 0x80 || TTF_GlyphIsProvided32(font, code) ? code
                                                                                  : replacement);
    return out;
}

int Width(TTF_Font* font, const std::string& text) {
    int w = 0, h = 0;
    // Empty text and a failed measurement both count as zero width, so callers need no error path.
    if (text.empty() || TTF_SizeUTF8(font, Shown(font, text).c_str(), &w, &h) != 0)
        return 0;
    return w;
}

// Breaks one paragraph into lines no wider than width, at spaces; a word
// wider than the line stands alone (and is clipped).
std::vector<std::string> WrapParagraph(TTF_Font* font, std::string_view paragraph, int width,
                                       bool prefix) {
    std::vector<std::string> lines;
    std::string current;
    std::size_t i = 0;
    // The bound is inclusive so that an empty paragraph still yields one empty line, and a
    // trailing space is kept as an empty last word.
    while (i <= paragraph.size()) {
        std::size_t end = paragraph.find(' ', i);
        if (end == std::string_view::npos)
            end = paragraph.size();
        const std::string word(paragraph.substr(i, end - i));
        const std::string candidate = current.empty() ? word : current + " " + word;
        // Widths are taken without the prefix marks, but the lines are returned with them still
        // in. DrawText strips them later; stripping twice would turn "&&&&" into a single "&".
        if (!current.empty() && Width(font, StripPrefix(candidate, prefix).text) > width) {
            lines.push_back(current);
            current = word;
        } else {
            current = candidate;
        }
        i = end + 1;
    }
    lines.push_back(current);
    return lines;
}

void Plot(const PixelTarget& target, const TextRect& clip, bool clipped, int x, int y,
          std::uint8_t colour) {
    // Checked even when clipping is off, because text may start left of or above the buffer and a
    // write there would land outside it.
    if (x < 0 || y < 0 || x >= target.width || y >= target.height)
        return;
    // Right and bottom are exclusive, as in the target check above.
    if (clipped && (x < clip.left || x >= clip.right || y < clip.top || y >= clip.bottom))
        return;
    target.pixels[static_cast<std::ptrdiff_t>(y) * target.pitch + x] = colour;
}

// Here x and y are the top left of the line, not its baseline. Background pixels are left
// untouched, so text lies over what is already there.
void DrawLine(const PixelTarget& target, TTF_Font* font, const Line& line, int x, int y,
              const TextRect& clip, bool clipped, std::uint8_t colour) {
    if (!line.text.empty()) {
        // The colour does not matter: only whether a pixel is non-zero is read, and the caller's
        // palette index is what gets written.
        const SDL_Color white{255, 255, 255, 255};
        SDL_Surface* glyphs = TTF_RenderUTF8_Solid(font, Shown(font, line.text).c_str(), white);
        if (glyphs) {
            // A solid rendering is 8-bit: index 0 is the background.
            for (int gy = 0; gy < glyphs->h; ++gy) {
                const auto* row = static_cast<const std::uint8_t*>(glyphs->pixels) +
                                  static_cast<std::ptrdiff_t>(gy) * glyphs->pitch;
                for (int gx = 0; gx < glyphs->w; ++gx)
                    if (row[gx] != 0)
                        Plot(target, clip, clipped, x + gx, y + gy, colour);
            }
            SDL_FreeSurface(glyphs);
        }
    }
    if (line.underlined >= 0 && line.underlined < static_cast<int>(line.text.size())) {
        const int from = x + Width(font, line.text.substr(0, line.underlined));
        std::size_t next = static_cast<std::size_t>(line.underlined) + 1;
        // UTF-8 continuation bytes have the form 10xxxxxx. For "é", stored as C3 A9, this steps
        // past A9 so that the width below is never measured on half a character.
        while (next < line.text.size() && (line.text[next] & 0xC0) == 0x80)
            ++next; // the whole UTF-8 character
        const int to = x + Width(font, line.text.substr(0, next));
        const int underlineY = y + TTF_FontAscent(font) + 1;
        for (int ux = from; ux < to; ++ux)
            Plot(target, clip, clipped, ux, underlineY, colour);
    }
}

} // namespace

Font::Font(std::unique_ptr<Impl> i) : impl(std::move(i)) {}

Font::~Font() {
    // A Font may outlive SDL_ttf's shutdown, after which closing the handle would use a library
    // that is gone.
    if (impl && impl->font && TTF_WasInit())
        TTF_CloseFont(impl->font);
}

std::unique_ptr<Font> Font::Create(std::string_view face, int height, int weight) {
    if (!EnsureTtf() || height == 0)
        return nullptr;
    const std::string path = FontPath(FontFile(face, weight >= 700));
    // A negative height is the character height; a positive one the cell
    // height: take the largest size whose lines fit in it.
    const int wanted = std::abs(height);
    TTF_Font* chosen = nullptr;
    // For height 16 the sizes 18, 17, 16 and so on are opened until the line height is at most 16;
    // for -16 the ascent is compared instead. Size 4 is accepted even when it is still too tall.
    // Each rejected font is closed before the next is opened.
    for (int size = wanted + 2; size >= 4; --size) {
        TTF_Font* font = TTF_OpenFont(path.c_str(), size);
        if (!font)
            return nullptr;
        const int measured = height > 0 ? TTF_FontHeight(font) : TTF_FontAscent(font);
        if (measured <= wanted || size == 4) {
            chosen = font;
            break;
        }
        TTF_CloseFont(font);
    }
    if (!chosen)
        return nullptr;
    TTF_SetFontHinting(chosen, TTF_HINTING_MONO);
    auto impl = std::make_unique<Impl>();
    impl->font = chosen;
    return std::make_unique<Font>(std::move(impl));
}

int Font::Height() const {
    return TTF_FontHeight(impl->font);
}

int Font::Ascent() const {
    return TTF_FontAscent(impl->font);
}

// Measures the text as given, so an '&' counts as a character and is not treated as a prefix mark.
int Font::TextWidth(std::string_view utf8) const {
    return Width(impl->font, std::string(utf8));
}

// Returns the height of all lines together, whether it draws or only measures. With kTextCalcRect
// nothing is drawn and rect is resized instead; otherwise rect is only read.
int DrawText(const PixelTarget& target, const Font& font, std::string_view utf8, TextRect& rect,
             std::uint8_t colourIndex, unsigned format) {
    TTF_Font* ttf = font.Get().font;
    const bool prefix = !(format & kTextNoPrefix);
    const int width = rect.right - rect.left;

    std::vector<std::string> raw;
    if (format & kTextSingleLine) {
        // Breaks vanish without a space in their place: "a\nb" becomes "ab". Single line also
        // takes precedence over word wrapping.
        std::string joined;
        for (std::string_view part : SplitBreaks(utf8))
            joined += part;
        raw.push_back(joined);
    } else {
        for (std::string_view paragraph : SplitBreaks(utf8)) {
            if (format & kTextWordBreak) {
                for (std::string& line : WrapParagraph(ttf, paragraph, width, prefix))
                    raw.push_back(std::move(line));
            } else {
                raw.emplace_back(paragraph);
            }
        }
    }
    const int lineHeight = TTF_FontHeight(ttf);
    const int total = lineHeight * static_cast<int>(raw.size());

    if (format & kTextCalcRect) {
        int widest = 0;
        for (const std::string& line : raw)
            widest = std::max(widest, Width(ttf, StripPrefix(line, prefix).text));
        // Wrapped text keeps the caller's width unless a single word exceeds it: in a width of
        // 100, a word 130 wide moves the right edge to left + 130.
        if (!(format & kTextWordBreak) || widest > width)
            rect.right = rect.left + widest;
        rect.bottom = rect.top + total;
        return total;
    }

    int y = rect.top;
    if ((format & kTextSingleLine) && (format & kTextVCentre))
        y = rect.top + (rect.bottom - rect.top - lineHeight) / 2;
    const bool clipped = !(format & kTextNoClip);
    for (const std::string& text : raw) {
        const Line line = StripPrefix(text, prefix);
        int x = rect.left;
        // Text wider than the rectangle gets a negative offset and overhangs both sides equally:
        // 130 in 100 starts 15 pixels left of the edge.
        if (format & kTextCentre)
            x = rect.left + (width - Width(ttf, line.text)) / 2;
        DrawLine(target, ttf, line, x, y, rect, clipped, colourIndex);
        y += lineHeight;
    }
    return total;
}

// Draws one line with no splitting or prefix handling, so '&' appears as itself, and always clips
// to clip.
void DrawTextLine(const PixelTarget& target, const Font& font, std::string_view utf8, int x, int y,
                  const TextRect& clip, std::uint8_t colourIndex) {
    Line line;
    line.text = std::string(utf8);
    DrawLine(target, font.Get().font, line, x, y, clip, true, colourIndex);
}

std::uint8_t NearestPaletteIndex(std::span<const PaletteEntry> palette, std::uint8_t red,
                                 std::uint8_t green, std::uint8_t blue) {
    int best = 0;
    long bestDistance = LONG_MAX;
    // Stops at 256 entries because the result must fit in a byte. An empty palette gives 0.
    for (std::size_t i = 0; i < palette.size() && i < 256; ++i) {
        const long dr = palette[i].red - red, dg = palette[i].green - green,
                   db = palette[i].blue - blue;
        const long distance = dr * dr + dg * dg + db * db;
        // Strictly less, so among equally near entries the lowest index wins.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = static_cast<int>(i);
        }
    }
    return static_cast<std::uint8_t>(best);
}

} // namespace plat
