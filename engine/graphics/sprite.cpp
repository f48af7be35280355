/*
 * Keeps a sprite's position, frame and mirroring, draws it, and answers whether a point hits one
 * of its visible pixels. Callers position it by its hotspot, while left and top store the corner
 * of the picture, so the frames that bring the hotspot must be loaded before it is placed. MoveTo
 * and SetFrame measure the screen rectangle before and after a change and hand both to the
 * notifier. Drawing needs a target from AttachTo and takes one of two paths: through the viewport
 * under its clipper, or straight onto the destination in up to four wrapped pieces. Both paths end
 * in BlitPiece.
 */
#include "engine/graphics/sprite.h"

#include "engine/graphics/sprite_list.h"
#include "engine/graphics/sprite_map.h"
#include "engine/graphics/surface.h"
#include "engine/graphics/viewport.h"

GSprite::GSprite() {
    GSprite::Reset();
}

GSprite::GSprite(int x, int y, int spriteDepth, GSurface* sourceSurface, int frameSet,
                 GSpriteMap* map) {
    GSprite::Reset();
    if (sourceSurface == nullptr)
        return;
    // Must run before the position is set, because it fills hotX and hotY: x = 100 with hotX = 12
    // gives left = 88.
    GSprite::LoadFrames(frameSet, map);
    left = x - hotX;
    top = y - hotY;
    depth = spriteDepth;
    source = sourceSurface;
}

// By now a derived class's GetRect no longer applies, so a class with its own rectangle has to
// leave the list in its own destructor, as GScaledSprite does.
GSprite::~GSprite() {
    // A sprite deleted while still in a list leaves it first.
    if (notifier != nullptr && notifier->List() != nullptr)
        notifier->List()->Remove(this);
}

void GSprite::Reset() {
    notifier = nullptr;
    left = top = depth = hotX = hotY = frameIndex = 0;
    images.clear();
    // Slot 0 always gets a blank picture, so image can be used without a null check after a reset.
    images.push_back(std::make_unique<GDIB>());
    imageIndex = 0;
    image = images[0].get();
    frame = nullptr;
    source = destination = nullptr;
    viewport = nullptr;
    pieces = {};
    kind_ = 0;
    mirrorX = mirrorY = viaViewport = wrapX = wrapY = false;
    piecesUsed = {};
}

// Without a frame, out is left untouched, so callers pass in a rectangle they have already
// cleared.
void GSprite::GetRect(plat::Rect* out) const {
    if (out == nullptr || frame == nullptr)
        return;
    *out = {left, top, left + frame->rect.Width(), top + frame->rect.Height()};
}

plat::Rect GSprite::ScreenRect() const {
    plat::Rect r{};
    GetRect(&r);
    if (viewport != nullptr)
        viewport->SourceToScreen(&r);
    return r;
}

bool GSprite::LoadResource(int id) {
    Reset();
    return image->LoadResource(id);
}

// Slots skipped while growing stay null. The slot is replaced even when loading fails; the result
// only tells which happened.
bool GSprite::SetImageFromResource(int index, int id) {
    if (index < 0 || index > 1024)
        return false;
    if (static_cast<std::size_t>(index) >= images.size())
        images.resize(static_cast<std::size_t>(index) + 1);
    auto loaded = std::make_unique<GDIB>();
    const bool ok = loaded->LoadResource(id);
    images[static_cast<std::size_t>(index)] = std::move(loaded);
    // Replacing the slot destroyed its old picture, so image is fetched again in case it pointed
    // there. An empty current slot leaves it as it was.
    if (static_cast<std::size_t>(imageIndex) < images.size() && images[imageIndex])
        image = images[imageIndex].get();
    return ok;
}

void GSprite::SetNotifier(GSpriteNotifier* n) {
    notifier = n;
}

void GSprite::GetHotspot(int* x, int* y) const {
    if (x)
        *x = hotX;
    if (y)
        *y = hotY;
}

// The old frames go first, so a failure leaves the sprite with no frame and nothing to draw,
// though the hotspot keeps its former values.
bool GSprite::LoadFrames(int frameSet, GSpriteMap* map) {
    frames.clear();
    frame = nullptr;
    frameIndex = 0;
    if (map == nullptr || !map->GetFrames(frameSet, frames))
        return false;
    frame = frames.front().get();
    hotX = frame->hotX;
    hotY = frame->hotY;
    return true;
}

void GSprite::Report(int what, const plat::Rect* before, const plat::Rect* after) {
    if (notifier != nullptr)
        notifier->OnChange(this, what, before, after);
}

void GSprite::AttachTo(GSurface* destinationSurface, GViewport* view) {
    destination = destinationSurface;
    viewport = view;
}

void GSprite::MoveTo(int x, int y) {
    if (left == x - hotX && top == y - hotY)
        return;
    // The old rectangle has to be taken before left and top change, since the listener needs both
    // the place left and the place entered.
    const plat::Rect before = ScreenRect();
    left = x - hotX;
    top = y - hotY;
    const plat::Rect after = ScreenRect();
    Report(GSpriteNotifier::whatMoved, &before, &after);
}

void GSprite::SetDepth(int value) {
    if (value == depth)
        return;
    depth = value;
    Report(GSpriteNotifier::whatOrder, nullptr, nullptr);
}

// Only the reference point changes: the picture stays put until the next MoveTo, and switching to
// another frame overwrites these values with that frame's own.
void GSprite::SetHotspot(int x, int y) {
    hotX = x;
    hotY = y;
}

bool GSprite::SetFrame(int index) {
    if (frames.empty() || index < 0 || index >= static_cast<int>(frames.size()))
        return false;
    auto it = frames.begin();
    std::advance(it, index);
    // Choosing the current index again just refreshes the pointer, with no report, since nothing
    // on screen changes.
    if (index == frameIndex) {
        frame = it->get();
        return true;
    }
    const plat::Rect before = ScreenRect();
    frame = it->get();
    frameIndex = index;
    hotX = frame->hotX;
    hotY = frame->hotY;
    const plat::Rect after = ScreenRect();
    Report(GSpriteNotifier::whatMoved, &before, &after);
    return true;
}

bool GSprite::SelectFrameById(int frameId) {
    if (frame != nullptr && frame->frameId == frameId)
        return true;
    int index = 0;
    for (auto& candidate : frames) {
        if (candidate->frameId == frameId) {
            frame = candidate.get();
            frameIndex = index;
            hotX = frame->hotX;
            hotY = frame->hotY;
            return true;
        }
        ++index;
    }
    return false;
}

void GSprite::DeleteFrames() {
    frames.clear();
    frame = nullptr;
    frameIndex = 0;
}

// Finds the part of the source that appears at the piece's place once the whole reference is
// mirrored; the size is kept. In a reference from 0 to 100, the piece 10 to 30 moves by 100 - 30 -
// 10 = 60 and becomes 70 to 90. The pixels themselves are flipped by the blit.
plat::Rect GSprite::MirrorWithin(const plat::Rect& piece, const plat::Rect& reference) const {
    plat::Rect r = piece;
    if (mirrorX)
        r = r.Offset(reference.left + reference.right - piece.right - piece.left, 0);
    if (mirrorY)
        r = r.Offset(0, reference.top + reference.bottom - piece.bottom - piece.top);
    return r;
}

// Pass mirrored as false when from already holds flipped pixels, as the scratch surface does after
// a scaled stretch; otherwise they would be flipped back.
void GSprite::BlitPiece(GSurface* from, GSurface* onto, const plat::Rect& piece, int x, int y,
                        bool mirrored) {
    if (piece.IsEmpty() || from == nullptr || onto == nullptr || from->Raw() == nullptr ||
        onto->Raw() == nullptr)
        return;
    const plat::Rect to{x, y, x + piece.Width(), y + piece.Height()};
    unsigned flags = plat::kBltKeySrc | plat::kBltWait;
    plat::BltFx fx;
    if (mirrored && (mirrorX || mirrorY)) {
        flags |= plat::kBltDdFx;
        fx.effects =
            (mirrorX ? plat::kFxMirrorLeftRight : 0) | (mirrorY ? plat::kFxMirrorUpDown : 0);
    }
    // Only a lost surface is worth another try, after restoring whichever side was lost. Success,
    // any other error or a failed restore ends the loop.
    for (int attempt = 0; attempt < 4; ++attempt) {
        const int result = onto->Raw()->Blt(&to, from->Raw(), &piece, flags, &fx);
        if (result != plat::kDisplaySurfaceLost)
            return;
        if (from->IsLost() && from->Restore() != 0)
            return;
        if (onto->IsLost() && onto->Restore() != 0)
            return;
    }
}

bool GSprite::Draw(const plat::Rect* clip, GSurface* scratch, bool throughViewport) {
    if (source == nullptr || frame == nullptr)
        return false;
    if (throughViewport && viewport == nullptr)
        return false;
    GSurface* onto = throughViewport ? viewport->Destination() : destination;
    if (onto == nullptr)
        return false;
    plat::Rect r{};
    GetRect(&r);
    plat::Rect src = frame->rect;
    if (throughViewport)
        viewport->SourceToScreen(&r);
    if (clip != nullptr) {
        const plat::Rect c = plat::Intersect(r, *clip);
        if (c.IsEmpty())
            return false;
        if (c != r) {
            // Each edge of the source shrinks by what the clip cut there: r from 10 to 50 clipped
            // to 20 to 40 turns source 0 to 40 into 10 to 30. This is still the unmirrored layout;
            // mirroring is applied later.
            src.left += c.left - r.left;
            src.top += c.top - r.top;
            src.right -= r.right - c.right;
            src.bottom -= r.bottom - c.bottom;
            r = c;
        }
    }
    if (!throughViewport) {
        // Straight onto a surface the sprite is clipped at its edges, or
        // wrapped where the surface wraps, as a scaled sprite is.
        DrawWrappedFrom(source, frame->rect, src, r.left, r.top);
        return true;
    }
    viewport->AttachClipper();
    pieces[0] = MirrorWithin(src, frame->rect);
    BlitPiece(source, onto, pieces[0], r.left, r.top);
    viewport->DetachClipper();
    return true;
}

// The whole frame mirrors onto itself, so frame->rect needs no MirrorWithin here.
bool GSprite::DrawWhole() {
    if (source == nullptr || frame == nullptr)
        return false;
    if (viaViewport && viewport != nullptr && viewport->Destination() != nullptr) {
        viewport->AttachClipper();
        const plat::Rect r = ScreenRect();
        BlitPiece(source, viewport->Destination(), frame->rect, r.left, r.top);
        viewport->DetachClipper();
        return true;
    }
    if (destination == nullptr)
        return false;
    DrawWrapped(nullptr, left, top);
    return true;
}

// x and y count only together with a block; without one the whole frame goes to left, top.
void GSprite::DrawWrapped(const plat::Rect* block, int x, int y) {
    if (source == nullptr || frame == nullptr || destination == nullptr)
        return;
    if (block == nullptr)
        DrawWrappedFrom(source, frame->rect, frame->rect, left, top);
    else
        DrawWrappedFrom(source, frame->rect, *block, x, y);
}

void GSprite::DrawWrappedFrom(GSurface* from, const plat::Rect& reference, plat::Rect b, int x,
                              int y, bool mirrored) {
    piecesUsed = {};
    if (destination == nullptr || b.IsEmpty())
        return;
    const int W = destination->Width(), H = destination->Height();
    int w = b.Width(), h = b.Height();
    // Taken from the original position, because place() moves x and y inside and the overhang
    // could no longer be told.
    const bool L = x<0, R = x + w> W, T = y<0, B = y + h> H;

    // Bring the position into the destination; false: nothing to draw.
    auto place = [](int& pos, int& size, int& blockStart, int& blockEnd, int limit, bool wrap) {
        if (pos < 0) {
            if (pos + size > limit) {
                blockStart += -pos;
                blockEnd = blockStart + limit;
                size = limit;
                pos = 0;
                return true;
            }
            // On a 640 wide destination, -30 becomes 610; the part past the right edge then lands
            // at column 0, where the visible part belongs.
            pos += limit;
            while (pos < 0) {
                if (!wrap)
                    return false;
                pos += limit;
            }
        } else if (pos > limit) {
            pos -= limit;
            while (pos > limit) {
                if (!wrap)
                    return false;
                pos -= limit;
            }
        }
        return true;
    };
    if (!place(x, w, b.left, b.right, W, wrapX) || !place(y, h, b.top, b.bottom, H, wrapY))
        return;

    // At x = 600, a block 100 wide on a 640 wide destination splits into 40 columns at 600 and 60
    // columns at 0.
    const int mainW = std::min(w, W - x), mainH = std::min(h, H - y);
    const plat::Rect main{b.left, b.top, b.left + mainW, b.top + mainH};
    const plat::Rect right{b.left + mainW, b.top, b.right, b.top + mainH};
    const plat::Rect bottom{b.left, b.top + mainH, b.left + mainW, b.bottom};
    const plat::Rect corner{b.left + mainW, b.top + mainH, b.right, b.bottom};
    // With a left overhang and no wrapping, main is the hidden part and is dropped, while right
    // holds the visible one. Top overhang does the same with main and bottom, and both together
    // leave only corner.
    piecesUsed[0] = (!L || wrapX) && (!T || wrapY);
    piecesUsed[1] = (L && !T) || (R && !T && wrapX) || (L && wrapY) || (R && T && wrapX && wrapY);
    piecesUsed[2] = (T && !L) || (T && wrapX) || (B && !L && wrapY) || (B && L && wrapX && wrapY);
    piecesUsed[3] =
        (L && T) || (R && T && wrapX) || (L && B && wrapY) || (R && B && wrapX && wrapY);
    const plat::Rect parts[4] = {main, right, bottom, corner};
    const int px[4] = {x, 0, x, 0}, py[4] = {y, y, 0, 0};
    for (int i = 0; i < 4; ++i) {
        // The split follows the destination's layout, so each piece is reflected separately,
        // within the full reference, after it.
        pieces[i] = mirrored ? MirrorWithin(parts[i], reference) : parts[i];
        if (piecesUsed[i] && !parts[i].IsEmpty())
            BlitPiece(from, destination, pieces[i], px[i], py[i], mirrored);
    }
}

// Both the map's key index and hitThroughIndex count as a miss, as does a source without a sprite
// map.
bool GSprite::FramePixelHit(int lx, int ly) const {
    const GSpriteMap* map = source ? source->SpriteMap() : nullptr;
    if (map == nullptr || frame == nullptr)
        return false;
    const int pixel = map->GetPixel(frame->frameId, lx, ly, source);
    return pixel != map->KeyIndex() && pixel != hitThroughIndex;
}

bool GSprite::HitTest(int x, int y) {
    if (frame == nullptr)
        return false;
    plat::Rect r{};
    GetRect(&r);
    if (!r.Contains(x, y))
        return false;
    // Mirroring is undone to reach the stored pixel: in a frame 40 wide, column 0 on screen is
    // column 39 of the frame. The point is relative to left and top, without any viewport shift.
    int lx = x - left, ly = y - top;
    if (mirrorX)
        lx = frame->rect.Width() - 1 - lx;
    if (mirrorY)
        ly = frame->rect.Height() - 1 - ly;
    return FramePixelHit(lx, ly);
}
