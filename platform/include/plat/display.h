#pragma once
// The display: 8-bit surfaces in memory, blits, clippers and palettes, and the
// device with its two-page primary surface. The picture the player sees is the
// primary page converted through its palette; presentation (display_present.h)
// hands it to the backend whenever it changed.
//
// Results and flag values are those of the DirectDraw calls the engine was
// written against, so that the engine can keep its own arithmetic on them.

#include "plat/palette_entry.h"
#include "plat/rect.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace plat {

// Result codes.
inline constexpr int kDisplayOk = 0;
inline constexpr int kDisplayGeneric = static_cast<int>(0x80004005);
inline constexpr int kDisplayInvalidParams = static_cast<int>(0x80070057);
inline constexpr int kDisplaySurfaceLost = static_cast<int>(0x887601C2);
inline constexpr int kDisplayInvalidRect = static_cast<int>(0x88760096);
inline constexpr int kDisplayCantClip = static_cast<int>(0x8876021C);    // fast blit and a clipper
inline constexpr int kDisplaySurfaceBusy = static_cast<int>(0x887601AE); // flip while locked
inline constexpr int kDisplayNoMode = static_cast<int>(0x887600E1);      // no display mode set
inline constexpr int kDisplayNotFlippable = static_cast<int>(0x88760234);

// Flags of the fast blit.
inline constexpr unsigned kBltFastSrcColorKey = 0x1;
inline constexpr unsigned kBltFastWait = 0x10;
// Flags of the normal blit.
inline constexpr unsigned kBltColorFill = 0x400;
inline constexpr unsigned kBltDdFx = 0x800;
inline constexpr unsigned kBltKeySrc = 0x8000;
inline constexpr unsigned kBltWait = 0x1000000;
// Effects of the normal blit (with kBltDdFx).
inline constexpr unsigned kFxMirrorLeftRight = 0x2;
inline constexpr unsigned kFxMirrorUpDown = 0x4;

// 256 colours, all usable. Every change bumps Generation(), which tells the
// presentation that the picture changed although no pixel did.
class Palette {
public:
    Palette();
    explicit Palette(const PaletteEntry* entries, int count = 256);

    // Entries outside 0..255 are ignored; returns false when nothing was in range.
    bool SetEntries(int first, int count, const PaletteEntry* entries);
    bool GetEntries(int first, int count, PaletteEntry* out) const;
    const std::array<PaletteEntry, 256>& Entries() const { return entries_; }
    unsigned Generation() const { return generation_; }

private:
    std::array<PaletteEntry, 256> entries_{};
    unsigned generation_ = 0;
};

// A clip list of one rectangle for the normal blit of the surface it is attached to.
class Clipper {
public:
    void SetClipRect(const Rect& rect) { clip_ = rect; }
    const Rect& ClipRect() const { return clip_; }

private:
    Rect clip_{};
};

class Display;
struct FrameView;

struct BltFx {
    unsigned effects = 0;        // kFxMirrorLeftRight, kFxMirrorUpDown
    std::uint8_t fillColour = 0; // the index of a colour fill
    // A stretch normally samples source offset floor(d * source size / destination
    // size). With a scale here it samples trunc(d / scale) instead (clamped to the
    // source), the rule the sprites' hit tests use, so what is drawn is what is hit.
    double scale = 0;
};

// One 8-bit surface. Pixels live in memory; Lock hands out the memory itself.
class Surface {
public:
    // An off-screen surface; pixels start at 0. Sizes below 1 make an empty surface.
    Surface(int width, int height);
    ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    int Pitch() const { return pitch_; } // bytes from one row to the next, >= width
    bool IsPrimary() const;
    bool IsBackBuffer() const;

    // The pixel memory for reading (tests, presentation); writes go through Lock.
    const std::uint8_t* Pixels() const { return pixels_.data(); }
    std::uint8_t PixelAt(int x, int y) const { return pixels_[y * pitch_ + x]; }

    // Source colour key (one index: low = high).
    void SetColorKey(int index);
    void ClearColorKey() { hasKey_ = false; }
    bool HasColorKey() const { return hasKey_; }
    std::uint8_t ColorKey() const { return key_; }

    // Locks the whole surface. A surface locked for writing marks the primary
    // page changed. Locks nest; Unlock releases one.
    int Lock(std::uint8_t** bits, int* pitch);
    int Unlock();
    bool IsLocked() const { return locks_ > 0; }

    // Surface memory is never lost on Linux; MarkLost lets tests run the paths
    // that restore it. A lost surface fails blits and locks until Restore.
    void MarkLost() { lost_ = true; }
    bool IsLost() const { return lost_; }
    int Restore();

    // The clipper used by the normal blit onto this surface (none: the blit
    // rectangle must lie inside the surface). The fast blit refuses to run
    // while one is attached.
    void SetClipper(std::shared_ptr<Clipper> clipper) { clipper_ = std::move(clipper); }
    const std::shared_ptr<Clipper>& GetClipper() const { return clipper_; }

    void SetPalette(std::shared_ptr<Palette> palette);
    const std::shared_ptr<Palette>& GetPalette() const { return palette_; }

    // Fast blit: srcRect (null: all of src) of src to (x, y), 1:1 and unclipped.
    // Fails with kDisplayCantClip when a clipper is attached and with
    // kDisplayInvalidRect when either rectangle leaves its surface.
    int BltFast(int x, int y, Surface& src, const Rect* srcRect, unsigned flags);

    // Normal blit: srcRect of src stretched (nearest neighbour) into dstRect
    // (null: whole surfaces), optionally keyed and mirrored, clipped by the
    // attached clipper. A colour fill takes no source.
    int Blt(const Rect* dstRect, Surface* src, const Rect* srcRect, unsigned flags,
            const BltFx* fx = nullptr);

    // Colour fill of rect (null: the whole surface), honouring the clipper.
    int Fill(const Rect* rect, std::uint8_t index);

private:
    friend class Display;
    void NoteWrite();

    int width_ = 0;
    int height_ = 0;
    int pitch_ = 0;
    std::vector<std::uint8_t> pixels_;
    bool hasKey_ = false;
    std::uint8_t key_ = 0;
    int locks_ = 0;
    bool lost_ = false;
    std::shared_ptr<Clipper> clipper_;
    std::shared_ptr<Palette> palette_;
    Display* display_ = nullptr; // set for the two pages of the primary
    bool primary_ = false;
    bool back_ = false;
};

// A drawing context on a surface: what text and picture drawing write to.
struct DrawContext {
    Surface* surface = nullptr;
};

// The display device: the mode, the two pages of the primary surface and
// flipping. One device exists at a time; it is what presentation shows.
class Display {
public:
    Display();
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    // Takes the screen at the given mode (8 bits per pixel only) through the
    // backend's mode handler; the pages are made by CreatePrimary.
    int SetDisplayMode(int width, int height, int bitsPerPixel);
    // Gives the screen back to the desktop.
    int RestoreDisplayMode();
    bool HasMode() const { return modeWidth_ > 0; }
    int ModeWidth() const { return modeWidth_; }
    int ModeHeight() const { return modeHeight_; }

    // Makes the primary surface with one back buffer at the mode's size.
    int CreatePrimary();
    void ReleasePrimary();
    Surface* Primary() { return primary_.get(); }
    Surface* BackBuffer() { return back_.get(); }

    // Swaps the contents of the two pages and presents the new picture.
    int Flip();
    // Makes the page that was visible when the primary was created visible again.
    int FlipToGdiSurface();

    // Hands the primary page and its palette to the presentation handler,
    // unless they show exactly what was handed on last time: a picture is
    // presented once, however often it is flipped or written unchanged.
    // True when it was handed on.
    bool Present();
    // Presents when a write or a palette change happened since the last
    // present; true when a new picture was handed on.
    bool PresentIfDirty();
    bool IsDirty() const;
    void MarkDirty() { dirty_ = true; }

private:
    // Keeps a copy of the picture; false when it is the one kept already.
    bool RememberShown(const FrameView& frame);

    int modeWidth_ = 0;
    int modeHeight_ = 0;
    std::unique_ptr<Surface> primary_;
    std::unique_ptr<Surface> back_;
    bool swapped_ = false;
    bool dirty_ = false;
    const Palette* presentedPalette_ = nullptr;
    unsigned presentedGeneration_ = 0;
    // What was last handed on: the page's pixels (rows tightly packed) and colours.
    std::vector<std::uint8_t> shownPixels_;
    std::array<PaletteEntry, 256> shownColours_{};
    bool shown_ = false;
};

// The device alive now, or null.
Display* CurrentDisplay();

} // namespace plat
