#pragma once
// Deciding what the front end's first button starts: the installed game, found
// through its App Paths entry, or the set-up program next to the front end.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

// What the App Paths store says about the game.
struct AppPathsAnswer {
    bool storeReadable = true;           // false: the store itself cannot be opened
    std::optional<std::string> gamePath; // the entry's "Path"; empty when there is no entry
};

struct LaunchPlan {
    bool installed = false;
    std::string workingDirectory; // empty when nothing can be started
    std::string program;          // the full path of the program to start
};

inline constexpr const char* kGameProgramName = "kvrn";
inline constexpr const char* kSetupProgramName = "setup";

// The source directory as the front end keeps it: its current directory
// without a trailing separator (the root "/" becomes "").
std::string SourceDirectoryFrom(const std::filesystem::path& currentDirectory);

// The plan for the first button. gameFileExists tells whether a program file exists.
LaunchPlan PlanFirstButton(const AppPathsAnswer& answer, const std::string& sourceDirectory,
                           const std::function<bool(const std::string&)>& gameFileExists);
