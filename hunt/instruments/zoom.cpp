#include "hunt/instruments/zoom.h"

#include "engine/graphics/graphics.h"
#include "engine/graphics/palette.h"
#include "engine/graphics/scaled_sprite.h"
#include "engine/graphics/sprite_list.h"
#include "engine/graphics/surface.h"
#include "engine/graphics/viewport.h"
#include "ids/weapon_frames.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

// Sides of the snow flakes and lengths of the rain drops, layer by layer.
constexpr std::array<int, 3> kFlakeSize = {1, 3, 5};
constexpr std::array<int, 3> kDropLength = {30, 60, 80};
// How far beyond the panorama's edge a sprite may reach and still be drawn.
constexpr int kSeamMargin = 100;
constexpr int kScratchKey = 1;

int Round(double v) {
    return static_cast<int>(v + 0.5);
}

int LayerSize(const std::array<int, 3>& sizes, int layer) {
    return sizes[static_cast<std::size_t>(std::clamp(layer, 0, 2))];
}

bool Meets(const plat::Rect& a, const plat::Rect& b) {
    return !plat::Intersect(a, b).IsEmpty();
}

// A blit limited to clip, whatever clipper the destination has; nothing
// outside either surface is touched.
void ClippedBlt(plat::Surface& to, const plat::Rect& clip, const plat::Rect& dest,
                plat::Surface& from, const plat::Rect& src, unsigned flags) {
    auto clipper = std::make_shared<plat::Clipper>();
    clipper->SetClipRect(plat::Intersect(clip, plat::Rect{0, 0, to.Width(), to.Height()}));
    const std::shared_ptr<plat::Clipper> previous = to.GetClipper();
    to.SetClipper(clipper);
    to.Blt(&dest, &from, &src, flags);
    to.SetClipper(previous);
}

} // namespace

// Where this frame's source lies in the panorama.
struct GZoom::Region {
    plat::Rect S;        // the source, panorama coordinates
    bool split = false;  // it crosses the right edge: A then B
    plat::Rect A, B;     // the two parts when split
    plat::Rect F, G;     // what a sprite must meet to be drawn
    int W = 0;           // the panorama's width
    plat::Rect P;        // the frame picture on the screen
    plat::Rect viewRect; // the full viewport's view before the zoom
    bool crossesRight = false;
    // The offset of a point of the panorama from the source's top-left corner.
    int OffsetX(int x, const plat::Rect& bounds) const {
        if (Meets(bounds, G) && bounds.right <= W)
            return x + W - S.left;
        if (!split && crossesRight && S.left < viewRect.left && bounds.right > W)
            return x - S.left - W;
        return x - S.left;
    }
};

GZoom::GZoom(GGraphics* graphics, GSprite* frame, const plat::Rect* lens) {
    if (graphics == nullptr || frame == nullptr || frame->CurrentFrame() == nullptr)
        return;
    game = graphics;
    frameSprite = frame;
    const plat::Rect whole = frame->CurrentFrame()->rect;
    window = lens != nullptr ? *lens : plat::Rect{0, 0, whole.Width(), whole.Height()};
    Recompute();
    surface = std::make_unique<GSurface>();
    if (!surface->Create(game, whole.Width(), whole.Height())) {
        surface.reset();
        return;
    }
    const int key = game->CurrentPalette() ? game->CurrentPalette()->KeyIndex() : 0;
    surface->SetKeyIndex(key);
    frameSprite->AttachTo(surface.get(), game->UpperViewport());
    frameSprite->SetViaViewport(false);
}

GZoom::~GZoom() = default;

void GZoom::Recompute() {
    source = window;
    const int dx = static_cast<int>(window.Width() * inset);
    const int dy = static_cast<int>(window.Height() * inset);
    source.left += dx;
    source.right -= dx;
    source.top += dy;
    source.bottom -= dy;
}

void GZoom::SetMagnification(double m) {
    if (m <= 0)
        return;
    magnification = m;
    inset = 0.5 - 0.5 / m;
    Recompute();
}

void GZoom::Draw() {
    if (game == nullptr || frameSprite == nullptr || !surface || surface->Raw() == nullptr)
        return;
    GViewport* full = game->FullViewport();
    GSurface* panorama = full != nullptr ? full->Source() : nullptr;
    GSurface* scratch = game->Scratch();
    GSurface* back = game->Back();
    if (panorama == nullptr || panorama->Raw() == nullptr || scratch == nullptr ||
        back == nullptr || full->Destination() == nullptr || frameSprite->CurrentFrame() == nullptr)
        return;

    Region region;
    region.P = frameSprite->ScreenRect();
    plat::Rect fullDest{};
    full->GetDestRect(&fullDest);
    if (!Meets(region.P, fullDest))
        return;
    const int W = panorama->Width(), H = panorama->Height();
    region.W = W;
    plat::Rect S = source.Offset(region.P.left, region.P.top);
    full->ScreenToSource(&S);
    // A source above or below the panorama draws nothing this frame.
    if (S.top < 0 || S.bottom > H || S.IsEmpty() || S.Width() > W)
        return;
    if (full->WrapX()) {
        while (S.left < 0)
            S = S.Offset(W, 0);
        while (S.left >= W)
            S = S.Offset(-W, 0);
    } else if (S.left < 0 || S.right > W) {
        return;
    }
    region.S = S;
    region.split = S.right > W;
    region.A = {S.left, S.top, W, S.bottom};
    region.B = {0, S.top, S.right - W, S.bottom};

    // What the full viewport shows, to be given back.
    GSurface* oldSource = full->Source();
    GSurface* oldDestination = full->Destination();
    const int oldScrollX = full->ScrollX(), oldScrollY = full->ScrollY();
    GSpriteNotifier* oldNotifier = full->Notifier();
    full->GetViewRect(&region.viewRect);
    region.crossesRight = region.viewRect.right > W;

    // The enlarged background.
    plat::Surface& zoom = *surface->Raw();
    if (!region.split) {
        zoom.Blt(&window, panorama->Raw(), &S, plat::kBltWait);
    } else {
        const int cut = std::clamp(window.left + static_cast<int>(region.A.Width() * magnification),
                                   window.left, window.right);
        const plat::Rect left{window.left, window.top, cut, window.bottom};
        const plat::Rect right{cut, window.top, window.right, window.bottom};
        if (!left.IsEmpty())
            zoom.Blt(&left, panorama->Raw(), &region.A, plat::kBltWait);
        if (!right.IsEmpty() && !region.B.IsEmpty())
            zoom.Blt(&right, panorama->Raw(), &region.B, plat::kBltWait);
    }

    // The viewport now draws the panorama's source region into the window.
    // Its changes are the zoom's own and reach no dirty list.
    full->SetNotifier(nullptr);
    full->Attach(panorama, surface.get(), &window, S.left, S.top);

    region.F = region.split ? region.A : S;
    if (region.split) {
        region.G = region.B;
    } else {
        region.G = region.F.Offset(region.F.right + kSeamMargin > W ? -W : W, 0);
        region.G.right += kSeamMargin;
    }
    scratch->SetKeyIndex(kScratchKey);

    DrawSprites(region);
    DrawSnow(region);
    DrawRain(region);
    if (measuredFrame != frameSprite->CurrentFrame()) {
        DrawFrame();
        MeasureFrame();
    } else {
        CopyFrameOverWindow();
    }

    full->Attach(oldSource, oldDestination, &fullDest, oldScrollX, oldScrollY);
    full->SetNotifier(oldNotifier);

    // The whole composition where the frame picture stands, keyed by the
    // zoom surface's transparent colour, inside the view.
    const plat::Rect all{0, 0, surface->Width(), surface->Height()};
    CopyToBack(all.Offset(region.P.left, region.P.top), fullDest);
}

void GZoom::MeasureFrame() {
    opaque.clear();
    bodyOverWindow.clear();
    measuredFrame = frameSprite->CurrentFrame();
    GSurface* from = frameSprite->Source();
    if (from == nullptr || from->Raw() == nullptr || measuredFrame == nullptr)
        return;
    const plat::Rect& f = frameSprite->CurrentFrame()->rect;
    const plat::Surface& raw = *from->Raw();
    const int key = surface->KeyIndex();
    const int w = std::min(f.Width(), surface->Width()),
              h = std::min(f.Height(), surface->Height());
    auto spans = [&](int y, int left, int right, auto&& keep, std::vector<Span>& out) {
        int start = -1;
        for (int x = left; x <= right; ++x) {
            const bool in = x < right && keep(raw.PixelAt(f.left + x, f.top + y));
            if (in && start < 0)
                start = x;
            else if (!in && start >= 0) {
                out.push_back({y, start, x});
                start = -1;
            }
        }
    };
    const plat::Rect inside = plat::Intersect(window, plat::Rect{0, 0, w, h});
    for (int y = 0; y < h; ++y) {
        spans(
            y, 0, w, [key](int p) { return p != key; }, opaque);
        if (y >= inside.top && y < inside.bottom)
            spans(
                y, inside.left, inside.right, [](int p) { return p != weapon_frames::kLensIndex; },
                bodyOverWindow);
    }
}

void GZoom::CopyFrameOverWindow() {
    // Outside the window the surface still holds the frame; over the window
    // its body is laid again on the new scene (its lens lets the scene show).
    GSurface* from = frameSprite->Source();
    if (from == nullptr || from->Raw() == nullptr || frameSprite->CurrentFrame() == nullptr)
        return;
    const plat::Rect& f = frameSprite->CurrentFrame()->rect;
    std::uint8_t* bits = nullptr;
    int pitch = 0;
    if (surface->Raw()->Lock(&bits, &pitch) != plat::kDisplayOk)
        return;
    const std::uint8_t* source = from->Raw()->Pixels();
    const int sourcePitch = from->Raw()->Pitch();
    for (const Span& s : bodyOverWindow)
        std::memcpy(bits + static_cast<std::size_t>(s.y) * pitch + s.left,
                    source + static_cast<std::size_t>(f.top + s.y) * sourcePitch + f.left + s.left,
                    static_cast<std::size_t>(s.right - s.left));
    surface->Raw()->Unlock();
}

void GZoom::CopyToBack(const plat::Rect& to, const plat::Rect& clip) {
    // The pixels of the composition that are not see-through are those where
    // the frame is not (its body and its lens, which the scene fills with
    // colours other than the transparent one): copied span by span.
    plat::Surface& back = *game->Back()->Raw();
    const plat::Rect visible = plat::Intersect(clip, plat::Rect{0, 0, back.Width(), back.Height()});
    std::uint8_t* bits = nullptr;
    int pitch = 0;
    if (visible.IsEmpty() || back.Lock(&bits, &pitch) != plat::kDisplayOk)
        return;
    const std::uint8_t* source = surface->Raw()->Pixels();
    const int sourcePitch = surface->Raw()->Pitch();
    for (const Span& s : opaque) {
        const int y = to.top + s.y;
        if (y < visible.top || y >= visible.bottom)
            continue;
        const int left = std::max(to.left + s.left, visible.left);
        const int right = std::min(to.left + s.right, visible.right);
        if (left >= right)
            continue;
        std::memcpy(bits + static_cast<std::size_t>(y) * pitch + left,
                    source + static_cast<std::size_t>(s.y) * sourcePitch + (left - to.left),
                    static_cast<std::size_t>(right - left));
    }
    back.Unlock();
}

void GZoom::DrawSprites(const Region& region) {
    GSpriteList* list = game->BackgroundSprites();
    if (list == nullptr)
        return;
    GSurface* scratch = game->Scratch();
    const int ix = source.left - window.left, iy = source.top - window.top;
    const auto& sprites = list->Sprites();
    for (auto it = sprites.rbegin(); it != sprites.rend(); ++it) {
        GSprite* s = *it;
        const GFrame* frame = s->CurrentFrame();
        if (frame == nullptr)
            continue;
        plat::Rect bounds{};
        s->GetRect(&bounds);
        if (!Meets(bounds, region.F) && !Meets(bounds, region.G))
            continue;
        const int ax = s->AnchorX(), ay = s->AnchorY();
        const int dx = region.OffsetX(ax, bounds), dy = ay - region.S.top;
        int x = region.S.left + Round(dx * magnification);
        int y = region.S.top + Round(dy * magnification);
        GSpriteNotifier* notifier = s->Notifier();
        s->SetNotifier(nullptr);
        if (auto* scaled = dynamic_cast<GScaledSprite*>(s)) {
            // Scaled sprites are enlarged, as far as the scratch surface holds them.
            const double scale = scaled->Scale();
            double enlarged = scale * magnification;
            bool reduced = false;
            const int fw = frame->rect.Width(), fh = frame->rect.Height();
            if (fw * enlarged > scratch->Width()) {
                enlarged = static_cast<double>(scratch->Width()) / fw;
                reduced = true;
            }
            if (fh * enlarged > scratch->Height()) {
                enlarged = static_cast<double>(scratch->Height()) / fh;
                reduced = true;
            }
            if (reduced && scale > 0) {
                const double e = enlarged / scale, r = magnification - e;
                x += ix - Round(e * ix / magnification) - Round(r * dx);
                y += iy - Round(e * iy / magnification) - Round(r * dy);
            }
            scaled->SetScale(enlarged);
            scaled->MoveTo(x, y);
            scaled->Draw(nullptr, scratch, true);
            scaled->SetScale(scale);
            scaled->MoveTo(ax, ay);
        } else {
            // A plain sprite (the lightning) has no scale: it keeps its size.
            s->MoveTo(x, y);
            s->Draw(nullptr, scratch, true);
            s->MoveTo(ax, ay);
        }
        s->SetNotifier(notifier);
    }
}

void GZoom::DrawSnow(const Region& region) {
    if (snow.sprite == nullptr || snow.particles == nullptr || snow.sprite->Source() == nullptr)
        return;
    GSurface* from = snow.sprite->Source();
    for (const ZoomParticle& p : *snow.particles) {
        if (!snow.sprite->SetFrame(p.layer) || snow.sprite->CurrentFrame() == nullptr)
            continue;
        const int n = LayerSize(kFlakeSize, p.layer);
        const plat::Rect bounds{p.x, p.y, p.x + n, p.y + n};
        if (!Meets(bounds, region.F) && !Meets(bounds, region.G))
            continue;
        // At its enlarged place, at its own size.
        const int x = window.left + Round(region.OffsetX(p.x, bounds) * magnification);
        const int y = window.top + Round((p.y - region.S.top) * magnification);
        const plat::Rect& src = snow.sprite->CurrentFrame()->rect;
        ClippedBlt(*surface->Raw(), window, {x, y, x + src.Width(), y + src.Height()}, *from->Raw(),
                   src, plat::kBltKeySrc | plat::kBltWait);
    }
}

void GZoom::DrawRain(const Region& region) {
    if (rain.sprite == nullptr || rain.particles == nullptr || rain.sprite->Source() == nullptr)
        return;
    GSurface* from = rain.sprite->Source();
    for (const ZoomParticle& p : *rain.particles) {
        if (!rain.sprite->SetFrame(p.layer) || rain.sprite->CurrentFrame() == nullptr)
            continue;
        // Where it falls on the screen, at its own size.
        const int x = p.x - region.P.left, y = p.y - region.P.top;
        const plat::Rect bounds{x, y, x + 1, y + LayerSize(kDropLength, p.layer)};
        if (!Meets(bounds, window))
            continue;
        const plat::Rect& src = rain.sprite->CurrentFrame()->rect;
        ClippedBlt(*surface->Raw(), window, {x, y, x + src.Width(), y + src.Height()}, *from->Raw(),
                   src, plat::kBltKeySrc | plat::kBltWait);
    }
}

void GZoom::DrawFrame() {
    GSurface* from = frameSprite->Source();
    const GFrame* frame = frameSprite->CurrentFrame();
    if (from == nullptr || from->Raw() == nullptr || frame == nullptr)
        return;
    // The lens colour is the transparent one for this copy.
    plat::Surface& raw = *from->Raw();
    const bool hadKey = raw.HasColorKey();
    const int oldKey = raw.ColorKey();
    raw.SetColorKey(weapon_frames::kLensIndex);
    plat::Rect src = frame->rect;
    src.right = src.left + std::min(src.Width(), surface->Width());
    src.bottom = src.top + std::min(src.Height(), surface->Height());
    const plat::Rect to{0, 0, src.Width(), src.Height()};
    surface->Raw()->Blt(&to, &raw, &src, plat::kBltKeySrc | plat::kBltWait);
    if (hadKey)
        raw.SetColorKey(oldKey);
    else
        raw.ClearColorKey();
}
