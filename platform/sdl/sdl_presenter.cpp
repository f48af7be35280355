/*
 * Draws an indexed picture into a window through either a GPU texture or the window's own surface.
 * CreatePresenter gathers facts about the machine, picks a path and falls back to others when
 * setup fails. SetPicture then takes in pixels and palette, and Show can be called repeatedly
 * without a new picture. The renderer converts colours in SetPicture, the framebuffer in Show;
 * both go through ConvertPage and place the result with LetterboxRect.
 */
#include "sdl_presenter.h"

#include "frame_scaler.h"
#include "letterbox.h"
#include "plat/backend.h"
#include "plat/pixel_conversion.h"

#include <SDL2/SDL.h>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

namespace plat::sdl {
namespace {

// Where rows of the 640 x 480 picture go: a smaller page leaves black around it.
void ConvertPage(const std::uint8_t* pixels, int pitch, int width, int height,
                 const std::uint32_t lookup[256], std::uint32_t black, std::uint32_t* out,
                 int outPitch) {
    // Sizes are clamped to the logical picture, so a larger page is cut at the right and bottom
    // and a negative size counts as zero.
    const int w = std::clamp(width, 0, kLogicalWidth);
    const int h = std::clamp(height, 0, kLogicalHeight);
    if (pixels && w > 0 && h > 0)
        ConvertIndexedToArgb(pixels, pitch, w, h, lookup, out, outPitch);
    for (int y = 0; y < kLogicalHeight; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(reinterpret_cast<std::uint8_t*>(out) +
                                                     static_cast<std::ptrdiff_t>(y) * outPitch);
        // Black starts where the page ends: for a 320 x 200 page, rows 0 to 199 are filled from
        // column 320 and rows 200 to 479 from column 0.
        std::fill(row + (y < h ? w : 0), row + kLogicalWidth, black);
    }
}

// The GPU draws a streaming texture into the window.
class RendererPresenter final : public Presenter {
public:
    RendererPresenter(SDL_Renderer* renderer, SDL_Texture* texture)
        : renderer_(renderer), texture_(texture) {}
    // Owns both handles. The texture goes first, because destroying the renderer frees its
    // textures too and would leave texture_ dangling.
    ~RendererPresenter() override {
        SDL_DestroyTexture(texture_);
        SDL_DestroyRenderer(renderer_);
    }

    void SetPicture(const std::uint8_t* pixels, int pitch, int width, int height,
                    const PaletteEntry palette[256]) override {
        std::uint32_t lookup[256];
        PaletteToArgb(palette, lookup);
        void* target = nullptr;
        int targetPitch = 0;
        // When the lock fails the texture and hasPicture_ stay as they were, so Show repeats the
        // earlier picture.
        if (SDL_LockTexture(texture_, nullptr, &target, &targetPitch) != 0)
            return;
        ConvertPage(pixels, pitch, width, height, lookup, 0xFF000000u,
                    static_cast<std::uint32_t*>(target), targetPitch);
        SDL_UnlockTexture(texture_);
        hasPicture_ = true;
    }

    void Show(bool integerScaling) override {
        int w = 0, h = 0;
        if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0)
            return;
        const Rect box = LetterboxRect(w, h, integerScaling);
        const SDL_Rect dst{box.left, box.top, box.Width(), box.Height()};
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        // Clearing paints the bars around the box, and the whole window before the first picture,
        // while the texture holds nothing defined.
        SDL_RenderClear(renderer_);
        if (hasPicture_)
            SDL_RenderCopy(renderer_, texture_, nullptr, &dst);
        SDL_RenderPresent(renderer_);
    }

    PresentationPath Path() const override { return PresentationPath::Accelerated; }

private:
    SDL_Renderer* renderer_;
    SDL_Texture* texture_;
    bool hasPicture_ = false;
};

// The program scales into the window's surface; no GPU is involved.
class FramebufferPresenter final : public Presenter {
public:
    // page_ must stay declared before picture_, whose size is taken from it.
    explicit FramebufferPresenter(SDL_Window* window)
        : window_(window), page_(static_cast<std::size_t>(kLogicalWidth) * kLogicalHeight),
          picture_(page_.size()) {}

    void SetPicture(const std::uint8_t* pixels, int pitch, int width, int height,
                    const PaletteEntry palette[256]) override {
        width_ = std::clamp(width, 0, kLogicalWidth);
        height_ = std::clamp(height, 0, kLogicalHeight);
        // Rows are packed at 640 bytes whatever the source pitch, and kept as indices because the
        // surface's pixel format is looked up only in Show. Bytes left from a larger earlier
        // picture do not show, as ConvertPage blackens what lies outside width_ by height_.
        for (int y = 0; y < height_; ++y)
            std::memcpy(&page_[static_cast<std::size_t>(y) * kLogicalWidth],
                        pixels + static_cast<std::ptrdiff_t>(y) * pitch,
                        static_cast<std::size_t>(width_));
        std::copy(palette, palette + 256, palette_);
        hasPicture_ = pixels != nullptr;
    }

    void Show(bool integerScaling) override {
        // SDL replaces the window surface when the window is resized, so it is fetched anew
        // instead of kept. The pixels are written as 32-bit values, hence the check for 4 bytes.
        SDL_Surface* surface = SDL_GetWindowSurface(window_);
        if (!surface || surface->format->BytesPerPixel != 4)
            return;
        // Colours in the surface's own pixel format.
        std::uint32_t lookup[256];
        for (int i = 0; i < 256; ++i)
            lookup[i] =
                SDL_MapRGB(surface->format, palette_[i].red, palette_[i].green, palette_[i].blue);
        const std::uint32_t black = SDL_MapRGB(surface->format, 0, 0, 0);
        // Before the first picture width_ and height_ are 0, so ConvertPage makes all of it black.
        ConvertPage(hasPicture_ ? page_.data() : nullptr, kLogicalWidth, width_, height_, lookup,
                    black, picture_.data(), kLogicalWidth * 4);
        if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0)
            return;
        const Rect box = LetterboxRect(surface->w, surface->h, integerScaling);
        ScaleIntoBox(picture_.data(), kLogicalWidth, kLogicalHeight,
                     static_cast<std::uint32_t*>(surface->pixels), surface->pitch, surface->w,
                     surface->h, box, black);
        if (SDL_MUSTLOCK(surface))
            SDL_UnlockSurface(surface);
        SDL_UpdateWindowSurface(window_);
    }

    PresentationPath Path() const override { return PresentationPath::Framebuffer; }

private:
    SDL_Window* window_;
    std::vector<std::uint8_t> page_;
    std::vector<std::uint32_t> picture_;
    PaletteEntry palette_[256]{};
    int width_ = 0;
    int height_ = 0;
    bool hasPicture_ = false;
};

// Unset, empty, "0" and "false" count as not forced; another value, such as "1", counts as forced.
bool SoftwareGlForced() {
    const char* forced = std::getenv("LIBGL_ALWAYS_SOFTWARE");
    return forced && *forced && std::strcmp(forced, "0") != 0 && std::strcmp(forced, "false") != 0;
}

// A device node of a GPU driver: the kernel's direct rendering devices or
// NVIDIA's own.
bool GpuDeviceFound() {
    // With the error code, a missing /dev/dri gives an empty loop instead of an exception. Names
    // are matched by their start: renderD128 and card0 count, by-path does not.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("renderD", 0) == 0 || name.rfind("card", 0) == 0)
            return true;
    }
    return std::filesystem::exists("/dev/nvidia0", error);
}

// The OpenGL renderer string of the renderer's context, if it draws with OpenGL.
std::string GlRendererName(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    // Comparing six letters accepts "opengles2" as well as "opengl". Other backends give an empty
    // name.
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name ||
        std::strncmp(info.name, "opengl", 6) != 0)
        return {};
    using GetString = const unsigned char* (*)(unsigned int);
    // glGetString answers for the current context, so this relies on the one SDL made current when
    // creating the renderer.
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned int kGlRenderer = 0x1F01;
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

// -1 lets SDL pick the first driver that supports the flags. Until the presenter takes over both
// handles, a failure has to destroy the renderer here.
std::unique_ptr<Presenter> MakeRenderer(SDL_Window* window, Uint32 flags) {
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
    if (!renderer)
        return nullptr;
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                          kLogicalWidth, kLogicalHeight);
    if (!texture) {
        SDL_DestroyRenderer(renderer);
        return nullptr;
    }
    return std::make_unique<RendererPresenter>(renderer, texture);
}

std::unique_ptr<Presenter> MakeFramebuffer(SDL_Window* window) {
    // The window's surface goes straight to the window system, not through
    // an OpenGL texture of SDL's own.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // The hint must precede this call, since SDL reads it when creating the window surface. The
    // surface is only tested here; Show fetches its own.
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (!surface || surface->format->BytesPerPixel != 4)
        return nullptr;
    return std::make_unique<FramebufferPresenter>(window);
}

} // namespace

std::unique_ptr<Presenter> CreatePresenter(SDL_Window* window, PresentationSetting setting,
                                           std::string* why) {
    PresentationFacts facts;
    const char* driver = SDL_GetCurrentVideoDriver();
    facts.videoDriver = driver ? driver : "";
    facts.softwareGlForced = SoftwareGlForced();
    facts.gpuDeviceFound = GpuDeviceFound();
    std::optional<PresentationPath> path = ChooseBeforeRenderer(setting, facts);
    std::unique_ptr<Presenter> presenter;
    // An empty path means the facts did not settle the choice; it compares unequal and takes the
    // renderer branch, where the OpenGL name decides.
    if (path == PresentationPath::Framebuffer) {
        *why = setting == PresentationSetting::Framebuffer ? "as the settings ask"
               : facts.videoDriver == "dummy" || facts.videoDriver == "offscreen"
                   ? "no display behind the window"
                   : "no GPU: OpenGL would be a software rasteriser";
        presenter = MakeFramebuffer(window);
    } else {
        presenter = MakeRenderer(window, SDL_RENDERER_ACCELERATED);
        if (presenter && !path) {
            // Only the renderer can tell what its OpenGL really is.
            SDL_Renderer* renderer = SDL_GetRenderer(window);
            const std::string gl = renderer ? GlRendererName(renderer) : "";
            if (GlIsSoftware(gl)) {
                // The renderer must be gone first: SDL does not allow a window's surface to be
                // used alongside a renderer.
                presenter.reset();
                *why = "OpenGL is a software rasteriser (" + gl + ")";
                presenter = MakeFramebuffer(window);
            } else {
                *why = gl.empty() ? "a GPU renderer" : "OpenGL on " + gl;
            }
        } else if (presenter) {
            *why = "as the settings ask";
        }
    }
    // Whichever path failed, the other one may still work.
    if (!presenter) {
        // The order is accelerated renderer, framebuffer, then SDL's software renderer, which may
        // repeat the path that just failed. If all three fail, the result is null.
        presenter = MakeRenderer(window, SDL_RENDERER_ACCELERATED);
        if (!presenter)
            presenter = MakeFramebuffer(window);
        if (!presenter)
            presenter = MakeRenderer(window, SDL_RENDERER_SOFTWARE);
        if (presenter)
            *why = "the other path could not be set up";
    }
    return presenter;
}

} // namespace plat::sdl
