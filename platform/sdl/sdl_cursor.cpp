/*
 * Builds a mouse cursor from the packed picture bytes in one pass: header check, BMP decoding,
 * conversion to ARGB, optional enlargement, then the SDL cursor, releasing on each way out what
 * was made before it.
 */
#include "sdl_cursor.h"

#include <cstring>

namespace plat::sdl {

SDL_Cursor* CreateProgramCursor(std::span<const std::uint8_t> bytes, int scale) {
    if (bytes.size() < 8 || std::memcmp(bytes.data(), "KCUR", 4) != 0)
        return nullptr;
    const int hotX = bytes[4] | (bytes[5] << 8);
    const int hotY = bytes[6] | (bytes[7] << 8);
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data() + 8, static_cast<int>(bytes.size() - 8));
    if (!rw)
        return nullptr;
    // The 1 makes SDL close rw, even when loading fails.
    SDL_Surface* picture = SDL_LoadBMP_RW(rw, 1);
    if (!picture)
        return nullptr;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(picture);
    if (!argb)
        return nullptr;
    if (scale < 1)
        scale = 1;
    SDL_Surface* shown = argb;
    if (scale > 1) {
        shown = SDL_CreateRGBSurfaceWithFormat(0, argb->w * scale, argb->h * scale, 32,
                                               SDL_PIXELFORMAT_ARGB8888);
        if (shown) {
            // Whole-pixel enlargement keeps the pointer as sharp as the picture.
            SDL_LockSurface(argb);
            SDL_LockSurface(shown);
            for (int y = 0; y < shown->h; ++y) {
                // Pitch counts bytes, so rows are reached through byte pointers; at scale 2,
                // target pixel (5, 3) copies source pixel (2, 1).
                const auto* from = reinterpret_cast<const std::uint32_t*>(
                    static_cast<const std::uint8_t*>(argb->pixels) + (y / scale) * argb->pitch);
                auto* to = reinterpret_cast<std::uint32_t*>(
                    static_cast<std::uint8_t*>(shown->pixels) + y * shown->pitch);
                for (int x = 0; x < shown->w; ++x)
                    to[x] = from[x / scale];
            }
            SDL_UnlockSurface(shown);
            SDL_UnlockSurface(argb);
        } else {
            // Without the larger surface the plain picture serves, and scale drops to 1 so that
            // the hotspot below still matches it.
            shown = argb;
            scale = 1;
        }
    }
    SDL_Cursor* cursor = SDL_CreateColorCursor(shown, hotX * scale, hotY * scale);
    // shown may be argb itself, which must not be freed twice.
    if (shown != argb)
        SDL_FreeSurface(shown);
    SDL_FreeSurface(argb);
    return cursor;
}

} // namespace plat::sdl
