/*
 * Turns the program's arguments into one GCommandLine: options to play with, a request for a text,
 * or a refusal with its reason. ParseCommandLine reads from left to right, and the first --help,
 * --version or mistake ends the reading. The text functions only build strings; the caller prints
 * them and picks the exit status. No state is kept between calls.
 */
#include "app/command_line.h"

#include "ids/areas.h"

#include <charconv>
#include <optional>

namespace {

constexpr const char* kProgram = "kvrn";

// Starts from a fresh GCommandLine, so options read before the mistake are dropped with it.
GCommandLine Refuse(std::string why) {
    GCommandLine refused;
    refused.action = GCommandLine::Action::Refuse;
    refused.error = std::move(why);
    return refused;
}

// A whole decimal number in [low, high].
template <typename T> std::optional<T> Number(std::string_view text, T low, T high) {
    // from_chars takes no leading space or plus sign and reports overflow, so "4294967296" fails
    // as a 32-bit seed. Comparing stop with end turns away "12x", where only the 12 was read.
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc{} || stop != end || value < low || value > high) {
        return std::nullopt;
    }
    return value;
}

} // namespace

GCommandLine ParseCommandLine(std::span<const std::string_view> arguments) {
    GCommandLine line;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string_view argument = arguments[i];
        // "--name=value" and "--name value" mean the same.
        std::optional<std::string_view> attached;
        // Cuts at the first equals sign: "--seed=1=2" leaves "1=2", which Number refuses.
        // "--seed=" still counts as attached, with an empty value, so the next argument is not
        // taken in its place.
        if (const auto equals = argument.find('=');
            argument.starts_with("--") && equals != std::string_view::npos) {
            attached = argument.substr(equals + 1);
            argument = argument.substr(0, equals);
        }
        const bool takesValue = argument == "--seed" || argument == "--area";
        const bool known = takesValue || argument == "--help" || argument == "--version" ||
                           argument == "--hunt" || argument == "--verbose";
        if (!known) {
            if (arguments[i].starts_with("-")) {
                // Quotes the argument as typed, because the local copy may have lost its "=value"
                // part.
                return Refuse("unrecognized option '" + std::string(arguments[i]) + "'");
            }
            return Refuse("unexpected argument '" + std::string(arguments[i]) + "'");
        }
        std::string_view value;
        if (takesValue) {
            if (attached) {
                value = *attached;
            } else if (i + 1 < arguments.size()) {
                // Stepping i keeps the value from being read as an option. Whatever follows is
                // taken: "--seed --hunt" is refused as an invalid seed.
                value = arguments[++i];
            } else {
                return Refuse("option '" + std::string(argument) + "' requires an argument");
            }
        } else if (attached) {
            return Refuse("option '" + std::string(argument) + "' doesn't allow an argument");
        }

        if (argument == "--help") {
            // Later arguments go unread: "--help --bogus" prints the help, while "--bogus --help"
            // is refused.
            line.action = GCommandLine::Action::Help;
            return line;
        }
        if (argument == "--version") {
            line.action = GCommandLine::Action::Version;
            return line;
        }
        if (argument == "--seed") {
            const auto seed = Number<std::uint32_t>(value, 0, UINT32_MAX);
            if (!seed) {
                return Refuse("invalid seed '" + std::string(value) +
                              "' (a whole number from 0 to 4294967295)");
            }
            line.options.seed = *seed;
        } else if (argument == "--area") {
            // The bounds come from area_id, but the message below and the help text spell them
            // out, so a change must reach all three.
            const auto area = Number<std::int32_t>(value, area_id::First, area_id::Last);
            if (!area) {
                return Refuse("invalid area '" + std::string(value) + "' (1 to 5)");
            }
            line.options.area = *area;
        } else if (argument == "--verbose") {
            line.options.verbose = true;
        } else {
            // Only --hunt is left here; a new name added to known needs its own branch above or it
            // would start a hunt.
            line.options.hunt = true;
        }
    }
    // Checked after the loop so that --area may stand before or after --hunt.
    if (line.options.area && !line.options.hunt) {
        return Refuse("option '--area' goes with '--hunt'");
    }
    return line;
}

std::string HelpText() {
    return std::string("Usage: ") + kProgram +
           " [OPTION]...\n"
           "Corvanna: a first-person big-game hunt in the mountains.\n"
           "\n"
           "  --seed N       seed the game's random generator with N (0 to 4294967295)\n"
           "                 instead of the clock, so that the same input plays the same\n"
           "  --hunt         start straight into a hunt with the saved settings, in the\n"
           "                 area the hunter stands in, skipping the lodge and the map\n"
           "  --area N       with --hunt: hunt in area N (1 to 4; 5 is the target range)\n"
           "  --verbose      say on standard error how the picture is put on the screen\n"
           "                 and how each hunt goes: where the hunter and the animals\n"
           "                 are, where the weapon aims and each shot leaves, deaths,\n"
           "                 the kill found and the trophy room's answer\n"
           "  --help         print this help and exit\n"
           "  --version      print the version and exit\n"
           "\n"
           "Settings and trophies are kept in ~/.config/Brindlewick/Tallowmere.ini;\n"
           "roomsave edits the settings and backs the trophy room up.\n"
           "\n"
           "Exit status: 0 the game ended normally, 2 the command line was not understood.\n";
}

std::string VersionText() {
    return std::string(kProgram) + " (Corvanna) " + KVRN_VERSION +
           "\n"
           "Every picture, sound and map is made by the project's own data generator.\n";
}

// Expects a refused line, whose error has no line end of its own: "unexpected argument 'x'"
// becomes "kvrn: unexpected argument 'x'" and the pointer to --help below it.
std::string RefusalText(const GCommandLine& refused) {
    return std::string(kProgram) + ": " + refused.error + "\nTry '" + kProgram +
           " --help' for more information.\n";
}
