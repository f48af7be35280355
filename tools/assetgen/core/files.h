// Reading and writing whole files; writing creates the folders on the way.
#pragma once

#include "tools/assetgen/core/bytes.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace assetgen {

// Writes only when the content differs, so unchanged files keep their times.
void WriteFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
void WriteText(const std::filesystem::path& path, std::string_view text);
std::optional<Bytes> ReadFile(const std::filesystem::path& path);

// Records which files a generator wrote into the data directory: the paths,
// relative to it, one a line in sorted order, in "generated/<generator>.list".
// The set-up installs exactly the listed files.
void WriteFileList(const std::filesystem::path& dataDirectory, std::string_view generator,
                   std::vector<std::string> paths);

} // namespace assetgen
