#pragma once
// The XDG base folders for configuration.

#include <filesystem>
#include <vector>

namespace plat::profile {

// $XDG_CONFIG_HOME when set to an absolute path, else $HOME/.config (the
// password database's home folder when HOME is unset).
std::filesystem::path UserConfigHome();

// The absolute entries of $XDG_CONFIG_DIRS in order of preference, /etc/xdg
// when it is unset or holds none.
std::vector<std::filesystem::path> SystemConfigDirs();

} // namespace plat::profile
