/*
 * Loads one sprite file, builds a surface from it and hands out sprites that are made on first
 * request. Draw and FrameSize both go through Icon, which fills the cache, so each frame set is
 * built once per load. The sprites are made on raw pointers to the surface and the sprite map, so
 * they must never outlive either.
 */
#include "hunt/map/overhead_icons.h"

#include "engine/graphics/frame.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_map.h"
#include "engine/graphics/surface.h"

GOverheadIcons::GOverheadIcons() = default;

GOverheadIcons::~GOverheadIcons() {
    sprites.clear();
    surface.reset();
    spriteMap.reset();
}

bool GOverheadIcons::Load(GGraphics* graphics, const std::string& file) {
    // With the surface gone as well, Icon answers null until a later load succeeds.
    sprites.clear();
    surface.reset();
    auto map = std::make_unique<GSpriteMap>();
    if (graphics == nullptr || !map->Load(file))
        return false;
    auto made = std::make_unique<GSurface>();
    if (!made->CreateFromSpriteMap(graphics, map.get()))
        return false;
    spriteMap = std::move(map);
    surface = std::move(made);
    return true;
}

GSprite* GOverheadIcons::Icon(std::int32_t frameSet) {
    if (!surface)
        return nullptr;
    auto found = sprites.find(frameSet);
    if (found == sprites.end()) {
        auto sprite = std::make_unique<GSprite>(0, 0, 0, surface.get(), frameSet, spriteMap.get());
        found = sprites.emplace(frameSet, std::move(sprite)).first;
    }
    // A set without frames stays cached but is answered as null, so asking again does not rebuild
    // it.
    return found->second->FrameCount() > 0 ? found->second.get() : nullptr;
}

bool GOverheadIcons::Draw(std::int32_t frameSet, int frameIndex, plat::Point point, GSurface* onto,
                          const plat::Rect* clip) {
    GSprite* sprite = Icon(frameSet);
    if (sprite == nullptr || onto == nullptr || !sprite->SetFrame(frameIndex))
        return false;
    sprite->AttachTo(onto, nullptr);
    sprite->MoveTo(point.x, point.y);
    return sprite->Draw(clip, nullptr, false);
}

plat::Point GOverheadIcons::FrameSize(std::int32_t frameSet) {
    GSprite* sprite = Icon(frameSet);
    if (sprite == nullptr || !sprite->SetFrame(0) || sprite->CurrentFrame() == nullptr)
        return {0, 0};
    const plat::Rect& r = sprite->CurrentFrame()->rect;
    return {r.Width(), r.Height()};
}
