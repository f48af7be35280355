/*
 * Shows a scrolled window of a source surface in a rectangle of a destination, repeating the
 * source along an axis that wraps. Geometry changes pass through Normalize and set pieceMode to 0,
 * which makes the next Redraw work out its source pieces anew. Attach, Scroll and Invalidate only
 * report the area to the notifier; the Redraw methods do the blitting. The clip rectangle is kept
 * separately and reaches the clipper through HandClipList.
 */
#include "engine/graphics/viewport.h"

#include "engine/graphics/sprite_list.h"
#include "engine/graphics/surface.h"

namespace {

int Reduce(int v, int size) {
    if (size <= 0)
        return 0;
    // The remainder takes the sign of v, so a negative one is moved up: -3 with size 10 gives 7.
    v %= size;
    return v < 0 ? v + size : v;
}

} // namespace

GViewport::GViewport(GGraphics* g) : graphics(g) {}

GViewport::GViewport(GGraphics* g, GSurface* src, GSurface* dst, const plat::Rect* rect, int x,
                     int y)
    : graphics(g) {
    Attach(src, dst, rect, x, y);
}

void GViewport::SetNotifier(GSpriteNotifier* n) {
    notifier = n;
}

void GViewport::Normalize() {
    if (source == nullptr || destination == nullptr)
        return;
    const int srcW = source->Width(), srcH = source->Height();
    if (!destRect)
        destRect = plat::Rect{0, 0, destination->Width(), destination->Height()};
    plat::Rect& d = *destRect;
    // Without wrap the view is pushed back to the source's edge: size 100, view 40, scroll 70
    // becomes 60. A view of 150 on the same source gives -50 here, which the clamp below brings to
    // 0 once the rectangle has been shrunk.
    auto place = [](int& scroll, int size, int view, bool wrap) {
        if (wrap)
            scroll = Reduce(scroll, size);
        else {
            if (scroll < 0)
                scroll = 0;
            if (scroll + view > size)
                scroll = size - view;
        }
    };
    place(scrollX, srcW, d.Width(), wrapX);
    place(scrollY, srcH, d.Height(), wrapY);
    // This holds for wrapping axes too: a view no larger than the source crosses at most one seam
    // per axis, so four pieces are enough.
    if (d.Width() > srcW)
        d.right = d.left + srcW;
    if (d.Height() > srcH)
        d.bottom = d.top + srcH;
    d.right = std::min(d.right, destination->Width());
    d.bottom = std::min(d.bottom, destination->Height());
    if (!wrapX)
        scrollX = std::clamp(scrollX, 0, std::max(0, srcW - d.Width()));
    if (!wrapY)
        scrollY = std::clamp(scrollY, 0, std::max(0, srcH - d.Height()));
}

void GViewport::ComputePieces() {
    pieces = {};
    pieceMode = 0;
    if (source == nullptr || !destRect)
        return;
    const int srcW = source->Width(), srcH = source->Height();
    const int dW = destRect->Width(), dH = destRect->Height();
    const int x0 = Reduce(scrollX, srcW), y0 = Reduce(scrollY, srcH);
    // Piece 0 runs from the scroll position to the source's edge or the end of the view. With
    // source width 100, scroll 80 and a wrapped view of 50, w is 20: piece 0 covers columns 80 to
    // 100 and piece 1 columns 0 to 30.
    const int w = std::min(srcW - x0, dW), h = std::min(srcH - y0, dH);
    const bool moreX = wrapX && dW - w > 0, moreY = wrapY && dH - h > 0;
    pieces[0] = {x0, y0, x0 + w, y0 + h};
    pieceMode = 1;
    if (moreX) {
        pieces[1] = {0, y0, dW - w, y0 + h};
        pieceMode = 2;
    }
    if (moreY) {
        // The index fixes the place on the screen: piece 2 lies below piece 0 even when piece 1 is
        // empty, and BlitPiece skips empty pieces.
        pieces[2] = {x0, 0, x0 + w, dH - h};
        pieceMode = moreX ? 4 : 3;
    }
    if (moreX && moreY)
        pieces[3] = {0, 0, dW - w, dH - h};
}

void GViewport::Redraw() {
    if (source == nullptr || destination == nullptr || !destRect)
        return;
    if (pieceMode == 0)
        ComputePieces();
    const int w = pieces[0].Width(), h = pieces[0].Height();
    const int left = destRect->left, top = destRect->top;
    BlitPiece(pieces[0], left, top);
    BlitPiece(pieces[1], left + w, top);
    BlitPiece(pieces[2], left, top + h);
    BlitPiece(pieces[3], left + w, top + h);
}

void GViewport::BlitPiece(const plat::Rect& piece, int x, int y) {
    if (piece.IsEmpty())
        return;
    plat::Surface* src = source->Raw();
    plat::Surface* dst = destination->Raw();
    if (src == nullptr || dst == nullptr)
        return;
    // Blt is tried when BltFast fails for a reason other than a lost surface. After a loss the
    // surfaces are restored, which also refills them, and the piece is tried again; a failed
    // restore gives up.
    for (;;) {
        int result = dst->BltFast(x, y, *src, &piece, fastBlitFlags);
        if (result == plat::kDisplayOk)
            return;
        if (result != plat::kDisplaySurfaceLost) {
            const plat::Rect to{x, y, x + piece.Width(), y + piece.Height()};
            result = dst->Blt(&to, src, &piece, blitFlags);
            if (result != plat::kDisplaySurfaceLost)
                return;
        }
        if (source->Restore() != 0 || (dst->IsLost() && destination->Restore() != 0))
            return;
    }
}

void GViewport::RedrawPart(const plat::Rect& rect) {
    plat::Rect screen = rect;
    SourceToScreen(&screen);
    RedrawScreenPart(screen);
}

void GViewport::RedrawScreenPart(const plat::Rect& rect) {
    if (!destRect)
        return;
    const plat::Rect part = plat::Intersect(rect, *destRect);
    if (part.IsEmpty())
        return;
    // Redraw works from the members, so they are narrowed to the part for one call and then put
    // back. Scroll moves by the same distance as the corner: with the view at 10, scroll 5 and a
    // part starting at 30, scrollX becomes 25.
    const plat::Rect oldRect = *destRect;
    const int oldX = scrollX, oldY = scrollY;
    scrollX += part.left - oldRect.left;
    scrollY += part.top - oldRect.top;
    destRect = part;
    pieceMode = 0;
    Redraw();
    destRect = oldRect;
    scrollX = oldX;
    scrollY = oldY;
    // The cached pieces now describe the part, so the next full Redraw must compute its own.
    pieceMode = 0;
}

void GViewport::HandClipList() {
    if (destination != nullptr)
        clipBounds = {0, 0, destination->Width(), destination->Height()};
    clipper->SetClipRect(plat::Intersect(clipRect, clipBounds));
}

void GViewport::Report() {
    // For whatArea, OnChange uses only the first rectangle, so neither a sprite nor a second one
    // is needed.
    if (notifier != nullptr && destRect)
        notifier->OnChange(nullptr, GSpriteNotifier::whatArea, &*destRect, nullptr);
}

void GViewport::Attach(GSurface* src, GSurface* dst, const plat::Rect* rect, int x, int y) {
    source = src;
    destination = dst;
    // A null rect keeps the previous rectangle and scroll, and x and y are then ignored.
    if (rect != nullptr) {
        destRect = *rect;
        scrollX = x;
        scrollY = y;
    }
    Normalize();
    // Taken after Normalize, which may have shrunk the rectangle or supplied a missing one.
    clipRect = destRect.value_or(plat::Rect{});
    HandClipList();
    pieceMode = 0;
    Report();
}

void GViewport::SetDestRect(const plat::Rect& rect) {
    destRect = rect;
    Normalize();
    pieceMode = 0;
    clipRect = *destRect;
    HandClipList();
}

void GViewport::SetDestination(GSurface* dst) {
    destination = dst;
    Normalize();
    pieceMode = 0;
    HandClipList();
}

void GViewport::SetWrap(bool x, bool y) {
    wrapX = x;
    wrapY = y;
    // Turning wrap off can leave the scroll out of range: with size 100 and view 40, scroll 90
    // drops to 60.
    Normalize();
    pieceMode = 0;
}

void GViewport::GetDestRect(plat::Rect* out) const {
    if (out != nullptr)
        *out = destRect.value_or(plat::Rect{});
}

void GViewport::GetViewRect(plat::Rect* out) const {
    if (out == nullptr)
        return;
    const plat::Rect d = destRect.value_or(plat::Rect{});
    *out = {scrollX, scrollY, scrollX + d.Width(), scrollY + d.Height()};
}

void GViewport::Scroll(int dx, int dy) {
    if (source == nullptr || (dx == 0 && dy == 0) || !destRect)
        return;
    // A view as large as the source has nowhere to go unless an axis wraps, so nothing is
    // reported.
    if (source->Width() == destRect->Width() && source->Height() == destRect->Height() && !wrapX &&
        !wrapY)
        return;
    scrollX += dx;
    scrollY += dy;
    pieceMode = 0;
    Normalize();
    Invalidate();
}

void GViewport::ScreenToSource(plat::Rect* r) const {
    if (r == nullptr || !destRect)
        return;
    *r = r->Offset(-destRect->left, -destRect->top);
    *r = r->Offset(scrollX, scrollY);
}

void GViewport::SourceToScreen(plat::Rect* r) const {
    if (r == nullptr || source == nullptr || !destRect)
        return;
    // One shift is chosen for the whole rectangle from its far edge, high. With size 100, scroll
    // 80 and view 50, an edge at 90 moves by -80 to 10, while an edge at 20 belongs to the
    // repeated part and moves by +20 to 40.
    auto shift = [](int scroll, int size, int view, bool wrap, int high) {
        if (size - scroll < view) // the view crosses the source's far edge
            return scroll < high ? -scroll : size - scroll;
        if (wrap && high > size && scroll < high - size) // in the next repetition
            return -(size + scroll);
        return -scroll;
    };
    const int dx = shift(scrollX, source->Width(), destRect->Width(), wrapX, r->right);
    const int dy = shift(scrollY, source->Height(), destRect->Height(), wrapY, r->bottom);
    *r = r->Offset(dx + destRect->left, dy + destRect->top);
}

void GViewport::SetClip(const plat::Rect& rect) {
    // Only one clip is remembered, so a second SetClip before RestoreClip replaces the saved one.
    savedClip = clipRect;
    clipRect = rect;
    HandClipList();
}

void GViewport::RestoreClip() {
    if (savedClip.IsEmpty())
        return;
    clipRect = savedClip;
    HandClipList();
    // Emptying the saved clip makes a repeated RestoreClip do nothing.
    savedClip = {};
}

void GViewport::AttachClipper() {
    if (destination != nullptr && destination->Raw() != nullptr)
        destination->Raw()->SetClipper(clipper);
}

void GViewport::DetachClipper() {
    // Acts on the current destination, so detach before SetDestination or the old surface keeps
    // the clipper.
    if (destination != nullptr && destination->Raw() != nullptr)
        destination->Raw()->SetClipper(nullptr);
}

void GViewport::Invalidate() {
    Report();
}
