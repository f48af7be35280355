#pragma once
// Finding the game's files. Names in the game are written Windows-style
// ("\Images\BG01.bmp", "sound\Rifle fire.wav") with inconsistent case; the
// lookup converts the separators and matches each path component without
// regard to ASCII case, relative to the current directory (the data directory).

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string_view>

namespace plat {

// The relative path for a game file name: backslashes become slashes and a
// leading separator is dropped ("\Images\a.bmp" -> "Images/a.bmp").
std::filesystem::path NormaliseGameName(std::string_view name);

// The existing file or folder that a game name denotes, searched below base
// (the current directory by default), matching each component case-insensitively
// when no exact match exists. Empty when there is none, and when the name
// denotes neither a regular file nor a folder (a pipe or a device would hang
// or feed whoever opens it).
std::optional<std::filesystem::path> FindGameFile(std::string_view name,
                                                  const std::filesystem::path& base = {});

// The regular file opened for reading in binary, as a C stream; null when it
// cannot be opened or is not a regular file (never waits on a pipe).
std::FILE* OpenRegularFileForReading(const std::filesystem::path& file);

} // namespace plat
