#pragma once
// The file operations under the profile store: whole-file reads, an advisory
// lock on a companion lock file (the data file itself is replaced on every
// write, so it cannot carry the lock), and atomic replacement.

#include <filesystem>
#include <string>
#include <string_view>

namespace plat::profile {

enum class ReadStatus { Ok, Missing, Failed };

struct FileContents {
    ReadStatus status = ReadStatus::Missing;
    std::string bytes;
};

FileContents ReadWholeFile(const std::filesystem::path& file);

// An exclusive flock on "<file>.lock", held for the object's lifetime. The
// folder is created when needed. Held() is false when the lock file could not
// be opened (an unwritable folder, for instance).
class FileLock {
public:
    explicit FileLock(const std::filesystem::path& file);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool Held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

// Writes bytes to a temporary file beside target, flushes it to disk and
// renames it over target, so readers see either the old or the new file,
// never a part. On failure target is untouched and error (when given) holds
// the system's description of the failure ("Permission denied").
bool ReplaceFile(const std::filesystem::path& target, std::string_view bytes,
                 std::string* error = nullptr);

// Renames a file that cannot be used to "<file>.bad" (replacing an older one).
void MoveAside(const std::filesystem::path& file);

} // namespace plat::profile
