// kvrn: the game program. It installs the SDL backend and the SDL audio
// device, registers the program's own pictures and cursor, makes the data
// directory the current directory and runs the application.

#include "app/tamber_app.h"
#include "game/startup_subsystems.h"
#include "plat/audio_device.h"
#include "plat/audio_sdl.h"
#include "plat/backend.h"
#include "plat/data_directory.h"
#include "plat/resources.h"
#include "plat/sdl_backend.h"
#include "plat/verbose.h"
#include "tools/assetgen/resources/program_resources.h"

#include <cstdio>
#include <memory>
#include <string_view>

int main(int argc, char** argv) {
    // --verbose: the platform layer says on standard error what it chose.
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--verbose") {
            plat::SetVerbose(true);
        }
    }
    if (auto backend = plat::CreateSdlBackend()) {
        plat::SetBackend(std::move(backend));
    }
    plat::UseSdlAudio();
    // The sound device opens once, on a thread of its own, while the window
    // and the splash come up; everything that plays shares it.
    const auto soundOutput = plat::OpenAudio();
    plat::RegisterResources(KvrnResources());
    if (!plat::EnterDataDirectory()) {
        std::fprintf(stderr, "kvrn: the data directory was not found; files will be missing\n");
    }
    GTamberApp app(std::make_unique<GStartupSubsystems>());
    app.InitInstance();
    const int exitCode = app.Run();
    app.ExitInstance();
    return exitCode;
}
