/*
 * Reads the first part of a regular file, and replaces a whole file in one step, giving the reason
 * for a failure as text in error. Replacing is left to profile::ReplaceFile once the target folder
 * is known to exist.
 */
#include "plat/file_contents.h"

#include "platform/profile/file_io.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plat {

std::optional<std::string> ReadFileStart(const std::filesystem::path& file, std::size_t maxBytes,
                                         std::string& error) {
    // Not blocking, so that a pipe in the file's place cannot hang the caller.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        error = std::strerror(errno);
        return std::nullopt;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        error = S_ISDIR(info.st_mode) ? std::strerror(EISDIR) : "Not a regular file";
        return std::nullopt;
    }
    std::string bytes(maxBytes, '\0');
    std::size_t got = 0;
    // One read may return less than asked, so this goes on to the limit or the end of the file.
    // With maxBytes 4096 and a 100-byte file, a read gives 0 after 100 bytes and the string is cut
    // to 100.
    while (got < maxBytes) {
        const ssize_t n = ::read(fd, bytes.data() + got, maxBytes - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            error = std::strerror(errno);
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    bytes.resize(got);
    return bytes;
}

bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes,
                         std::string& error) {
    // Unlike the profile store, a document is never written into folders made
    // on the way.
    const std::filesystem::path folder = file.parent_path();
    struct stat info {};
    // A bare file name has no folder part to look up. Without this check ReplaceFile would create
    // the missing folder.
    if (!folder.empty() && ::stat(folder.c_str(), &info) != 0) {
        error = std::strerror(errno);
        return false;
    }
    return profile::ReplaceFile(file, bytes, &error);
}

} // namespace plat
