#pragma once
// The App Paths store: where an installed program lives, by the name of its
// program ("kvrn.exe"). Each entry is a section holding "Path" (the program's
// folder) and the unnamed default value (the full path of the program).
//
// A machine-wide install (as root) writes the system file
// <first of $XDG_CONFIG_DIRS, /etc/xdg>/Brindlewick/AppPaths.ini; an install
// without root writes the per-user file $XDG_CONFIG_HOME/Brindlewick/AppPaths.ini.
// Readers look in the per-user file first, then in every system folder. The
// files use the profile store's locked, atomic writes.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace plat {

inline constexpr std::string_view kGameProgramName = "kvrn.exe";

enum class AppPathsScope { User, System };

struct AppPathEntry {
    std::string path;    // "Path": the program's folder
    std::string program; // the default value: the program's full path
};

// The file of a scope (for the system scope, in the first system folder).
std::filesystem::path AppPathsFile(AppPathsScope scope);

// System when the process runs as root, else User.
AppPathsScope DefaultAppPathsScope();

// The entry of programName, per-user first, then each system folder. Nothing
// when no store has a section for it.
std::optional<AppPathEntry> ReadAppPath(std::string_view programName = kGameProgramName);

// False when the store could not be written.
bool WriteAppPath(AppPathsScope scope, std::string_view programName, const AppPathEntry& entry);
bool RemoveAppPath(AppPathsScope scope, std::string_view programName);

} // namespace plat
