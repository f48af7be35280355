#pragma once
// Finding the data directory: KVRN_DATA_DIR when set, else next to the
// executable: <bin>/../data in the build tree, <prefix>/share/kvrn when installed.

#include <filesystem>
#include <optional>

namespace plat {

// Where the data directory is for an executable at exe (pure: looks at the
// file system, not at the process).
std::optional<std::filesystem::path> DataDirectoryFor(const std::filesystem::path& exe,
                                                      const char* overrideDir);
// The running executable (/proc/self/exe).
std::optional<std::filesystem::path> ExecutablePath();
// Finds the data directory and makes it the current directory; false when none.
bool EnterDataDirectory();

} // namespace plat
