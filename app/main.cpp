// kvrn: the game program. It reads its command line, installs the SDL backend
// and the SDL audio device, registers the program's own pictures and cursor,
// makes the data directory the current directory and runs the application.

#include "app/command_line.h"
#include "app/start_failure.h"
#include "app/tamber_app.h"
#include "game/startup_subsystems.h"
#include "game/tamber_game.h"
#include "plat/audio_device.h"
#include "plat/audio_sdl.h"
#include "plat/backend.h"
#include "plat/data_directory.h"
#include "plat/files.h"
#include "plat/message_box.h"
#include "plat/resources.h"
#include "plat/sdl_backend.h"
#include "plat/verbose.h"
#include "tools/assetgen/resources/program_resources.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {
// Exit status for a command line that was not understood.
constexpr int kUsageStatus = 2;
// Exit status when the game cannot start (no display, no data).
constexpr int kStartFailedStatus = 1;
} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const GCommandLine line = ParseCommandLine(arguments);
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
    // Without a display the game would run where nobody sees it.
    if (const std::string problem = plat::SdlDisplayProblem(); !problem.empty()) {
        std::fprintf(stderr, "kvrn: %s\n", problem.c_str());
        return kStartFailedStatus;
    }
    plat::UseSdlAudio();
    // The sound device opens once, on a thread of its own, while the window
    // and the splash come up; everything that plays shares it.
    const auto soundOutput = plat::OpenAudio();
    plat::RegisterResources(KvrnResources());
    // Nothing can be shown without the data: say which folders and file, in
    // a message box (standard error too), rather than a blank screen.
    std::string dataProblem;
    if (!plat::EnterDataDirectory()) {
        dataProblem = NoDataDirectoryText(plat::SearchedDataDirectories());
    } else if (!plat::FindGameFile("control.spf")) {
        std::error_code error;
        dataProblem = IncompleteDataDirectoryText(std::filesystem::current_path(error));
    }
    if (!dataProblem.empty()) {
        plat::MessageBox(nullptr, dataProblem, GTamberGame::MessageBoxCaption,
                         plat::mb::Ok | plat::mb::IconExclamation);
        return kStartFailedStatus;
    }
    GTamberApp app(std::make_unique<GStartupSubsystems>(), line.options);
    app.InitInstance();
    const int exitCode = app.Run();
    app.ExitInstance();
    return exitCode;
}
