#pragma once
// The user's folders as the XDG base-directory and user-dirs conventions
// name them: the home folder, the configuration and data homes, the system
// configuration folders and the desktop's pictures folder. This is the one
// place that reads them; the profile store and the game's screenshots ask
// here.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace plat {

// What the lookups read: environment variables by name (null when unset),
// the contents of a text file (nothing when it cannot be read), and the home
// folder of the user's account for when HOME is not set (nothing for none).
struct UserEnvironment {
    std::function<const char*(const char*)> variable;
    std::function<std::optional<std::string>(const std::filesystem::path&)> readFile;
    std::function<std::filesystem::path()> accountHome;
};

// The running program's environment (the password database for the account).
UserEnvironment ProcessEnvironment();

// $HOME when absolute, else the account's home folder; empty when neither.
std::filesystem::path HomeFolder(const UserEnvironment& environment);
// $XDG_CONFIG_HOME when absolute, else <home>/.config; empty without a home.
std::filesystem::path ConfigHome(const UserEnvironment& environment);
// $XDG_DATA_HOME when absolute, else <home>/.local/share; empty without a home.
std::filesystem::path DataHome(const UserEnvironment& environment);
// The absolute entries of $XDG_CONFIG_DIRS in order of preference, /etc/xdg
// when it is unset or holds none.
std::vector<std::filesystem::path> ConfigDirs(const UserEnvironment& environment);
// The pictures folder named in <config home>/user-dirs.dirs; empty when the
// desktop names none.
std::filesystem::path PicturesFolder(const UserEnvironment& environment);

// The pictures folder named by the contents of a user-dirs.dirs file, or
// empty. A folder set to the home folder itself means the desktop names none.
std::filesystem::path PicturesFolderFromUserDirs(const std::string& contents,
                                                 const std::filesystem::path& home);

} // namespace plat
