#pragma once
// The file operations under the profile store: whole-file reads, an advisory
// lock on a companion lock file (the data file itself is replaced on every
// write, so it cannot carry the lock), and atomic replacement.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace plat::profile {

// NotAFile: something other than a regular file (a folder, a pipe, a device)
// is in the file's place; it is never read, so a pipe cannot hang a reader.
enum class ReadStatus { Ok, Missing, NotAFile, Failed };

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

// The file a path finally names: links in its last component are followed
// (to a target that need not exist yet); the path itself when it is no link.
std::filesystem::path ResolveLinks(std::filesystem::path file);

// Whether an existing regular file is meant to stay as it is: no write
// permission bit is set, or writing it is refused.
bool IsReadOnly(const std::filesystem::path& file);

// Writes bytes to a temporary file beside target, flushes it to disk and
// renames it over target, so readers see either the old or the new file,
// never a part. A target that is a link is written through: the file it
// names is replaced, in that file's folder. On failure target is untouched and error (when given)
// holds the system's description of the failure ("Permission denied").
bool ReplaceFile(const std::filesystem::path& target, std::string_view bytes,
                 std::string* error = nullptr);

// Removes the temporary files that replacements of target left when they
// were interrupted (".<name>.XXXXXX" beside it). Only for callers that hold
// the target's lock, so no replacement is under way.
void RemoveStaleTemporaries(const std::filesystem::path& target);

// Renames a file that cannot be used to "<file>.bad", or "<file>.bad.N" when
// that exists (never over an earlier one). The new name, or nothing.
std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file);

} // namespace plat::profile
