#pragma once
// GGraphics: the display device. It takes the screen at 640 x 480 x 8, owns
// the primary surface, its back buffer and an 800 x 1000 scratch surface for
// scaled drawing, keeps the palette and its fades, and runs the redraw pass:
// every changed part of the screen is recorded as a dirty rectangle for the
// next and the following pass (the picture is double-buffered), and each pass
// repaints exactly those rectangles — background, then sprites far to near,
// then the overlay — into the back buffer, which the caller then flips.

#include "engine/base/object.h"
#include "engine/graphics/dirty_list.h"
#include "engine/graphics/graphics_info.h"
#include "plat/display.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace plat {
class Window;
}

// The steps of taking the display whose failure GGraphics::LastError names
// (the game's start-up failure box says which).
namespace graphics_error {
inline constexpr int InvalidObject = 1;
inline constexpr int NoInterface = 2;
inline constexpr int CooperativeLevel = 3;
inline constexpr int DeviceCaps = 4;
inline constexpr int DisplayMode = 5;
inline constexpr int Surfaces = 6;
inline constexpr int NoDirectDraw = 7;
} // namespace graphics_error

class GPalette;
class GSurface;
class GSpriteList;
class GViewport;

class GGraphics : public GObject {
public:
    static constexpr int scratchWidth = 800;
    static constexpr int scratchHeight = 1000;

    GGraphics();
    ~GGraphics() override;
    GGraphics(const GGraphics&) = delete;
    GGraphics& operator=(const GGraphics&) = delete;

    // Takes the screen; false with lastError set (graphics_error::DisplayMode or
    // Surfaces) on failure.
    bool Initialize(plat::Window* window, int width, int height, int bitsPerPixel);
    void ReleaseAll();
    // Gives the screen back when the program is deactivated.
    void Suspend();
    // Takes the screen again; stops, leaving the device not ready, at the first step that fails.
    void Resume();
    bool SetInfo(const GGraphicsInfo* info);
    void SetPalette(GPalette* palette);

    void AddDirtyAfterNext(const plat::Rect* rect);
    void AddDirtyNext(const plat::Rect* rect);
    // Both of the above: a change that must be redrawn into both pages.
    void AddDirty(const plat::Rect* rect);
    void RedrawDirty();
    void RedrawRect(const plat::Rect* rect);

    static constexpr int toPrimary = 1;
    static constexpr int toBack = 2;
    bool BlitToScreen(GSurface* surface, int targets, const plat::Rect* rect = nullptr);

    void SetGameColours();
    void RestoreSystemColours();
    // Darkens entries first .. first + count - 1 by percent of the saved palette.
    int FadePalette(int percent, int first, int count);
    // As FadePalette, only for the channels in mask (1 red, 2 green, 4 blue).
    int TintPalette(int percent, unsigned mask, int first, int count);
    void RestorePalette();

    bool IsReady() const { return ready; }
    bool IsRedrawing() const { return redrawing; }
    int LastError() const { return lastError; }
    int Width() const { return width; }
    int Height() const { return height; }
    int Depth() const { return depth; }
    plat::Display* Display() const { return display.get(); }
    GSurface* Primary() const { return primary.get(); }
    GSurface* Back() const { return back.get(); }
    GSurface* Scratch() const { return scratch.get(); }
    GViewport* FullViewport() const { return fullViewport; }
    GViewport* UpperViewport() const { return upperViewport; }
    GSpriteList* BackgroundSprites() const { return backgroundSprites; }
    GSpriteList* OverlaySprites() const { return overlaySprites; }
    GPalette* CurrentPalette() const { return palette; }
    // The rectangles waiting for the next pass and for the one after it.
    const GDirtyList& NextList() const { return *currentList; }
    const GDirtyList& AfterNextList() const { return *pendingList; }

private:
    void DeleteSurfaces();
    void EmptyDirtyLists();
    int ChangePalette(int percent, unsigned mask, int first, int count);

    std::unique_ptr<plat::Display> display;
    std::unique_ptr<GSurface> primary;
    std::unique_ptr<GSurface> back;
    std::unique_ptr<GSurface> scratch;
    GViewport* fullViewport = nullptr;
    GViewport* upperViewport = nullptr;
    GSpriteList* backgroundSprites = nullptr;
    GSpriteList* overlaySprites = nullptr;
    GDirtyList dirtyListA;
    GDirtyList dirtyListB;
    GDirtyList* pendingList = &dirtyListA;
    GDirtyList* currentList = &dirtyListB;
    GPalette* palette = nullptr;
    int width = 0;
    int height = 0;
    int depth = 0;
    std::array<std::uint32_t, 4> savedColours{};
    std::array<std::uint32_t, 4> gameColours{0x000000, 0xFFFFFF, 0xFFFFFF, 0x000000};
    std::array<int, 4> colourElements{5, 8, 13, 14};
    bool ready = false;
    bool redrawing = false;
    int lastError = 0;
    std::array<plat::PaletteEntry, 256> savedPalette{};
    bool savedPaletteValid = false;
    std::vector<plat::Rect> coveredRects; // kept between passes to save allocations
};
