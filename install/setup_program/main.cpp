// setup: installs the game into a prefix (/usr/local as root, ~/.local
// otherwise), or removes it again with --uninstall.

#include "install/setup/app_paths_registry.h"
#include "install/setup/installer.h"
#include "install/setup/setup_options.h"
#include "plat/app_paths.h"
#include "plat/data_directory.h"
#include "plat/process.h"

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

namespace {

// The stream is a parameter because requested help goes to standard output, but help after a
// mistake goes to standard error.
void Usage(std::ostream& out) {
    out << "usage: setup [--prefix DIR] [--uninstall | --register-only] [--data DIR]\n"
           "  Installs Corvanna (kvrn, roomsave and the game data) into DIR, by default\n"
           "  /usr/local when run as root and ~/.local otherwise, with desktop entries\n"
           "  and manual pages.\n"
           "  --uninstall removes what an installation into DIR added.\n"
           "  --register-only records DIR for the front end without copying anything.\n"
           "  --data DIR installs the data directory DIR instead of the one beside the set-up.\n"
           "  --version prints the version; --help this text.\n";
}

std::filesystem::path DefaultPrefix() {
    if (plat::RunningAsRoot())
        return "/usr/local";
    const char* home = std::getenv("HOME");
    // An unset or empty HOME gives "./.local", which main then makes absolute from the current
    // folder.
    return std::filesystem::path(home && *home ? home : ".") / ".local";
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    std::string why;
    const auto options = setup::ParseSetupOptions(arguments, why);
    if (!options) {
        std::cerr << "setup: " << why << "\n";
        Usage(std::cerr);
        // Status 2 stands for a command line that was not understood; an action that fails returns
        // 1.
        return 2;
    }
    if (options->action == setup::SetupAction::Help) {
        Usage(std::cout);
        return 0;
    }
    if (options->action == setup::SetupAction::Version) {
        std::cout << "setup (Corvanna) " << KVRN_VERSION << "\n";
        return 0;
    }
    std::error_code error;
    // The prefix ends up in the manifest and the desktop entries, which are read later from other
    // folders, and Uninstall skips manifest entries that are not absolute. Run in /tmp, "--prefix
    // game" becomes /tmp/game.
    const std::filesystem::path prefix =
        std::filesystem::absolute(options->prefix.value_or(DefaultPrefix()), error);

    const setup::Layout layout(prefix);
    const setup::GameRegistry registry = setup::AppPathsRegistry(plat::DefaultAppPathsScope());

    // Neither checks that DIR holds the game nor writes a manifest, so this alone does not make a
    // prefix that Uninstall would accept.
    if (options->action == setup::SetupAction::RegisterOnly) {
        if (!registry.registerGame(layout.bin)) {
            std::cerr << "setup: cannot record the installation for the front end\n";
            return 1;
        }
        return 0;
    }
    setup::Outcome outcome;
    const bool uninstall = options->action == setup::SetupAction::Uninstall;
    if (uninstall) {
        outcome = setup::Uninstall(layout, registry);
    } else {
        // Only an installation needs the program's own location, to find the payload; removal
        // works from the manifest in the prefix.
        const auto self = plat::ExecutablePath();
        if (!self) {
            std::cerr << "setup: cannot find its own folder\n";
            return 1;
        }
        setup::Payload payload = setup::FindPayload(self->parent_path());
        // Replaces the data directory alone; programs and manual pages still come from the payload
        // that was found.
        if (options->data)
            payload.data = *options->data;
        outcome = setup::Install(payload, layout, registry);
    }
    if (!outcome.ok) {
        std::cerr << "setup: " << outcome.error << "\n";
        return 1;
    }
    std::cout << (uninstall ? "Removed Corvanna from " : "Installed Corvanna into ")
              << prefix.string() << "\n";
    if (!uninstall) {
        // getenv returns null when PATH is unset, and a string_view must not be built from null,
        // hence the empty string below. The hint does not affect the exit status.
        const char* path = std::getenv("PATH");
        if (!setup::FolderIsOnPath(layout.bin, path ? path : ""))
            std::cout << layout.bin.string() << " is not on your PATH: start the game as "
                      << (layout.bin / "kvrn").string() << ", or add that folder to PATH.\n";
    }
    return 0;
}
