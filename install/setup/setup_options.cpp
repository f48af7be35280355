/*
 * Turns the arguments into one SetupOptions value in a single pass from left to right. IsOption
 * recognises an option in either spelling, and OptionValue then takes its value and moves the
 * index past it. The first problem ends the pass, with its reason in why.
 */
#include "install/setup/setup_options.h"

namespace setup {
namespace {

// The value of a "--name DIR" or "--name=DIR" option at arguments[i], moving
// i past it; nothing (with the reason) when it is missing or empty.
std::optional<std::filesystem::path> OptionValue(std::span<const std::string> arguments,
                                                 std::size_t& i, const std::string& name,
                                                 std::string& why) {
    const std::string& argument = arguments[i];
    std::string value;
    if (argument == name) {
        // "--prefix --uninstall" is a forgotten value, not a folder of that name.
        if (i + 1 == arguments.size() || arguments[i + 1].rfind("--", 0) == 0) {
            why = "the option " + name + " needs a value";
            return std::nullopt;
        }
        // Moving i here keeps the loop from reading the value as an option of its own.
        value = arguments[++i];
    } else {
        // Skips the name and the "=": for "--prefix=/opt" that is 8 + 1 characters, leaving
        // "/opt".
        value = argument.substr(name.size() + 1);
    }
    if (value.empty()) {
        why = "the option " + name + " needs a folder, not an empty value";
        return std::nullopt;
    }
    return std::filesystem::path(value);
}

// The "=" is part of the comparison, so "--prefixes" does not pass for "--prefix".
bool IsOption(const std::string& argument, const std::string& name) {
    return argument == name || argument.rfind(name + "=", 0) == 0;
}

} // namespace

std::optional<SetupOptions> ParseSetupOptions(std::span<const std::string> arguments,
                                              std::string& why) {
    SetupOptions options;
    bool actionGiven = false;
    auto setAction = [&](SetupAction action, const std::string& argument) {
        // Repeating the same action is fine; a different second one is refused. The flag is needed
        // because action already starts out as Install.
        if (actionGiven && options.action != action) {
            why = "the option " + argument + " goes with no other action";
            return false;
        }
        options.action = action;
        actionGiven = true;
        return true;
    };
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (IsOption(argument, "--prefix")) {
            if (!(options.prefix = OptionValue(arguments, i, "--prefix", why)))
                return std::nullopt;
        } else if (IsOption(argument, "--data")) {
            if (!(options.data = OptionValue(arguments, i, "--data", why)))
                return std::nullopt;
        } else if (argument == "--uninstall") {
            if (!setAction(SetupAction::Uninstall, argument))
                return std::nullopt;
        } else if (argument == "--register-only") {
            if (!setAction(SetupAction::RegisterOnly, argument))
                return std::nullopt;
        } else if (argument == "--help" || argument == "-h") {
            // Returns at once, so help wins over an action given earlier, and later arguments are
            // not checked.
            options.action = SetupAction::Help;
            return options;
        } else if (argument == "--version") {
            options.action = SetupAction::Version;
            return options;
        } else {
            why = "unknown argument " + argument;
            return std::nullopt;
        }
    }
    return options;
}

} // namespace setup
