/*
 * Finds files on disk for names that use either slash and whatever letter case, and opens regular
 * files for reading. FindGameFile normalises the name, then walks it one component at a time from
 * the base folder, each step resolved against the folder the step before it found. Nothing is
 * remembered between calls, so a lookup reads the disk again. OpenRegularFileForReading does no
 * such search and takes the path as it is.
 */
#include "plat/files.h"

#include <algorithm>
#include <cctype>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace plat {
namespace {

bool EqualsIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// The entry of folder whose name equals component, exactly or else ignoring case.
std::optional<std::filesystem::path> FindEntry(const std::filesystem::path& folder,
                                               const std::filesystem::path& component) {
    std::error_code error;
    const std::filesystem::path exact = folder / component;
    // An exact match wins over names that differ only in case and spares listing the folder.
    if (std::filesystem::exists(exact, error))
        return exact;
    const std::string wanted = component.string();
    // An empty path cannot be listed, so the current directory stands in for it; the result is
    // still built on folder and stays relative.
    const std::filesystem::path where = folder.empty() ? std::filesystem::path(".") : folder;
    // The error_code forms make a missing or unreadable folder end the loop without throwing.
    for (std::filesystem::directory_iterator it(where, error), end; !error && it != end;
         it.increment(error)) {
        if (EqualsIgnoringCase(it->path().filename().string(), wanted))
            return folder / it->path().filename();
    }
    return std::nullopt;
}

} // namespace

std::filesystem::path NormaliseGameName(std::string_view name) {
    std::string converted(name);
    std::replace(converted.begin(), converted.end(), '\\', '/');
    std::filesystem::path result;
    for (const auto& part : std::filesystem::path(converted)) {
        const std::string text = part.string();
        // A "/" part would make /= replace the whole result, so "\Data\.\a.dat" becomes
        // "Data/a.dat". A ".." part is kept, for FindGameFile to refuse.
        if (text.empty() || text == "/" || text == ".")
            continue;
        result /= part;
    }
    return result;
}

std::optional<std::filesystem::path> FindGameFile(std::string_view name,
                                                  const std::filesystem::path& base) {
    const std::filesystem::path relative = NormaliseGameName(name);
    if (relative.empty())
        return std::nullopt;
    std::filesystem::path current = base;
    for (const auto& component : relative) {
        if (component == "..")
            return std::nullopt; // game names never leave the data directory
        auto found = FindEntry(current, component);
        if (!found)
            return std::nullopt;
        current = *found;
    }
    std::error_code error;
    const auto kind = std::filesystem::status(current, error).type();
    if (kind != std::filesystem::file_type::regular &&
        kind != std::filesystem::file_type::directory)
        return std::nullopt;
    return current;
}

std::FILE* OpenRegularFileForReading(const std::filesystem::path& file) {
    // Not blocking, so that a pipe returns at once; then a plain stream.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return nullptr;
    struct stat info {};
    const int flags = ::fcntl(fd, F_GETFL);
    // The check is made on the open descriptor, so it describes the very file that will be read.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || flags < 0 ||
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return nullptr;
    }
    std::FILE* stream = ::fdopen(fd, "rb");
    // On success the stream owns the descriptor and fclose closes it, so it is closed here only on
    // failure.
    if (!stream)
        ::close(fd);
    return stream;
}

} // namespace plat
