// bare_picture: the plainest SDL program that does what the game's window
// does, to measure the game against: a full-screen window on the desktop, a
// 640 x 480 8-bit picture letter-boxed into it at a whole scale, put up the
// way the game's presentation path does (the window's own surface, or an
// accelerated renderer's streaming texture), again `rate` times a second,
// waiting for events in between. Escape or closing the window ends it.
//
//   bare_picture PICTURE.bmp [--renderer] [--rate N] [--seconds S]
//
// Deliberately independent of the project's libraries.

#include <SDL2/SDL.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

struct Options {
    const char* picture = nullptr;
    bool renderer = false;
    double rate = 0;    // presents a second after the first; 0: only the first
    double seconds = 0; // 0: until Escape
};

bool Parse(int argc, char** argv, Options* o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--renderer")
            o->renderer = true;
        else if (a == "--rate" && i + 1 < argc)
            o->rate = std::atof(argv[++i]);
        else if (a == "--seconds" && i + 1 < argc)
            o->seconds = std::atof(argv[++i]);
        else if (!o->picture)
            o->picture = argv[i];
        else
            return false;
    }
    return o->picture != nullptr;
}

SDL_Rect Letterbox(int w, int h) {
    const int scale = std::max(1, std::min(w / 640, h / 480));
    return {(w - 640 * scale) / 2, (h - 480 * scale) / 2, 640 * scale, 480 * scale};
}

} // namespace

int main(int argc, char** argv) {
    Options o;
    if (!Parse(argc, argv, &o)) {
        std::fprintf(stderr, "usage: bare_picture PICTURE.bmp [--renderer] [--rate N] "
                             "[--seconds S]\n");
        return 2;
    }
    if (!o.renderer)
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return 1;
    SDL_Surface* indexed = SDL_LoadBMP(o.picture);
    if (!indexed || !indexed->format->palette) {
        std::fprintf(stderr, "bare_picture: %s is not an 8-bit picture\n", o.picture);
        return 1;
    }
    SDL_Rect display{};
    SDL_GetDisplayBounds(0, &display);
    SDL_Window* window =
        SDL_CreateWindow("bare picture", display.x, display.y, display.w, display.h,
                         SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    if (o.renderer) {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
        texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                    640, 480);
    }
    // Converted once a present into the format it goes out in, so that SDL's
    // own scaling copies pixels without converting them again.
    const Uint32 format =
        renderer ? SDL_PIXELFORMAT_ARGB8888 : SDL_GetWindowSurface(window)->format->format;
    SDL_Surface* converted = SDL_CreateRGBSurfaceWithFormat(0, 640, 480, 32, format);
    SDL_ShowWindow(window);
    auto present = [&] {
        // The page through its palette, as a game presents each new picture.
        const SDL_Palette* p = indexed->format->palette;
        Uint32 lookup[256] = {};
        for (int i = 0; i < p->ncolors && i < 256; ++i)
            lookup[i] =
                SDL_MapRGB(converted->format, p->colors[i].r, p->colors[i].g, p->colors[i].b);
        for (int y = 0; y < 480; ++y) {
            const auto* from = static_cast<const Uint8*>(indexed->pixels) + y * indexed->pitch;
            auto* to = reinterpret_cast<Uint32*>(static_cast<Uint8*>(converted->pixels) +
                                                 y * converted->pitch);
            for (int x = 0; x < 640; ++x)
                to[x] = lookup[from[x]];
        }
        if (renderer) {
            SDL_UpdateTexture(texture, nullptr, converted->pixels, converted->pitch);
            int w = 0, h = 0;
            SDL_GetRendererOutputSize(renderer, &w, &h);
            const SDL_Rect box = Letterbox(w, h);
            SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
            SDL_RenderClear(renderer);
            SDL_RenderCopy(renderer, texture, nullptr, &box);
            SDL_RenderPresent(renderer);
        } else {
            SDL_Surface* screen = SDL_GetWindowSurface(window);
            SDL_Rect box = Letterbox(screen->w, screen->h);
            SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 0, 0, 0));
            SDL_BlitScaled(converted, nullptr, screen, &box);
            SDL_UpdateWindowSurface(window);
        }
    };
    present();
    const Uint64 start = SDL_GetTicks64();
    Uint64 next = o.rate > 0 ? start + Uint64(1000 / o.rate) : ~Uint64(0);
    for (;;) {
        const Uint64 now = SDL_GetTicks64();
        if (o.seconds > 0 && now - start >= Uint64(o.seconds * 1000))
            break;
        if (now >= next) {
            present();
            next += Uint64(1000 / o.rate);
            continue;
        }
        Uint64 until = next;
        if (o.seconds > 0)
            until = std::min<Uint64>(until, start + Uint64(o.seconds * 1000));
        SDL_Event e;
        const int wait = until == ~Uint64(0) ? -1 : int(until - now);
        if (SDL_WaitEventTimeout(&e, wait)) {
            if (e.type == SDL_QUIT || (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_ESCAPE))
                break;
            if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED)
                present();
        }
    }
    SDL_Quit();
    return 0;
}
