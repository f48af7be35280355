/*
 * Finds the game's data folder and makes it the working directory, so that relative paths resolve
 * inside it. An override from the environment is the sole candidate when set; otherwise two places
 * are derived from the executable's location, and the first existing folder wins. Failures come
 * back as false, nullopt or an empty list.
 */
#include "plat/data_directory.h"

#include <cstdlib>
#include <system_error>

namespace plat {
namespace {

bool IsFolder(const std::filesystem::path& p) {
    // The error_code form makes a missing or unreadable path count as no folder instead of
    // throwing.
    std::error_code error;
    return std::filesystem::is_directory(p, error);
}

} // namespace

std::vector<std::filesystem::path> DataDirectoryCandidates(const std::filesystem::path& exe,
                                                           const char* overrideDir) {
    // An explicit choice that does not exist is not second-guessed.
    if (overrideDir && *overrideDir)
        return {std::filesystem::path(overrideDir)};
    if (exe.empty())
        return {};
    // Drops the file name and then its folder: /opt/game/bin/app gives /opt/game, so
    // /opt/game/data is tried before /opt/game/share/kvrn.
    const std::filesystem::path prefix = exe.parent_path().parent_path();
    return {prefix / "data", prefix / "share" / "kvrn"};
}

std::vector<std::filesystem::path> SearchedDataDirectories() {
    return DataDirectoryCandidates(ExecutablePath().value_or(std::filesystem::path{}),
                                   std::getenv("KVRN_DATA_DIR"));
}

std::optional<std::filesystem::path> DataDirectoryFor(const std::filesystem::path& exe,
                                                      const char* overrideDir) {
    for (const std::filesystem::path& candidate : DataDirectoryCandidates(exe, overrideDir))
        if (IsFolder(candidate))
            return candidate;
    return std::nullopt;
}

std::optional<std::filesystem::path> ExecutablePath() {
    std::error_code error;
    // This link exists on Linux; where it cannot be read, only the override can supply a folder.
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return std::nullopt;
    return exe;
}

bool EnterDataDirectory() {
    const auto exe = ExecutablePath();
    const auto dir =
        DataDirectoryFor(exe.value_or(std::filesystem::path{}), std::getenv("KVRN_DATA_DIR"));
    if (!dir)
        return false;
    std::error_code error;
    // Changes the directory for the whole process. A relative override is resolved against the
    // current one, so a second call may look somewhere else.
    std::filesystem::current_path(*dir, error);
    return !error;
}

} // namespace plat
