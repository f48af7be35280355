// Blits between 8-bit surfaces. One general routine does every normal blit:
// each visible destination pixel takes the source pixel that the unclipped
// destination rectangle maps onto it, so clipping never shifts the picture.
// Source column for destination offset dx of a dw-wide rectangle from a
// sw-wide source is floor(dx * sw / dw) (mirrored: sw - 1 - that), the same
// rule as a hit test that divides the offset by the scale and truncates; a
// scale given with the blit makes that rule exact for any rounding of sizes.

#include "plat/display.h"

#include <cstring>

namespace plat {
namespace {

bool Inside(const Rect& r, int width, int height) {
    return r.left >= 0 && r.top >= 0 && r.right <= width && r.bottom <= height;
}

void CopyRow(std::uint8_t* to, const std::uint8_t* from, int count, bool keyed, std::uint8_t key) {
    if (!keyed) {
        std::memmove(to, from, static_cast<std::size_t>(count));
        return;
    }
    for (int i = 0; i < count; ++i) {
        const std::uint8_t p = from[i];
        if (p != key)
            to[i] = p;
    }
}

} // namespace

int Surface::BltFast(int x, int y, Surface& src, const Rect* srcRect, unsigned flags) {
    if (lost_ || src.lost_)
        return kDisplaySurfaceLost;
    if (clipper_)
        return kDisplayCantClip;
    const Rect s = srcRect ? *srcRect : Rect{0, 0, src.width_, src.height_};
    if (s.IsEmpty() || !Inside(s, src.width_, src.height_))
        return kDisplayInvalidRect;
    const Rect d{x, y, x + s.Width(), y + s.Height()};
    if (!Inside(d, width_, height_))
        return kDisplayInvalidRect;
    const bool keyed = (flags & kBltFastSrcColorKey) != 0 && src.hasKey_;
    // A copy within one surface reads rows in the order that keeps overlapping
    // rows intact.
    const bool upwards = (&src == this) && d.top > s.top;
    for (int i = 0; i < s.Height(); ++i) {
        const int row = upwards ? s.Height() - 1 - i : i;
        CopyRow(&pixels_[static_cast<std::size_t>(d.top + row) * pitch_ + d.left],
                &src.pixels_[static_cast<std::size_t>(s.top + row) * src.pitch_ + s.left],
                s.Width(), keyed, src.key_);
    }
    NoteWrite();
    return kDisplayOk;
}

int Surface::Fill(const Rect* rect, std::uint8_t index) {
    BltFx fx;
    fx.fillColour = index;
    return Blt(rect, nullptr, nullptr, kBltColorFill | kBltWait, &fx);
}

int Surface::Blt(const Rect* dstRect, Surface* src, const Rect* srcRect, unsigned flags,
                 const BltFx* fx) {
    if (lost_ || (src != nullptr && src->lost_))
        return kDisplaySurfaceLost;
    if (pixels_.empty())
        return kDisplayGeneric;
    const Rect d = dstRect ? *dstRect : Rect{0, 0, width_, height_};
    if (d.IsEmpty())
        return kDisplayInvalidRect;

    Rect visible = d;
    if (clipper_) {
        visible = Intersect(Intersect(d, clipper_->ClipRect()), Rect{0, 0, width_, height_});
    } else if (!Inside(d, width_, height_)) {
        return kDisplayInvalidRect;
    }

    if ((flags & kBltColorFill) != 0) {
        const std::uint8_t colour = fx ? fx->fillColour : 0;
        for (int y = visible.top; y < visible.bottom; ++y)
            std::memset(&pixels_[static_cast<std::size_t>(y) * pitch_ + visible.left], colour,
                        static_cast<std::size_t>(visible.Width()));
        if (!visible.IsEmpty())
            NoteWrite();
        return kDisplayOk;
    }

    if (src == nullptr || src->pixels_.empty())
        return kDisplayInvalidParams;
    const Rect s = srcRect ? *srcRect : Rect{0, 0, src->width_, src->height_};
    if (s.IsEmpty() || !Inside(s, src->width_, src->height_))
        return kDisplayInvalidRect;
    if (visible.IsEmpty())
        return kDisplayOk;

    const bool effects = (flags & kBltDdFx) != 0 && fx != nullptr;
    const bool mirrorX = effects && (fx->effects & kFxMirrorLeftRight) != 0;
    const bool mirrorY = effects && (fx->effects & kFxMirrorUpDown) != 0;
    const bool keyed = (flags & kBltKeySrc) != 0 && src->hasKey_;
    const std::uint8_t key = src->key_;
    const int sw = s.Width(), sh = s.Height(), dw = d.Width(), dh = d.Height();
    const double scale = fx != nullptr ? fx->scale : 0;
    auto sourceOffset = [scale](int offset, int sourceSize, int destSize) {
        if (scale > 0)
            return std::min(static_cast<int>(offset / scale), sourceSize - 1);
        return static_cast<int>(static_cast<long long>(offset) * sourceSize / destSize);
    };

    // Reading and writing one surface: read from a copy of it.
    std::vector<std::uint8_t> copy;
    const std::uint8_t* from = src->pixels_.data();
    if (src == this) {
        copy = pixels_;
        from = copy.data();
    }
    const int srcPitch = src->pitch_;

    auto sourceRow = [&](int y) {
        int sy = sourceOffset(y - d.top, sh, dh);
        if (mirrorY)
            sy = sh - 1 - sy;
        return from + static_cast<std::size_t>(s.top + sy) * srcPitch;
    };

    if (sw == dw && !mirrorX && scale <= 0) {
        const int firstColumn = s.left + (visible.left - d.left);
        for (int y = visible.top; y < visible.bottom; ++y)
            CopyRow(&pixels_[static_cast<std::size_t>(y) * pitch_ + visible.left],
                    sourceRow(y) + firstColumn, visible.Width(), keyed, key);
        NoteWrite();
        return kDisplayOk;
    }

    thread_local std::vector<int> columns;
    columns.resize(static_cast<std::size_t>(visible.Width()));
    for (int x = visible.left; x < visible.right; ++x) {
        int sx = sourceOffset(x - d.left, sw, dw);
        if (mirrorX)
            sx = sw - 1 - sx;
        columns[static_cast<std::size_t>(x - visible.left)] = s.left + sx;
    }
    const int count = visible.Width();
    const int* cols = columns.data();
    for (int y = visible.top; y < visible.bottom; ++y) {
        const std::uint8_t* row = sourceRow(y);
        std::uint8_t* to = &pixels_[static_cast<std::size_t>(y) * pitch_ + visible.left];
        if (keyed) {
            for (int i = 0; i < count; ++i) {
                const std::uint8_t p = row[cols[i]];
                if (p != key)
                    to[i] = p;
            }
        } else {
            for (int i = 0; i < count; ++i)
                to[i] = row[cols[i]];
        }
    }
    NoteWrite();
    return kDisplayOk;
}

} // namespace plat
