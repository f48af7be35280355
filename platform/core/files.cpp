#include "plat/files.h"

#include <algorithm>
#include <cctype>
#include <system_error>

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
    if (std::filesystem::exists(exact, error))
        return exact;
    const std::string wanted = component.string();
    const std::filesystem::path where = folder.empty() ? std::filesystem::path(".") : folder;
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
    return current;
}

} // namespace plat
