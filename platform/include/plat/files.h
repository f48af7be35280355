#pragma once
// Finding the game's files. Names in the game are written Windows-style
// ("\Images\BG01.bmp", "sound\Rifle fire.wav") with inconsistent case; the
// lookup converts the separators and matches each path component without
// regard to ASCII case, relative to the current directory (the data directory).

#include <filesystem>
#include <optional>
#include <string_view>

namespace plat {

// The relative path for a game file name: backslashes become slashes and a
// leading separator is dropped ("\Images\a.bmp" -> "Images/a.bmp").
std::filesystem::path NormaliseGameName(std::string_view name);

// The existing file or folder that a game name denotes, searched below base
// (the current directory by default), matching each component case-insensitively
// when no exact match exists. Empty when there is none.
std::optional<std::filesystem::path> FindGameFile(std::string_view name,
                                                  const std::filesystem::path& base = {});

} // namespace plat
