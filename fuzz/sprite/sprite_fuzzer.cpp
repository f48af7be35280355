// Feeds arbitrary bytes to the sprite-file reader, fills a surface with the
// frames it accepted, and reads every frame back through GetPixel and a sprite
// drawn and hit-tested on the surface.

#include "engine/graphics/graphics.h"
#include "engine/graphics/scaled_sprite.h"
#include "engine/graphics/sprite_map.h"
#include "engine/graphics/surface.h"

#include <cstddef>
#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static GGraphics graphics;
    static bool ready = graphics.Initialize(nullptr, 640, 480, 8);
    GSpriteMap map;
    if (!ready || !map.LoadFromBytes(std::span<const std::uint8_t>(data, size)))
        return 0;
    GColour colours[256];
    map.GetColours(256, colours);
    // Surfaces are only made for maps of a modest size, to keep each run quick.
    if (static_cast<long long>(map.SurfaceWidth()) * map.SurfaceHeight() > 4 * 1024 * 1024 ||
        map.SurfaceWidth() < 1 || map.SurfaceHeight() < 1)
        return 0;
    GSurface surface;
    if (!surface.CreateFromSpriteMap(&graphics, &map))
        return 0;
    for (const auto& c : map.Components()) {
        for (int y = -1; y <= c->Height() && y < 64; ++y)
            for (int x = -1; x <= c->Width() && x < 64; ++x)
                map.GetPixel(c->FrameId(), x, y, &surface);
        GScaledSprite sprite(5, 5, 1, &surface, c->FrameSet(), &map);
        sprite.AttachTo(graphics.Back(), nullptr);
        sprite.SetMirror(true, false);
        sprite.Draw(nullptr, graphics.Scratch(), false);
        sprite.HitTest(5, 5);
        sprite.SetScale(0.5);
        sprite.Draw(nullptr, graphics.Scratch(), false);
        sprite.HitTest(6, 6);
    }
    return 0;
}
