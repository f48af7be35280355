/*
 * Chooses the screenshot folder and writes the given bytes there under the first free name.
 * WriteScreenshot asks ScreenshotName for one candidate after another until a file can be created,
 * and an empty folder path ends it at once.
 */
#include "game/screenshot.h"

#include <cerrno>
#include <cstdio>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Names tried before the search gives up (a folder full of screenshots).
constexpr int kLastNumber = 99999;

} // namespace

fs::path ScreenshotFolder(const GScreenshotEnvironment& environment) {
    if (const fs::path pictures = plat::PicturesFolder(environment); !pictures.empty()) {
        return pictures / "kvrn";
    }
    const fs::path data = plat::DataHome(environment);
    return data.empty() ? fs::path{} : data / "kvrn" / "screenshots";
}

fs::path ScreenshotFolder() {
    return ScreenshotFolder(plat::ProcessEnvironment());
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
    // The result is not tested here: without a folder, fopen below fails and nothing is returned.
    fs::create_directories(folder, error);
    for (int n = 0; n <= kLastNumber; ++n) {
        const fs::path path = folder / ScreenshotName(n);
        // symlink_status looks at the link itself, so a link to a vanished file still counts as
        // taken.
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
        // Buffered bytes may reach the disk only in fclose, so its failure also counts, and the
        // partial file is removed.
        const bool closed = std::fclose(file) == 0;
        if (!written || !closed) {
            fs::remove(path, error);
            return std::nullopt;
        }
        return path;
    }
    return std::nullopt;
}
