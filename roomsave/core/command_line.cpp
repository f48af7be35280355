/*
 * Turns the argument list into one operation on the profile and an exit status. Parse reduces the
 * arguments to a Command, or to a reason for refusing them, before the store is read or written.
 * RunCommandLine then compares the action with one operation after another. The trophy operations
 * pass their outcome to Report, which picks the stream and the status, while the listing is built
 * by Show and PrintSet.
 */
#include "roomsave/core/command_line.h"

#include "roomsave/core/display_settings.h"
#include "roomsave/core/terminal_text.h"
#include "roomsave/core/trophy_actions.h"
#include "roomsave/core/trophy_set.h"
#include "roomsave/core/utility_settings.h"

#include <ctime>
#include <filesystem>
#include <iomanip>
#include <optional>

namespace roomsave {
namespace {

constexpr const char* kUsage =
    "Usage: roomsave [OPTION]\n"
    "Edits the performance settings of Corvanna and backs up its trophy room.\n"
    "Without an option the settings dialog opens.\n"
    "\n"
    "  --show               print the settings, the display settings, the trophy\n"
    "                       room and its backup\n"
    "  --backup             copy the trophy room into the backup\n"
    "  --restore            replace the trophy room with the backup\n"
    "  --export FILE        write the trophy room to FILE (\".trf\" is added when\n"
    "                       FILE has no extension); an existing file is kept\n"
    "                       unless --force is given\n"
    "  --import FILE        replace the trophy room with the one in FILE\n"
    "  --force              with --export: replace an existing file\n"
    "  -h, --help           print this help and exit\n"
    "  --version            print the version and exit\n"
    "\n"
    "Exit status: 0 done, 1 the operation failed and nothing was changed,\n"
    "2 the command line was not understood.\n";

// action holds the long option's own text, with "-h" stored as "--help", so later code compares
// against one spelling. file is set only for the two options that take a name.
struct Command {
    std::string action;
    std::filesystem::path file;
    bool force = false;
};

// Returns nothing and fills why at the first argument it cannot accept; why is untouched on
// success.
std::optional<Command> Parse(std::span<const std::string> arguments, std::string& why) {
    Command command;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--force") {
            command.force = true;
            continue;
        }
        const bool takesFile = argument == "--export" || argument == "--import";
        // This returns at once and skips the checks below, so "--show -h" prints help. An unknown
        // option standing before it is still refused first, and "--help" gets no such precedence.
        if (argument == "-h") {
            command.action = "--help"; // help answers whatever else is given
            return command;
        }
        if (argument != "--show" && argument != "--backup" && argument != "--restore" &&
            argument != "--help" && argument != "--version" && !takesFile) {
            why = "unknown option '" + argument + "'";
            return std::nullopt;
        }
        // Repeating an option counts as a second operation too: "--show --show" is refused.
        if (!command.action.empty()) {
            why = "only one operation at a time ('" + command.action + "' and '" + argument + "')";
            return std::nullopt;
        }
        command.action = argument;
        if (takesFile) {
            if (i + 1 == arguments.size() || arguments[i + 1].empty()) {
                why = "'" + argument + "' needs a file name";
                return std::nullopt;
            }
            // The increment consumes the name, so the loop does not read it as an option. Whatever
            // follows is taken literally: "--export --force" names a file "--force".
            command.file = arguments[++i];
        }
    }
    // Reached with "--force" alone, which sets no action.
    if (command.action.empty()) {
        why = "no operation given";
        return std::nullopt;
    }
    // Tested after the loop so that "--force" may stand before or after "--export FILE".
    if (command.force && command.action != "--export") {
        why = "'--force' goes with '--export' only";
        return std::nullopt;
    }
    return command;
}

// Zero, which is also what an absent time reads as, prints as "-". Otherwise the seconds count
// from 1970 in UTC: 86400 gives "1970-01-02 00:00:00 UTC".
std::string FormatTime(std::int32_t seconds) {
    if (seconds == 0)
        return "-";
    const std::time_t when = seconds;
    const std::tm* parts = std::gmtime(&when);
    // gmtime gives null for a time it cannot represent; the bare number is shown then.
    if (!parts)
        return std::to_string(seconds);
    char text[40];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", parts);
    return text;
}

void PrintSet(std::ostream& out, const GTrophySet& set) {
    for (std::size_t i = 0; i < kSpecies.size(); ++i) {
        out << "  " << std::left << std::setw(6) << kSpecies[i] << std::right;
        // The time is not consulted: a record with only a time set still prints as no trophy.
        if (set.info[i] == 0 && set.weight[i] == 0 && set.name[i].empty()) {
            out << "  (no trophy)\n";
            continue;
        }
        // The width applies to the next value only, but hex and the fill character stay on the
        // stream, so both are put back before the weight. An info of 26 prints as 0x0000001a.
        out << "  info 0x" << std::hex << std::setw(8) << std::setfill('0')
            << static_cast<std::uint32_t>(set.info[i]) << std::dec << std::setfill(' ')
            << "  weight " << set.weight[i] << "  taken " << FormatTime(set.time[i]) << "  by \""
            << EscapedForTerminal(set.name[i]) << "\"\n";
    }
    out << "  check " << set.check << "\n";
}

void Show(const plat::ProfileStore& store, std::ostream& out) {
    const GUtilitySettings settings = LoadUtilitySettings(store);
    out << "Profile: " << EscapedForTerminal(store.Path().string()) << "\n"
        << "Settings:\n"
        << "  Tree Density  " << settings.treeDensity << "\n"
        << "  Animals       " << settings.animals << "\n"
        << "  Raining       " << settings.raining << "\n"
        << "  Snowing       " << settings.snowing << "\n";
    const GDisplaySettings display = LoadDisplaySettings(store);
    out << "Display:\n"
        << "  Fullscreen       " << display.fullscreen << "\n"
        << "  Integer Scaling  " << display.integerScaling << "\n"
        << "  Window Scale     " << display.windowScale << "\n"
        << "  Presentation     " << display.presentation << "\n"
        << "Trophy room:\n";
    PrintSet(out, ReadTrophyRoom(store));
    // The line is left open here: it ends with "none", or with a line break before the backup's
    // records.
    out << "Trophy backup:";
    if (!HasTrophyBackup(store)) {
        out << " none\n";
        return;
    }
    out << "\n";
    PrintSet(out, ReadTrophyBackup(store));
}

// A failure goes to err with the program's name in front, a success to out as it is, so redirected
// output holds no error text.
int Report(const ActionResult& result, std::ostream& out, std::ostream& err) {
    (result.ok ? out : err) << (result.ok ? "" : "roomsave: ") << result.message << "\n";
    return result.ok ? kExitOk : kExitFailed;
}

} // namespace

int RunCommandLine(std::span<const std::string> arguments, plat::ProfileStore& store,
                   std::ostream& out, std::ostream& err) {
    std::string why;
    const auto command = Parse(arguments, why);
    if (!command) {
        err << "roomsave: " << why << "\nTry 'roomsave --help' for more information.\n";
        return kExitUsage;
    }
    if (command->action == "--help") {
        out << kUsage;
        return kExitOk;
    }
    if (command->action == "--version") {
        out << "roomsave (Corvanna) " << KVRN_VERSION << "\n";
        return kExitOk;
    }
    if (command->action == "--show") {
        Show(store, out);
        return kExitOk;
    }
    if (command->action == "--backup")
        return Report(BackupTrophyRoom(store), out, err);
    if (command->action == "--restore")
        return Report(RestoreTrophyRoom(store), out, err);
    if (command->action == "--export") {
        // The extension is added before the existence test, so the test looks at the name that
        // will be written: "room" is checked as "room.trf".
        const auto file = WithDefaultExtension(command->file);
        std::error_code ignored;
        // With an error code, exists does not throw. If the file cannot be examined it returns
        // false, and the export goes ahead and reports its own outcome.
        if (!command->force && std::filesystem::exists(file, ignored)) {
            err << "roomsave: \"" << file.string()
                << "\" already exists; give --force to replace it. Nothing was written.\n";
            return kExitFailed;
        }
        return Report(ExportTrophyRoom(store, file), out, err);
    }
    // Only "--import" is left, since Parse lets no other action through. The name is tried exactly
    // as given first, so an existing file without an extension can be read; "room" becomes
    // "room.trf" only when "room" is not found.
    std::filesystem::path file = command->file;
    std::error_code ignored;
    if (!std::filesystem::exists(file, ignored))
        file = WithDefaultExtension(file);
    return Report(ImportTrophyRoom(store, file), out, err);
}

} // namespace roomsave
