#pragma once
// Whole small files for the companions (a trophy room file): read the start of
// a file, or replace a file atomically so that a failed write leaves the old
// one as it was. On failure error holds the system's description ("No such
// file or directory"). Only regular files are read: a folder, a pipe or a
// device is refused at once.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace plat {

std::optional<std::string> ReadFileStart(const std::filesystem::path& file, std::size_t maxBytes,
                                         std::string& error);

bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes,
                         std::string& error);

} // namespace plat
