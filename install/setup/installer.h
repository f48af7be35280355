#pragma once
// The set-up: copies the programs and the data directory into a prefix,
// registers the game's App Paths entry, adds desktop entries and icons, and
// removes exactly what it added again.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace setup {

// Where the built programs and the data directory come from.
struct Payload {
    std::filesystem::path programs; // holds kvrn and roomsave
    std::filesystem::path data;     // the data directory
    std::filesystem::path manuals;  // the manual pages kvrn.6, roomsave.6 and setup.6
};

// Records and forgets the game's directory for the front end. Forgetting
// names the directory of the installation being removed.
struct GameRegistry {
    std::function<bool(const std::filesystem::path& gameDirectory)> registerGame;
    std::function<bool(const std::filesystem::path& gameDirectory)> unregisterGame;
};

struct Outcome {
    bool ok = false;
    std::string error;
};

// The layout below a prefix.
struct Layout {
    explicit Layout(std::filesystem::path prefix);
    std::filesystem::path prefix, bin, data, applications, icons, manuals, manifest;
};

// The payload next to a set-up program: a "payload" folder beside it (a
// distribution: bin/, data/, man/), or the build tree's bin/, data/ and
// share/man/man6 one level up.
Payload FindPayload(const std::filesystem::path& setupDirectory);

Outcome Install(const Payload& payload, const Layout& layout, const GameRegistry& registry);
Outcome Uninstall(const Layout& layout, const GameRegistry& registry);

// Whether two paths name one folder (spelled alike once normalised, or the
// same folder on disk, links resolved).
bool SameFolder(const std::filesystem::path& a, const std::filesystem::path& b);

// Whether folder is one of the entries of a PATH-style list (resolved, so
// "/usr/local/bin/" and a link to it count).
bool FolderIsOnPath(const std::filesystem::path& folder, std::string_view path);

// The text of a desktop entry for an installed program.
std::string DesktopEntry(const std::string& name, const std::string& comment,
                         const std::filesystem::path& program, const std::string& icon,
                         const std::string& categories);

} // namespace setup
