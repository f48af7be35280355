/*
 * Passes ProcessEnvironment() to ConfigHome or ConfigDirs on each call and keeps no result here.
 */
#include "platform/profile/xdg_dirs.h"

#include "plat/user_folders.h"

namespace plat::profile {

std::filesystem::path UserConfigHome() {
    return ConfigHome(ProcessEnvironment());
}

std::vector<std::filesystem::path> SystemConfigDirs() {
    return ConfigDirs(ProcessEnvironment());
}

} // namespace plat::profile
