#pragma once
// GSprite: a movable picture — one frame of a sprite file, taken from the
// surface holding the file's frames and drawn with that surface's colour key,
// either through a viewport (its clip and scroll apply) or onto a surface.
// Every change is reported to the notifier of the list the sprite is in.
//
// Sprite kinds: 0 and 1 are scenery drawn into the background they stand on;
// 2 or more are drawn over the background on every redraw.

#include "engine/graphics/dib.h"
#include "engine/graphics/frame.h"

#include <array>
#include <list>
#include <memory>
#include <vector>

class GSpriteMap;
class GSpriteNotifier;
class GSurface;
class GViewport;

class GSprite : public GDIB {
public:
    GSprite();
    // The hotspot goes to (x, y). Without a source the sprite has no frames.
    GSprite(int x, int y, int depth, GSurface* source, int frameSet, GSpriteMap* map);
    ~GSprite() override;

    // (left, top, left + frame width, top + frame height); nothing without a frame.
    void GetRect(plat::Rect* out) const override;
    bool LoadResource(int id) override;

    virtual void Reset();
    // Draws the current frame clipped to clip (null: unclipped); false when
    // nothing could be drawn.
    virtual bool Draw(const plat::Rect* clip, GSurface* scratch, bool throughViewport);
    // Whether an opaque pixel of the frame lies at (x, y) (the sprite's own coordinates).
    virtual bool HitTest(int x, int y);
    virtual bool LoadFrames(int frameSet, GSpriteMap* map);
    virtual bool SetImageFromResource(int index, int id);
    virtual void SetNotifier(GSpriteNotifier* notifier);
    virtual bool DrawWhole();
    virtual int Left() const { return left; }
    virtual int Top() const { return top; }
    virtual int Depth() const { return depth; }
    virtual int AnchorX() const { return left + hotX; }
    virtual int AnchorY() const { return top + hotY; }
    virtual void GetHotspot(int* x, int* y) const;
    virtual void MoveTo(int x, int y);

    void AttachTo(GSurface* destination, GViewport* viewport);
    void SetDepth(int depth);
    void SetHotspot(int x, int y);
    bool SetFrame(int index);
    bool SelectFrameById(int frameId);
    void DeleteFrames();
    // Draws block (null: the current frame) at (x, y) onto the destination; the
    // parts beyond an edge reappear at the opposite edge where it wraps.
    void DrawWrapped(const plat::Rect* block, int x, int y);

    // The rectangle on the screen: GetRect through the viewport, if any.
    plat::Rect ScreenRect() const;

    void SetSpriteKind(int value) { kind_ = value; }
    int SpriteKind() const { return kind_; }
    void SetMirror(bool x, bool y) { mirrorX = x, mirrorY = y; }
    bool MirrorX() const { return mirrorX; }
    // A colour the hit test treats as transparent: it is drawn with the
    // sprite but is not what the sprite shows (an animal's ground shadow).
    // None (-1) by default.
    void SetHitThroughIndex(int index) { hitThroughIndex = index; }
    bool MirrorY() const { return mirrorY; }
    void SetViaViewport(bool value) { viaViewport = value; }
    bool ViaViewport() const { return viaViewport; }
    void SetWrap(bool x, bool y) { wrapX = x, wrapY = y; }
    GSurface* Source() const { return source; }
    GSurface* Destination() const { return destination; }
    GViewport* Viewport() const { return viewport; }
    GSpriteNotifier* Notifier() const { return notifier; }
    const GFrame* CurrentFrame() const { return frame; }
    int FrameIndex() const { return frameIndex; }
    int FrameCount() const { return static_cast<int>(frames.size()); }
    const std::array<bool, 4>& PiecesUsed() const { return piecesUsed; }

protected:
    void Report(int what, const plat::Rect* before, const plat::Rect* after);
    // Blits piece of from to (x, y) on onto, keyed, with the sprite's mirror
    // effects unless the source already holds the mirrored picture.
    void BlitPiece(GSurface* from, GSurface* onto, const plat::Rect& piece, int x, int y,
                   bool mirrored = true);
    void DrawWrappedFrom(GSurface* from, const plat::Rect& reference, plat::Rect block, int x,
                         int y, bool mirrored = true);
    plat::Rect MirrorWithin(const plat::Rect& piece, const plat::Rect& reference) const;
    // Whether the current frame's pixel (lx, ly) is opaque on the source.
    // Whether the frame's pixel is one a shot strikes: neither the key
    // colour nor the hit-through colour.
    bool FramePixelHit(int lx, int ly) const;

    GSpriteNotifier* notifier = nullptr;
    int left = 0;
    int top = 0;
    int depth = 0;
    int hotX = 0;
    int hotY = 0;
    GDIB* image = nullptr;
    std::vector<std::unique_ptr<GDIB>> images;
    int imageIndex = 0;
    std::list<std::unique_ptr<GFrame>> frames;
    GFrame* frame = nullptr;
    int frameIndex = 0;
    bool mirrorX = false;
    int hitThroughIndex = -1;
    bool mirrorY = false;
    GSurface* source = nullptr;
    GSurface* destination = nullptr;
    GViewport* viewport = nullptr;
    std::array<plat::Rect, 4> pieces{};
    int kind_ = 0;
    bool viaViewport = false;
    bool wrapX = false;
    bool wrapY = false;
    std::array<bool, 4> piecesUsed{};
};
