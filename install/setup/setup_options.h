#pragma once
// The set-up's command line.

#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace setup {

enum class SetupAction { Install, Uninstall, RegisterOnly, Help, Version };

struct SetupOptions {
    SetupAction action = SetupAction::Install;
    std::optional<std::filesystem::path> prefix; // nothing: the default prefix
    std::optional<std::filesystem::path> data;   // nothing: the payload's data directory
};

// arguments excludes the program's name. Nothing, with the reason in why,
// for a command line that is not understood; an option's value may follow it
// ("--prefix DIR") or be joined to it ("--prefix=DIR"), and may not be empty.
std::optional<SetupOptions> ParseSetupOptions(std::span<const std::string> arguments,
                                              std::string& why);

} // namespace setup
