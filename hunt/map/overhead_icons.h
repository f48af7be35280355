#pragma once
// GOverheadIcons: the overhead sprite file "Overhead.spf" with its surface and
// one sprite per frame set, loaded once and drawn wherever the map needs an
// icon: terrain cells and trees into the map picture, features, animals and
// the information picture onto the screen.

#include "plat/geometry.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

class GGraphics;
class GSprite;
class GSpriteMap;
class GSurface;

class GOverheadIcons {
public:
    static constexpr const char* kFile = "Overhead.spf";

    GOverheadIcons();
    ~GOverheadIcons();

    // Reads the file and makes its surface and sprites; false (nothing kept)
    // when either cannot be made.
    bool Load(GGraphics* graphics, const std::string& file = kFile);
    bool Loaded() const { return surface != nullptr; }

    // The sprite of a frame set; null when the file has no such set.
    GSprite* Icon(std::int32_t frameSet);
    // Draws frame index of the set with its hotspot at point onto a surface,
    // clipped to clip when given; false when there is nothing to draw.
    bool Draw(std::int32_t frameSet, int frameIndex, plat::Point point, GSurface* onto,
              const plat::Rect* clip = nullptr);
    // The size of a set's first frame; (0, 0) when there is none.
    plat::Point FrameSize(std::int32_t frameSet);

    GSpriteMap* Sprites() const { return spriteMap.get(); }
    GSurface* Surface() const { return surface.get(); }

private:
    std::unique_ptr<GSpriteMap> spriteMap;
    std::unique_ptr<GSurface> surface;
    std::map<std::int32_t, std::unique_ptr<GSprite>> sprites;
};
