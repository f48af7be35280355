#include "engine/graphics/scaled_sprite.h"

#include "engine/graphics/sprite_list.h"
#include "engine/graphics/surface.h"
#include "engine/graphics/viewport.h"

namespace {

// A blit of src into to, limited to visible, whatever clipper to has.
int ClippedBlt(plat::Surface& to, const plat::Rect& visible, const plat::Rect& dest,
               plat::Surface& from, const plat::Rect& src, unsigned flags, const plat::BltFx& fx) {
    static const auto clipper = std::make_shared<plat::Clipper>();
    const std::shared_ptr<plat::Clipper> previous = to.GetClipper();
    clipper->SetClipRect(visible);
    to.SetClipper(clipper);
    const int result = to.Blt(&dest, &from, &src, flags, &fx);
    to.SetClipper(previous);
    return result;
}

} // namespace

GScaledSprite::~GScaledSprite() {
    if (notifier != nullptr && notifier->List() != nullptr)
        notifier->List()->Remove(this);
}

void GScaledSprite::GetRect(plat::Rect* out) const {
    if (out == nullptr || frame == nullptr)
        return;
    *out = {left, top, left + Round(frame->rect.Width() * scale),
            top + Round(frame->rect.Height() * scale)};
}

void GScaledSprite::Reset() {
    GSprite::Reset();
    scale = 1.0;
}

int GScaledSprite::AnchorX() const {
    return left + Round(hotX * scale);
}
int GScaledSprite::AnchorY() const {
    return top + Round(hotY * scale);
}

void GScaledSprite::MoveTo(int x, int y) {
    const int newLeft = x - Round(hotX * scale), newTop = y - Round(hotY * scale);
    if (newLeft == left && newTop == top)
        return;
    const plat::Rect before = ScreenRect();
    left = newLeft;
    top = newTop;
    const plat::Rect after = ScreenRect();
    Report(GSpriteNotifier::whatMoved, &before, &after);
}

void GScaledSprite::SetScale(double s) {
    if (s < 0 || s == scale)
        return;
    const int anchorX = AnchorX(), anchorY = AnchorY();
    const plat::Rect before = ScreenRect();
    scale = s;
    left = anchorX - Round(hotX * scale);
    top = anchorY - Round(hotY * scale);
    const plat::Rect after = ScreenRect();
    Report(GSpriteNotifier::whatMoved, &before, &after);
}

bool GScaledSprite::HitTest(int x, int y) {
    if (scale == 1.0)
        return GSprite::HitTest(x, y);
    if (frame == nullptr || scale <= 0)
        return false;
    plat::Rect r{};
    GetRect(&r);
    if (!r.Contains(x, y))
        return false;
    int lx = static_cast<int>((x - left) / scale), ly = static_cast<int>((y - top) / scale);
    if (mirrorX)
        lx = frame->rect.Width() - 1 - lx;
    if (mirrorY)
        ly = frame->rect.Height() - 1 - ly;
    return FramePixelHit(lx, ly);
}

bool GScaledSprite::DrawWhole() {
    return scale == 1.0 && GSprite::DrawWhole();
}

bool GScaledSprite::Draw(const plat::Rect* clip, GSurface* scratch, bool throughViewport) {
    if (scale == 1.0)
        return GSprite::Draw(clip, scratch, throughViewport);
    if (source == nullptr || frame == nullptr || scratch == nullptr || scratch->Raw() == nullptr)
        return false;
    if (throughViewport && viewport == nullptr)
        return false;
    GSurface* onto = throughViewport ? viewport->Destination() : destination;
    if (onto == nullptr || onto->Raw() == nullptr)
        return false;
    plat::Rect r{};
    GetRect(&r);
    if (throughViewport)
        viewport->SourceToScreen(&r);
    if (r.IsEmpty())
        return false;
    plat::Rect c = clip ? plat::Intersect(r, *clip) : r;
    if (c.IsEmpty())
        return false;
    scratch->SetKeyIndex(source->KeyIndex());
    // Nothing larger than the scratch surface is drawn scaled.
    if (scratch->Width() < r.Width() || scratch->Height() < r.Height())
        return false;
    if (source->IsLost() && source->Restore() != 0)
        return false;
    // The stretch itself mirrors, so each drawn pixel is the frame pixel that
    // HitTest finds under it: column width - 1 - trunc(offset / scale).
    const plat::Rect scaled{0, 0, r.Width(), r.Height()};
    plat::BltFx fx;
    fx.effects = (mirrorX ? plat::kFxMirrorLeftRight : 0) | (mirrorY ? plat::kFxMirrorUpDown : 0);
    fx.scale = scale;
    auto partOf = [&r](const plat::Rect& visible) {
        return plat::Rect{visible.left - r.left, visible.top - r.top,
                          r.Width() - (r.right - visible.right),
                          r.Height() - (r.bottom - visible.bottom)};
    };

    if (!throughViewport) {
        // Only the visible part is stretched into the scratch surface, then
        // placed with the destination's wrapping.
        const plat::Rect part = partOf(c);
        const int result = ClippedBlt(*scratch->Raw(), part, scaled, *source->Raw(), frame->rect,
                                      plat::kBltWait | plat::kBltDdFx, fx);
        if (result != plat::kDisplayOk)
            return false;
        DrawWrappedFrom(scratch, scaled, part, c.left, c.top, false);
        return true;
    }
    // Through the viewport only what its clip list lets through is drawn, with
    // one keyed stretching blit from the sprite surface: the same pixels as a
    // stretch into the scratch surface followed by a keyed copy, in one pass.
    c = plat::Intersect(
        c, plat::Intersect(viewport->ClipRect(), plat::Rect{0, 0, onto->Width(), onto->Height()}));
    if (c.IsEmpty())
        return false;
    pieces[0] = partOf(c);
    return ClippedBlt(*onto->Raw(), c, r, *source->Raw(), frame->rect,
                      plat::kBltKeySrc | plat::kBltWait | plat::kBltDdFx, fx) == plat::kDisplayOk;
}
