// kvrn: the game program. It reads its command line, installs the SDL backend
// and the SDL audio device, registers the program's own pictures and cursor,
// makes the data directory the current directory and runs the application.

#include "app/command_line.h"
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
#include <vector>

namespace {
// Exit status for a command line that was not understood.
constexpr int kUsageStatus = 2;
} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    GCommandLine line = ParseCommandLine(arguments);
    if (line.action == GCommandLine::Action::Run) {
        if (std::string why = RunRefusal(line.options); !why.empty()) {
            line.action = GCommandLine::Action::Refuse;
            line.error = std::move(why);
        }
    }
    switch (line.action) {
    case GCommandLine::Action::Help:
        std::fputs(HelpText().c_str(), stdout);
        return 0;
    case GCommandLine::Action::Version:
        std::fputs(VersionText().c_str(), stdout);
        return 0;
    case GCommandLine::Action::Refuse:
        std::fputs(RefusalText(line).c_str(), stderr);
        return kUsageStatus;
    case GCommandLine::Action::Run:
        break;
    }
    plat::SetVerbose(line.options.verbose);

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
    GTamberApp app(std::make_unique<GStartupSubsystems>(), line.options);
    app.InitInstance();
    const int exitCode = app.Run();
    app.ExitInstance();
    return exitCode;
}
