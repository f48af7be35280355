#pragma once
// GScaledSprite: a sprite drawn at any scale (animals and scenery shrink with
// distance). The frame is stretched into the scratch surface and copied from
// there with the colour key; at scale exactly 1.0 the plain sprite path runs.
// Sizes round by adding 0.5 and truncating.

#include "engine/graphics/sprite.h"

class GScaledSprite : public GSprite {
public:
    GScaledSprite() = default;
    GScaledSprite(int x, int y, int depth, GSurface* source, int frameSet, GSpriteMap* map)
        : GSprite(x, y, depth, source, frameSet, map) {}
    // Leaves its list while it still has its scaled rectangle to report.
    ~GScaledSprite() override;

    void GetRect(plat::Rect* out) const override;
    void Reset() override;
    bool Draw(const plat::Rect* clip, GSurface* scratch, bool throughViewport) override;
    bool HitTest(int x, int y) override;
    bool DrawWhole() override;
    int AnchorX() const override;
    int AnchorY() const override;
    void MoveTo(int x, int y) override;

    // A negative scale is ignored; the hotspot stays where it was.
    void SetScale(double scale);
    double Scale() const { return scale; }

private:
    static int Round(double v) { return static_cast<int>(v + 0.5); }
    double scale = 1.0;
};
