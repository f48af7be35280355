#pragma once
// GViewport: shows a source surface in a rectangle of a destination surface
// from a scroll position, optionally wrapping around the source's edges (the
// 2560-pixel panoramas turn around endlessly). It clips what is drawn through
// it with a one-rectangle clipper and reports its changes as dirty rectangles
// through its notifier.

#include "engine/base/object.h"
#include "plat/display.h"

#include <array>
#include <memory>
#include <optional>

class GGraphics;
class GSpriteNotifier;
class GSurface;

class GViewport : public GObject {
public:
    explicit GViewport(GGraphics* graphics);
    GViewport(GGraphics* graphics, GSurface* source, GSurface* destination, const plat::Rect* rect,
              int scrollX, int scrollY);

    virtual void SetNotifier(GSpriteNotifier* notifier);

    void Attach(GSurface* source, GSurface* destination, const plat::Rect* rect, int scrollX,
                int scrollY);
    void SetDestRect(const plat::Rect& rect);
    void SetDestination(GSurface* destination);
    void SetWrap(bool x, bool y);
    void GetDestRect(plat::Rect* out) const;
    void GetViewRect(plat::Rect* out) const;
    void Scroll(int dx, int dy);
    // Copies the visible source into the destination rectangle.
    void Redraw();
    // Copies only the part of the view that shows rect (source coordinates).
    void RedrawPart(const plat::Rect& rect);
    // Copies only the part of the view inside rect (screen coordinates).
    void RedrawScreenPart(const plat::Rect& rect);
    void SourceToScreen(plat::Rect* r) const;
    void ScreenToSource(plat::Rect* r) const;
    void SetClip(const plat::Rect& rect);
    void RestoreClip();
    void AttachClipper();
    void DetachClipper();
    // Reports the destination rectangle as dirty for both redraw passes.
    void Invalidate();

    GSurface* Source() const { return source; }
    GSurface* Destination() const { return destination; }
    int ScrollX() const { return scrollX; }
    int ScrollY() const { return scrollY; }
    bool WrapX() const { return wrapX; }
    bool WrapY() const { return wrapY; }
    int PieceMode() const { return pieceMode; }
    const plat::Rect& ClipRect() const { return clipRect; }
    GSpriteNotifier* Notifier() const { return notifier; }
    GGraphics* Graphics() const { return graphics; }

private:
    void Normalize();
    void ComputePieces();
    void BlitPiece(const plat::Rect& piece, int x, int y);
    void HandClipList();
    void Report();

    GGraphics* graphics = nullptr;
    GSurface* source = nullptr;
    GSurface* destination = nullptr;
    std::optional<plat::Rect> destRect;
    plat::Rect savedClip{};
    int scrollX = 0;
    int scrollY = 0;
    std::array<plat::Rect, 4> pieces{};
    bool wrapX = false;
    bool wrapY = false;
    int pieceMode = 0;
    unsigned fastBlitFlags = plat::kBltFastWait;
    unsigned blitFlags = plat::kBltWait;
    GSpriteNotifier* notifier = nullptr;
    std::shared_ptr<plat::Clipper> clipper = std::make_shared<plat::Clipper>();
    plat::Rect clipBounds{}; // the clip list's bounding rectangle
    plat::Rect clipRect{};   // the clip list's one rectangle
};
