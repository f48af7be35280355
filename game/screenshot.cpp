#include "game/screenshot.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Names tried before the search gives up (a folder full of screenshots).
constexpr int kLastNumber = 99999;

std::optional<std::string> ReadTextFile(const fs::path& path) {
    std::ifstream in(path);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

fs::path FromVariable(const GScreenshotEnvironment& environment, const char* name) {
    const char* value = environment.variable ? environment.variable(name) : nullptr;
    if (value == nullptr || *value == '\0') {
        return {};
    }
    fs::path path(value);
    // XDG base directories ignore relative values.
    return path.is_absolute() ? path : fs::path{};
}

} // namespace

fs::path PicturesFolderFromUserDirs(const std::string& contents, const fs::path& home) {
    std::istringstream lines(contents);
    std::string line;
    fs::path found;
    while (std::getline(lines, line)) {
        const std::string key = "XDG_PICTURES_DIR=";
        const std::size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line.compare(start, key.size(), key) != 0) {
            continue;
        }
        std::string value = line.substr(start + key.size());
        while (!value.empty() &&
               (value.back() == ' ' || value.back() == '\t' || value.back() == '\r')) {
            value.pop_back();
        }
        if (value.size() < 2 || value.front() != '"' || value.back() != '"') {
            continue;
        }
        value = value.substr(1, value.size() - 2);
        fs::path path;
        if (value.rfind("$HOME", 0) == 0) {
            if (home.empty()) {
                continue;
            }
            std::string rest = value.substr(5);
            if (!rest.empty() && rest.front() != '/') {
                continue;
            }
            path = home / fs::path(rest).relative_path();
        } else if (!value.empty() && value.front() == '/') {
            path = value;
        } else {
            continue;
        }
        // A folder set to the home folder itself means the desktop names none.
        if (!home.empty() && (path / "").lexically_normal() == (home / "").lexically_normal()) {
            found.clear();
            continue;
        }
        found = path; // the last assignment counts, as for the shell
    }
    return found;
}

fs::path ScreenshotFolder(const GScreenshotEnvironment& environment) {
    const fs::path home = FromVariable(environment, "HOME");
    fs::path config = FromVariable(environment, "XDG_CONFIG_HOME");
    if (config.empty() && !home.empty()) {
        config = home / ".config";
    }
    if (!config.empty() && environment.readFile) {
        if (const auto contents = environment.readFile(config / "user-dirs.dirs")) {
            const fs::path pictures = PicturesFolderFromUserDirs(*contents, home);
            if (!pictures.empty()) {
                return pictures / "kvrn";
            }
        }
    }
    fs::path data = FromVariable(environment, "XDG_DATA_HOME");
    if (data.empty() && !home.empty()) {
        data = home / ".local" / "share";
    }
    return data.empty() ? fs::path{} : data / "kvrn" / "screenshots";
}

fs::path ScreenshotFolder() {
    return ScreenshotFolder({[](const char* name) { return std::getenv(name); }, ReadTextFile});
}

std::string ScreenshotName(int n) {
    return n == 0 ? std::string("scnshot.bmp") : "scnshot" + std::to_string(n) + ".bmp";
}

std::optional<fs::path> WriteScreenshot(const fs::path& folder,
                                        std::span<const std::uint8_t> bytes) {
    if (folder.empty()) {
        return std::nullopt;
    }
    std::error_code error;
    fs::create_directories(folder, error);
    for (int n = 0; n <= kLastNumber; ++n) {
        const fs::path path = folder / ScreenshotName(n);
        if (fs::exists(fs::symlink_status(path, error))) {
            continue;
        }
        // "x": never replace a file that appeared since the test above.
        std::FILE* file = std::fopen(path.c_str(), "wbx");
        if (file == nullptr) {
            if (errno == EEXIST) {
                continue;
            }
            return std::nullopt;
        }
        const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
        const bool closed = std::fclose(file) == 0;
        if (!written || !closed) {
            fs::remove(path, error);
            return std::nullopt;
        }
        return path;
    }
    return std::nullopt;
}
