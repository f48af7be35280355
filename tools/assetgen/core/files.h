// Reading and writing whole files; writing creates the folders on the way.
#pragma once

#include "tools/assetgen/core/bytes.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace assetgen {

// Writes only when the content differs, so unchanged files keep their times.
void WriteFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
void WriteText(const std::filesystem::path& path, std::string_view text);
std::optional<Bytes> ReadFile(const std::filesystem::path& path);

} // namespace assetgen
