/*
 * Finds the user's home, configuration, data and pictures folders by the XDG conventions. Lookups
 * go through the callbacks of a UserEnvironment, so a caller can supply its own variables, files
 * and account home in place of the real ones from ProcessEnvironment. The configuration and data
 * folders fall back to places under the home folder, and the pictures folder comes from parsing a
 * file in the configuration folder. An empty path means that no folder was found.
 */
#include "plat/user_folders.h"

#include <cstdlib>
#include <fstream>
#include <pwd.h>
#include <sstream>
#include <string_view>
#include <unistd.h>

namespace fs = std::filesystem;

namespace plat {
namespace {

std::optional<std::string> ReadTextFile(const fs::path& path) {
    std::ifstream in(path);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

fs::path AccountHome() {
    // The returned record may be overwritten by a later getpwuid call, so the folder is copied
    // into a path at once.
    const passwd* entry = ::getpwuid(::getuid());
    return entry != nullptr && entry->pw_dir != nullptr ? fs::path(entry->pw_dir) : fs::path("/");
}

// A variable's value when it is an absolute path: the base-directory
// conventions ignore relative values.
fs::path AbsoluteVariable(const UserEnvironment& environment, const char* name) {
    const char* value = environment.variable ? environment.variable(name) : nullptr;
    // An unset, empty or relative value gives an empty path, which callers treat as a cue for
    // their fallback.
    if (value == nullptr || value[0] != '/') {
        return {};
    }
    return value;
}

} // namespace

UserEnvironment ProcessEnvironment() {
    return {[](const char* name) { return static_cast<const char*>(std::getenv(name)); },
            ReadTextFile, AccountHome};
}

fs::path HomeFolder(const UserEnvironment& environment) {
    fs::path home = AbsoluteVariable(environment, "HOME");
    if (home.empty() && environment.accountHome) {
        home = environment.accountHome();
    }
    return home;
}

fs::path ConfigHome(const UserEnvironment& environment) {
    if (fs::path config = AbsoluteVariable(environment, "XDG_CONFIG_HOME"); !config.empty()) {
        return config;
    }
    const fs::path home = HomeFolder(environment);
    // The check matters because joining an empty home with ".config" would give a path relative to
    // the working folder.
    return home.empty() ? fs::path{} : home / ".config";
}

fs::path DataHome(const UserEnvironment& environment) {
    if (fs::path data = AbsoluteVariable(environment, "XDG_DATA_HOME"); !data.empty()) {
        return data;
    }
    const fs::path home = HomeFolder(environment);
    return home.empty() ? fs::path{} : home / ".local" / "share";
}

std::vector<fs::path> ConfigDirs(const UserEnvironment& environment) {
    std::vector<fs::path> dirs;
    const char* list = environment.variable ? environment.variable("XDG_CONFIG_DIRS") : nullptr;
    std::string_view rest = list != nullptr ? list : "";
    // Cuts one item per pass at the colon and keeps the absolute ones in order: "/a:b::/c" yields
    // /a and /c. Without a further colon the item is the whole rest, and rest becomes empty.
    while (!rest.empty()) {
        const auto colon = rest.find(':');
        const std::string_view item = rest.substr(0, colon);
        if (!item.empty() && item.front() == '/') {
            dirs.emplace_back(item);
        }
        rest = colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);
    }
    // Covers an unset variable as well as a list with no absolute entry, so the result has at
    // least one folder.
    if (dirs.empty()) {
        dirs.emplace_back("/etc/xdg");
    }
    return dirs;
}

fs::path PicturesFolder(const UserEnvironment& environment) {
    const fs::path config = ConfigHome(environment);
    if (config.empty() || !environment.readFile) {
        return {};
    }
    const auto contents = environment.readFile(config / "user-dirs.dirs");
    return contents ? PicturesFolderFromUserDirs(*contents, HomeFolder(environment)) : fs::path{};
}

fs::path PicturesFolderFromUserDirs(const std::string& contents, const fs::path& home) {
    std::istringstream lines(contents);
    std::string line;
    fs::path found;
    while (std::getline(lines, line)) {
        const std::string key = "XDG_PICTURES_DIR=";
        const std::size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line.compare(start, key.size(), key) != 0) {
            continue;
        }
        std::string value = line.substr(start + key.size());
        while (!value.empty() &&
               (value.back() == ' ' || value.back() == '\t' || value.back() == '\r')) {
            value.pop_back();
        }
        // The size test rejects a lone quote, which would otherwise count as both the opening and
        // the closing one.
        if (value.size() < 2 || value.front() != '"' || value.back() != '"') {
            continue;
        }
        value = value.substr(1, value.size() - 2);
        fs::path path;
        if (value.rfind("$HOME", 0) == 0) {
            if (home.empty()) {
                continue;
            }
            std::string rest = value.substr(5);
            // Rejects names that merely begin with $HOME, such as "$HOMEX/Pictures".
            if (!rest.empty() && rest.front() != '/') {
                continue;
            }
            // relative_path strips the leading slash; joining "/Pictures" as it stands would
            // discard home. With home /home/u, "$HOME/Pictures" becomes /home/u/Pictures.
            path = home / fs::path(rest).relative_path();
        } else if (!value.empty() && value.front() == '/') {
            path = value;
        } else {
            continue;
        }
        // A folder set to the home folder itself means the desktop names none.
        if (!home.empty() && (path / "").lexically_normal() == (home / "").lexically_normal()) {
            // Clearing also cancels an earlier assignment. The empty component added to both sides
            // makes /home/u and /home/u/ compare equal.
            found.clear();
            continue;
        }
        found = path; // the last assignment counts, as for the shell
    }
    return found;
}

} // namespace plat
