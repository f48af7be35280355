// setup: installs the game into a prefix (/usr/local as root, ~/.local
// otherwise), or removes it again with --uninstall.

#include "install/setup/installer.h"
#include "plat/app_paths.h"
#include "plat/data_directory.h"
#include "plat/process.h"

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

namespace {

void Usage(std::ostream& out) {
    out << "usage: setup [--prefix DIR] [--uninstall]\n"
           "  Installs Corvanna (kvrn, roomsave and the game data) into DIR, by default\n"
           "  /usr/local when run as root and ~/.local otherwise, with desktop entries.\n"
           "  --uninstall removes what an installation into DIR added.\n"
           "  --register-only records DIR for the front end without copying anything.\n"
           "  --data DIR installs the data directory DIR instead of the one beside the set-up.\n";
}

std::filesystem::path DefaultPrefix() {
    if (plat::RunningAsRoot())
        return "/usr/local";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / ".local";
}

} // namespace

int main(int argc, char** argv) {
    std::filesystem::path prefix;
    bool uninstall = false;
    bool registerOnly = false;
    std::filesystem::path dataOverride;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--prefix" && i + 1 < argc) {
            prefix = argv[++i];
        } else if (arg.rfind("--prefix=", 0) == 0) {
            prefix = arg.substr(9);
        } else if (arg == "--data" && i + 1 < argc) {
            dataOverride = argv[++i];
        } else if (arg == "--uninstall") {
            uninstall = true;
        } else if (arg == "--register-only") {
            registerOnly = true;
        } else if (arg == "--help" || arg == "-h") {
            Usage(std::cout);
            return 0;
        } else {
            std::cerr << "setup: unknown argument " << arg << "\n";
            Usage(std::cerr);
            return 2;
        }
    }
    if (prefix.empty())
        prefix = DefaultPrefix();
    std::error_code error;
    prefix = std::filesystem::absolute(prefix, error);

    const plat::AppPathsScope scope = plat::DefaultAppPathsScope();
    const setup::Layout layout(prefix);
    const setup::GameRegistry registry{
        [&](const std::filesystem::path& gameDirectory) {
            return plat::WriteAppPath(scope, plat::kGameProgramName,
                                      {gameDirectory.string(), (gameDirectory / "kvrn").string()});
        },
        [&] { return plat::RemoveAppPath(scope, plat::kGameProgramName); }};

    if (registerOnly) {
        if (!registry.registerGame(layout.bin)) {
            std::cerr << "setup: cannot record the installation for the front end\n";
            return 1;
        }
        return 0;
    }
    setup::Outcome outcome;
    if (uninstall) {
        outcome = setup::Uninstall(layout, registry);
    } else {
        const auto self = plat::ExecutablePath();
        if (!self) {
            std::cerr << "setup: cannot find its own folder\n";
            return 1;
        }
        setup::Payload payload = setup::FindPayload(self->parent_path());
        if (!dataOverride.empty())
            payload.data = dataOverride;
        outcome = setup::Install(payload, layout, registry);
    }
    if (!outcome.ok) {
        std::cerr << "setup: " << outcome.error << "\n";
        return 1;
    }
    std::cout << (uninstall ? "Removed Corvanna from " : "Installed Corvanna into ")
              << prefix.string() << "\n";
    return 0;
}
