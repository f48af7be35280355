#pragma once
// GSurface: one display surface — the primary with its back buffer, an
// off-screen surface, a surface filled from a picture or with all frames of a
// sprite file. It knows how to refill itself after a restore.

#include "engine/base/object.h"
#include "plat/display.h"

#include <cstdint>
#include <memory>

class GGraphics;
class GImage;
class GSpriteMap;

class GSurface : public GObject {
public:
    static constexpr unsigned capsPrimary = 0x218;
    static constexpr unsigned capsBackBuffer = 0x4;
    static constexpr unsigned capsOffScreen = 0x40;

    GSurface() = default;
    GSurface(const GSurface&) = delete;
    GSurface& operator=(const GSurface&) = delete;
    ~GSurface() override;

    // 0 x 0: the primary surface with one back buffer; both >= 1: an
    // off-screen surface filled with keyIndex; anything else fails.
    bool Create(GGraphics* graphics, int width, int height);
    bool CreateFromImage(GGraphics* graphics, GImage* image, bool keyed);
    bool CreateFromSpriteMap(GGraphics* graphics, GSpriteMap* map);
    // Makes this object the primary's back buffer.
    bool AttachBackBuffer(GSurface* primary);

    // Solid fill of rect (null: all); colour -1 is keyIndex.
    int Fill(const plat::Rect* rect, int colour);
    int Flip();
    // Locks the whole surface; lockedBits is then its memory.
    int Lock();
    int Unlock();
    int GetDC(plat::DrawContext* dc);
    int ReleaseDC(plat::DrawContext* dc);
    // Restores the memory and refills it from the picture or sprite file it
    // came from (or with keyIndex); 0 on success.
    int Restore();
    bool IsLost() const { return surface && surface->IsLost(); }

    // The transparent index, also set as the source colour key.
    void SetKeyIndex(int index);
    int KeyIndex() const { return keyIndex; }

    plat::Surface* Raw() const { return surface; }
    GGraphics* Graphics() const { return graphics; }
    GImage* Image() const { return image; }
    GSpriteMap* SpriteMap() const { return spriteMap; }
    int Width() const { return width; }
    int Height() const { return height; }
    int Pitch() const { return pitch; }
    unsigned Caps() const { return caps; }
    std::uint8_t* LockedBits() const { return lockedBits; }

    // Surfaces alive and the bytes they hold (pitch x height summed).
    static int AliveCount();
    static long long TotalBytes();

private:
    void Release();
    void ReadDescription();

    std::unique_ptr<plat::Surface> owned;
    plat::Surface* surface = nullptr;
    GImage* image = nullptr;
    GSpriteMap* spriteMap = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0;
    int keyIndex = 0;
    GGraphics* graphics = nullptr;
    unsigned caps = 0;
    std::uint8_t* lockedBits = nullptr;
    long long countedBytes = 0;
};
