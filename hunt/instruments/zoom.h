#pragma once
// GZoom: a magnified inset of the scene — the binoculars and the scopes of
// the rifle and the pistol. Each frame it takes the part of the panorama
// behind the middle of its window, stretches it over the window of its own
// surface, draws the scene's sprites enlarged at their enlarged places (the
// snow flakes at their enlarged places but at their own size, the rain where
// it falls on the screen), lays its frame picture over it (the lens, in the
// lens colour, lets the scene through) and copies the whole onto the back
// buffer where the frame picture stands, keyed so that the parts of the
// picture in the transparent colour show the normal scene.
//
// A source that crosses the panorama's right edge is taken in two parts and
// joined. Nothing is drawn for a frame whose source lies outside the
// panorama at its top or bottom; nothing is ever read or written outside a
// surface.

#include "plat/rect.h"
#include "weapons/scope.h"

#include <memory>
#include <vector>

class GGraphics;
class GSprite;
class GSurface;

// Particles of the weather as the zoom draws them: one picture with a frame
// per layer (0 far to 2 near) moved to each particle in turn.
struct ZoomParticle {
    int x = 0; // snow: panorama coordinates; rain: screen coordinates
    int y = 0;
    int layer = 0;
};

struct ZoomParticles {
    GSprite* sprite = nullptr;
    const std::vector<ZoomParticle>* particles = nullptr;
};

class GZoom : public GScope {
public:
    // The window is the lens area in the frame picture's own coordinates;
    // null takes the whole picture. Without a device or a picture the zoom
    // draws nothing.
    GZoom(GGraphics* graphics, GSprite* frameSprite, const plat::Rect* window);
    ~GZoom() override;

    void Recompute();
    void Draw() override;

    // Sets the magnification and the inset that makes the source its middle
    // 1 / magnification.
    void SetMagnification(double m);
    double Magnification() const { return magnification; }
    double Inset() const { return inset; }
    const plat::Rect& Window() const { return window; }
    const plat::Rect& Source() const { return source; }
    GSurface* Surface() const { return surface.get(); }

    void SetSnow(const ZoomParticles& flakes) { snow = flakes; }
    void SetRain(const ZoomParticles& drops) { rain = drops; }

private:
    struct Region;
    // Pixel spans [left, right) of one row.
    struct Span {
        int y, left, right;
    };
    // Rebuilds the spans of the frame picture's current frame: where it is
    // not see-through, and where it covers the window other than with its lens.
    void MeasureFrame();
    void CopyFrameOverWindow();
    void CopyToBack(const plat::Rect& to, const plat::Rect& clip);
    void DrawSprites(const Region& region);
    void DrawSnow(const Region& region);
    void DrawRain(const Region& region);
    void DrawFrame();

    GSprite* frameSprite = nullptr;
    GGraphics* game = nullptr;
    plat::Rect window{};
    plat::Rect source{};
    std::unique_ptr<GSurface> surface;
    double magnification = 2.0;
    double inset = 0.25;
    ZoomParticles snow;
    ZoomParticles rain;
    // The frame last copied whole into the surface, and its spans.
    const void* measuredFrame = nullptr;
    std::vector<Span> opaque;
    std::vector<Span> bodyOverWindow;
};
