/*
 * Reads whole files and replaces them only when the content changes; WriteText and WriteFileList
 * both end in WriteFile, which compares first and then swaps in a finished temporary file.
 */
#include "tools/assetgen/core/files.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace assetgen {

// A file that cannot be opened gives nullopt; an empty one gives empty Bytes.
std::optional<Bytes> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    if (auto old = ReadFile(path);
        old && std::equal(old->begin(), old->end(), bytes.begin(), bytes.end()))
        return;
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path());
    std::filesystem::path temp = path;
    temp += ".part";
    {
        // The inner scope closes the stream before the rename. A throw here leaves the earlier
        // file in place.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        if (!out)
            throw std::runtime_error("cannot write " + temp.string());
    }
    std::filesystem::rename(temp, path);
}

void WriteText(const std::filesystem::path& path, std::string_view text) {
    WriteFile(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

void WriteFileList(const std::filesystem::path& dataDirectory, std::string_view generator,
                   std::vector<std::string> paths) {
    // Sorted paths give the same text whatever order they arrive in, so WriteFile can leave an
    // unchanged list alone.
    std::sort(paths.begin(), paths.end());
    std::string text;
    for (const std::string& path : paths)
        text += path + "\n";
    WriteText(dataDirectory / "generated" / (std::string(generator) + ".list"), text);
}

} // namespace assetgen
