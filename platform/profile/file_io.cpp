/*
 * Holds the file steps behind a locked read, change and replace cycle. FileLock keeps cooperating
 * writers apart, ReadWholeFile tells a missing file from an unreadable one, and ReplaceFile writes
 * a temporary file beside the target and renames it over the target. Around these, ResolveLinks
 * finds the file a link stands for, IsReadOnly tests whether it may be changed, SetAside moves it
 * out of the way under a free name, and RemoveStaleTemporaries clears what interrupted
 * replacements left.
 */
#include "platform/profile/file_io.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plat::profile {
namespace {

std::string SystemError(int code) {
    return std::strerror(code);
}

bool WriteAll(int fd, std::string_view bytes) {
    // A write may take only part of the bytes: if 4096 of 10000 are accepted, the next round
    // offers the remaining 5904.
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

} // namespace

FileContents ReadWholeFile(const std::filesystem::path& file) {
    FileContents result;
    // Not blocking, so that opening a pipe returns at once; reads of a
    // regular file are not affected.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        // Only ENOENT means there is no file yet; any other error, such as a denied permission,
        // must not pass for an empty start.
        result.status = errno == ENOENT ? ReadStatus::Missing : ReadStatus::Failed;
        return result;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        result.status = ReadStatus::NotAFile;
        return result;
    }
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            ::close(fd);
            result.status = ReadStatus::Failed;
            // Half a file must not look like its whole contents, so what was read so far is
            // dropped.
            result.bytes.clear();
            return result;
        }
        if (got == 0)
            break;
        result.bytes.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    result.status = ReadStatus::Ok;
    return result;
}

// Blocks until the lock is free, and leaves fd_ negative when it cannot be had. The lock belongs
// to this open descriptor, so a second FileLock on the same file in the same thread would wait for
// ever.
FileLock::FileLock(const std::filesystem::path& file) {
    std::error_code ignored;
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path(), ignored);
    // The lock sits on a separate file because ReplaceFile puts a new file under the original
    // name; a lock on the old one would not stop a program that opens the new one.
    std::filesystem::path lockName = file;
    lockName += ".lock";
    fd_ = ::open(lockName.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0)
        return;
    while (::flock(fd_, LOCK_EX) != 0) {
        if (errno != EINTR) {
            ::close(fd_);
            fd_ = -1;
            return;
        }
    }
}

FileLock::~FileLock() {
    if (fd_ >= 0)
        ::close(fd_); // closing releases the lock
}

// Follows a chain of links by hand, so the result may be a file that does not exist yet. The limit
// of 40 hops ends a circle of links.
std::filesystem::path ResolveLinks(std::filesystem::path file) {
    for (int hop = 0; hop < 40; ++hop) {
        struct stat info {};
        if (::lstat(file.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return file;
        std::error_code e;
        const std::filesystem::path to = std::filesystem::read_symlink(file, e);
        if (e)
            return file;
        // A relative link counts from the folder of the link itself: /a/x.ini pointing to
        // ../b/y.ini becomes /a/../b/y.ini.
        file = to.is_absolute() ? to : file.parent_path() / to;
    }
    return file;
}

bool IsReadOnly(const std::filesystem::path& file) {
    struct stat info {};
    // A missing file is not read-only, since it can still be created.
    if (::stat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    if ((info.st_mode & 0222) == 0)
        return true; // also for the superuser, whom access() would let write
    return ::access(file.c_str(), W_OK) != 0 && (errno == EACCES || errno == EROFS);
}

bool ReplaceFile(const std::filesystem::path& linkOrTarget, std::string_view bytes,
                 std::string* error) {
    // Renaming onto the link itself would replace the link and leave the file behind it unchanged.
    const std::filesystem::path target = ResolveLinks(linkOrTarget);
    const std::filesystem::path folder = target.parent_path();
    std::error_code ignored;
    if (!folder.empty())
        std::filesystem::create_directories(folder, ignored);
    // The temporary file shares the target's folder because rename works only within one file
    // system.
    std::string pattern = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) {
        if (error)
            *error = SystemError(errno);
        return false;
    }
    // Keep the permissions of the file being replaced; a new file is 0644.
    struct stat old {};
    const mode_t mode = ::stat(target.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
    // mkstemp creates the file as 0600, so the mode is set for new files too. The sync comes
    // before the rename, so that the new name never stands for data not yet on disk.
    const bool ok = ::fchmod(fd, mode) == 0 && WriteAll(fd, bytes) && ::fsync(fd) == 0;
    // Saved because close may overwrite errno.
    const int writeError = errno;
    if (::close(fd) != 0 || !ok) {
        if (error)
            *error = SystemError(ok ? errno : writeError);
        ::unlink(pattern.c_str());
        return false;
    }
    if (::rename(pattern.c_str(), target.c_str()) != 0) {
        if (error)
            *error = SystemError(errno);
        ::unlink(pattern.c_str());
        return false;
    }
    // The folder is not synced: after a crash the rename may be lost, leaving
    // the previous complete file, never a partial one.
    return true;
}

namespace {

// Whether name is ".<file>.XXXXXX" as mkstemp makes it from the pattern above.
bool IsTemporaryOf(const std::string& name, const std::string& file) {
    // For "a.ini" the start is ".a.ini.", 7 characters, so only names of 13 characters can match.
    const std::string start = "." + file + ".";
    if (name.size() != start.size() + 6 || name.compare(0, start.size(), start) != 0)
        return false;
    for (std::size_t i = start.size(); i < name.size(); ++i) {
        const char c = name[i];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    }
    return true;
}

} // namespace

// The temporary file of a write still under way matches as well, so other writers must be kept out
// while this runs.
void RemoveStaleTemporaries(const std::filesystem::path& target) {
    const std::string file = target.filename().string();
    const std::filesystem::path folder =
        target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
    std::error_code e;
    for (std::filesystem::directory_iterator it(folder, e), end; !e && it != end; it.increment(e))
        if (IsTemporaryOf(it->path().filename().string(), file) &&
            it->symlink_status(e).type() == std::filesystem::file_type::regular)
            ::unlink(it->path().c_str());
}

std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file) {
    for (int n = 0; n < 1000; ++n) {
        std::filesystem::path kept = file;
        // The names tried are ".bad", ".bad.1" and so on to ".bad.999"; when all are taken the
        // result is empty and the file stays where it is.
        kept += n == 0 ? std::string(".bad") : ".bad." + std::to_string(n);
        // RENAME_NOREPLACE makes the kernel refuse a taken name with EEXIST, so a file kept
        // earlier is not overwritten.
        if (::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, kept.c_str(), RENAME_NOREPLACE) == 0)
            return kept;
        if (errno == EEXIST)
            continue;
        if (errno != EINVAL && errno != ENOSYS)
            return std::nullopt;
        // A file system that cannot refuse to replace: look first.
        struct stat info {};
        if (::lstat(kept.c_str(), &info) == 0)
            continue;
        return ::rename(file.c_str(), kept.c_str()) == 0 ? std::optional(kept) : std::nullopt;
    }
    return std::nullopt;
}

} // namespace plat::profile
