#pragma once
// Finding the data directory: KVRN_DATA_DIR when set, else next to the
// executable: <bin>/../data in the build tree, <prefix>/share/kvrn when installed.

#include <filesystem>
#include <optional>
#include <vector>

namespace plat {

// The folders DataDirectoryFor looks at, in order: the override alone when
// one is given, else <bin>/../data and <prefix>/share/kvrn.
std::vector<std::filesystem::path> DataDirectoryCandidates(const std::filesystem::path& exe,
                                                           const char* overrideDir);
// The folders the running program looks at (KVRN_DATA_DIR, its executable).
std::vector<std::filesystem::path> SearchedDataDirectories();

// Where the data directory is for an executable at exe (pure: looks at the
// file system, not at the process).
std::optional<std::filesystem::path> DataDirectoryFor(const std::filesystem::path& exe,
                                                      const char* overrideDir);
// The running executable (/proc/self/exe).
std::optional<std::filesystem::path> ExecutablePath();
// Finds the data directory and makes it the current directory; false when none.
bool EnterDataDirectory();

} // namespace plat
