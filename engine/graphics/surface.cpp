/*
 * Wraps a plat::Surface, either a page of the display or an off-screen surface, and keeps running
 * totals of live surfaces and their bytes. The creating methods release the old surface, take the
 * new one, let ReadDescription cache its size and count it, and then fill it. Restore refills a
 * lost surface from the remembered picture or sprite map.
 */
#include "engine/graphics/surface.h"

#include "engine/graphics/graphics.h"
#include "engine/graphics/image.h"
#include "engine/graphics/sprite_map.h"

namespace {

int& Alive() {
    static int alive = 0;
    return alive;
}

long long& Bytes() {
    static long long bytes = 0;
    return bytes;
}

} // namespace

int GSurface::AliveCount() {
    return Alive();
}
long long GSurface::TotalBytes() {
    return Bytes();
}

GSurface::~GSurface() {
    Release();
}

void GSurface::Release() {
    // The two pages belong to the display; only off-screen surfaces are ours.
    if (surface != nullptr) {
        // Takes back exactly what ReadDescription added; surface is null afterwards, so a second
        // Release subtracts nothing.
        --Alive();
        Bytes() -= countedBytes;
    }
    owned.reset();
    surface = nullptr;
    countedBytes = 0;
    lockedBits = nullptr;
}

// Must run once after surface is set, and only after a Release, or the totals drift. A pitch of
// 640 and a height of 480 add 307200 bytes.
void GSurface::ReadDescription() {
    width = surface->Width();
    height = surface->Height();
    pitch = surface->Pitch();
    ++Alive();
    countedBytes = static_cast<long long>(pitch) * height;
    Bytes() += countedBytes;
}

bool GSurface::Create(GGraphics* g, int w, int h) {
    Release();
    caps = 0;
    if (g == nullptr || g->Display() == nullptr)
        return false;
    graphics = g;
    if (w == 0 && h == 0) {
        plat::Display* display = g->Display();
        if (display->CreatePrimary() != plat::kDisplayOk)
            return false;
        surface = display->Primary();
        caps = capsPrimary;
    } else if (w >= 1 && h >= 1) {
        owned = std::make_unique<plat::Surface>(w, h);
        surface = owned.get();
        caps = capsOffScreen;
    } else {
        // Mixed sizes such as 0 x 5 end here, with the previous surface already released.
        return false;
    }
    ReadDescription();
    Fill(nullptr, -1);
    return true;
}

bool GSurface::CreateFromImage(GGraphics* g, GImage* picture, bool keyed) {
    Release();
    caps = 0;
    if (g == nullptr || g->Display() == nullptr || picture == nullptr || picture->Width() < 1 ||
        picture->Height() < 1)
        return false;
    graphics = g;
    owned = std::make_unique<plat::Surface>(picture->Width(), picture->Height());
    surface = owned.get();
    caps = capsOffScreen;
    image = picture;
    ReadDescription();
    if (keyed)
        SetKeyIndex(picture->GetKeyIndex());
    picture->CopyToSurface(this, 0, 0);
    return true;
}

bool GSurface::CreateFromSpriteMap(GGraphics* g, GSpriteMap* map) {
    if (map == nullptr || !Create(g, map->SurfaceWidth(), map->SurfaceHeight()))
        return false;
    // FillSurface insists on the map's own size, which Create has just given this surface.
    if (!map->FillSurface(this))
        return false;
    // Kept as a plain pointer and not owned, like image; Restore calls through it, so the map must
    // still exist then.
    spriteMap = map;
    SetKeyIndex(map->KeyIndex());
    return true;
}

bool GSurface::AttachBackBuffer(GSurface* primarySurface) {
    // The checks come before Release, so a refusal leaves this object as it was. The primary must
    // already have been created.
    if (primarySurface == nullptr || primarySurface->caps != capsPrimary ||
        primarySurface->surface == nullptr)
        return false;
    plat::Display* display = primarySurface->graphics->Display();
    if (display == nullptr || display->BackBuffer() == nullptr)
        return false;
    Release();
    graphics = primarySurface->graphics;
    caps = capsBackBuffer;
    surface = display->BackBuffer();
    ReadDescription();
    Fill(nullptr, -1);
    return true;
}

int GSurface::Fill(const plat::Rect* rect, int colour) {
    if (surface == nullptr)
        return plat::kDisplayGeneric;
    // Only the low eight bits reach the surface: 257 fills with 1.
    const int index = colour == -1 ? keyIndex : colour;
    return surface->Fill(rect, static_cast<std::uint8_t>(index));
}

int GSurface::Flip() {
    if (surface == nullptr || caps != capsPrimary || graphics == nullptr ||
        graphics->Display() == nullptr)
        return plat::kDisplayGeneric;
    return graphics->Display()->Flip();
}

int GSurface::Lock() {
    if (surface == nullptr)
        return plat::kDisplayGeneric;
    std::uint8_t* bits = nullptr;
    const int result = surface->Lock(&bits, nullptr);
    // A failed lock leaves lockedBits alone, so the pointer from an earlier lock still held is not
    // lost.
    if (result == plat::kDisplayOk)
        lockedBits = bits;
    return result;
}

int GSurface::Unlock() {
    if (surface == nullptr)
        return plat::kDisplayGeneric;
    const int result = surface->Unlock();
    // The pointer is dropped only once the surface reports no remaining lock, which lets an inner
    // Lock and Unlock pair run inside an outer one.
    if (!surface->IsLocked())
        lockedBits = nullptr;
    return result;
}

int GSurface::GetDC(plat::DrawContext* dc) {
    if (surface == nullptr || dc == nullptr || surface->IsLost())
        return plat::kDisplayGeneric;
    dc->surface = surface;
    return plat::kDisplayOk;
}

int GSurface::ReleaseDC(plat::DrawContext* dc) {
    if (surface == nullptr || dc == nullptr || dc->surface != surface)
        return plat::kDisplayGeneric;
    dc->surface = nullptr;
    return plat::kDisplayOk;
}

int GSurface::Restore() {
    if (surface == nullptr)
        return plat::kDisplayGeneric;
    const int result = surface->Restore();
    if (result != plat::kDisplayOk)
        return result;
    // Restoring brings back the memory but not the picture, so the pixels are copied again. An
    // image takes precedence over a sprite map.
    if (image != nullptr)
        image->CopyToSurface(this, 0, 0);
    else if (spriteMap != nullptr) {
        if (!spriteMap->FillSurface(this))
            return plat::kDisplayGeneric;
    } else
        Fill(nullptr, -1);
    return plat::kDisplayOk;
}

void GSurface::SetKeyIndex(int index) {
    keyIndex = index;
    if (surface != nullptr)
        surface->SetColorKey(index);
}
