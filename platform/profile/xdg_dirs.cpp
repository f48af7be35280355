#include "platform/profile/xdg_dirs.h"

#include <cstdlib>
#include <pwd.h>
#include <string_view>
#include <unistd.h>

namespace plat::profile {

std::filesystem::path UserConfigHome() {
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && config[0] == '/')
        return config;
    const char* home = std::getenv("HOME");
    if (!home || home[0] != '/') {
        const passwd* entry = ::getpwuid(::getuid());
        home = entry && entry->pw_dir ? entry->pw_dir : "/";
    }
    return std::filesystem::path(home) / ".config";
}

std::vector<std::filesystem::path> SystemConfigDirs() {
    std::vector<std::filesystem::path> dirs;
    if (const char* list = std::getenv("XDG_CONFIG_DIRS")) {
        std::string_view rest = list;
        while (!rest.empty()) {
            const auto colon = rest.find(':');
            const std::string_view item = rest.substr(0, colon);
            if (!item.empty() && item.front() == '/')
                dirs.emplace_back(item);
            rest = colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);
        }
    }
    if (dirs.empty())
        dirs.emplace_back("/etc/xdg");
    return dirs;
}

} // namespace plat::profile
