// showpicture: shows a palette picture full-screen (or in a window) through
// the display device and the SDL backend, as the game shows its pictures.
//
//   showpicture [--window] [--seconds N] [picture.bmp]
//
// Without a picture it shows a generated test pattern. A picture other than
// 640 x 480 is centred and clipped. It runs for N seconds (default 10) or until
// the window is closed.

#include "engine/data/data.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/image.h"
#include "engine/graphics/palette.h"
#include "engine/graphics/surface.h"
#include "plat/backend.h"
#include "plat/clock.h"
#include "plat/message_loop.h"
#include "plat/messages.h"
#include "plat/profile.h"
#include "plat/sdl_backend.h"
#include "test_pattern.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

struct Options {
    bool window = false;
    int seconds = 10;
    std::string picture;
};

bool Parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--window")
            options.window = true;
        else if (arg == "--seconds" && i + 1 < argc)
            options.seconds = std::atoi(argv[++i]);
        else if (!arg.empty() && arg[0] != '-' && options.picture.empty())
            options.picture = arg;
        else
            return false;
    }
    return options.seconds >= 0;
}

bool LoadPicture(const Options& options, GImage& image, GDIB& pattern, GDIB*& dib) {
    if (options.picture.empty()) {
        dib = &pattern;
        return MakeTestPattern(pattern);
    }
    GData file;
    if (!file.Open(options.picture, GData::modeRead) || !image.LoadFromFile(file))
        return false;
    dib = image.Dib();
    return dib != nullptr;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, options)) {
        std::fprintf(stderr, "usage: showpicture [--window] [--seconds N] [picture.bmp]\n");
        return 2;
    }
    GImage image;
    GDIB pattern;
    GDIB* dib = nullptr;
    if (!LoadPicture(options, image, pattern, dib)) {
        std::fprintf(stderr, "showpicture: %s is not an 8-bit BMP picture\n",
                     options.picture.c_str());
        return 1;
    }

    // The backend reads its window mode from this tool's own settings.
    plat::SetApplicationProfile("Brindlewick", "showpicture");
    plat::ApplicationProfile().WriteProfileInt("Display", "Fullscreen", options.window ? 0 : 1);
    auto backend = plat::CreateSdlBackend();
    if (!backend) {
        std::fprintf(stderr, "showpicture: no video\n");
        return 1;
    }
    plat::SetBackend(std::move(backend));
    if (!plat::GetBackend().OpenWindow("showpicture")) {
        std::fprintf(stderr, "showpicture: cannot open a window\n");
        return 1;
    }
    plat::GetBackend().SetWindowState(plat::RealWindowState::Normal);

    GGraphics graphics;
    GPalette palette;
    if (!graphics.Initialize(nullptr, 640, 480, 8) || !palette.CreateFromImage(*dib)) {
        std::fprintf(stderr, "showpicture: the display could not be set up\n");
        return 1;
    }
    graphics.SetPalette(&palette);
    graphics.Back()->Fill(nullptr, 0);
    const int x = (640 - dib->Width()) / 2, y = (480 - dib->Height()) / 2;
    dib->CopyToSurface(graphics.Back(), x, y);
    graphics.Primary()->Flip();

    const std::uint32_t end =
        plat::GetTickCount() + static_cast<std::uint32_t>(options.seconds) * 1000;
    for (;;) {
        plat::Message m;
        while (plat::PeekMessage(&m)) {
            if (m.message == plat::msg::Quit)
                return 0;
            plat::DispatchMessage(m);
        }
        if (static_cast<std::int32_t>(end - plat::GetTickCount()) <= 0)
            return 0;
        plat::WaitMessageUntil(end);
    }
}
