/*
 * Keeps a path and a program string per program name in a small INI file, one for the user and one
 * in each system configuration folder. AppPathsFile picks the file that is written or cleared.
 * ReadAppPath tries the user's file first, then the system folders in order, so a user's entry
 * hides a system one.
 */
#include "plat/app_paths.h"

#include "plat/profile.h"
#include "platform/profile/xdg_dirs.h"

#include <unistd.h>

namespace plat {
namespace {

constexpr std::string_view kCompany = "Brindlewick";
constexpr std::string_view kFileName = "AppPaths.ini";

std::optional<AppPathEntry> ReadFrom(const std::filesystem::path& file,
                                     std::string_view programName) {
    const ProfileStore store(file);
    // The section alone decides whether the program is known: one without entries gives empty
    // fields and still ends the search in ReadAppPath.
    if (!store.HasSection(programName))
        return std::nullopt;
    return AppPathEntry{store.GetProfileString(programName, "Path"),
                        store.GetProfileString(programName, "")};
}

} // namespace

std::filesystem::path AppPathsFile(AppPathsScope scope) {
    const std::filesystem::path base = scope == AppPathsScope::User
                                           ? profile::UserConfigHome()
                                           : profile::SystemConfigDirs().front();
    return base / std::string(kCompany) / std::string(kFileName);
}

AppPathsScope DefaultAppPathsScope() {
    return ::geteuid() == 0 ? AppPathsScope::System : AppPathsScope::User;
}

std::optional<AppPathEntry> ReadAppPath(std::string_view programName) {
    if (auto entry = ReadFrom(AppPathsFile(AppPathsScope::User), programName))
        return entry;
    for (const auto& dir : profile::SystemConfigDirs())
        if (auto entry =
                ReadFrom(dir / std::string(kCompany) / std::string(kFileName), programName))
            return entry;
    return std::nullopt;
}

bool WriteAppPath(AppPathsScope scope, std::string_view programName, const AppPathEntry& entry) {
    ProfileStore store(AppPathsFile(scope));
    const std::string section(programName);
    return store.WriteBatch({{section, "Path", entry.path}, {section, "", entry.program}});
}

// Only the given scope changes, so a system entry can show through again once the user's is gone.
bool RemoveAppPath(AppPathsScope scope, std::string_view programName) {
    ProfileStore store(AppPathsFile(scope));
    return store.DeleteSection(programName);
}

} // namespace plat
