#pragma once
// The hunter's name as the game keeps it: at most 255 bytes of UTF-8, cut at a
// character boundary. The backup utility keeps 255 characters and the trophy
// digest covers the whole name, so a longer name would not survive a backup.

#include <cstddef>
#include <string>
#include <string_view>

inline constexpr std::size_t kHunterNameLimit = 255;

// The longest prefix of name within the limit that ends at a character
// boundary (a byte that is not a UTF-8 continuation byte).
std::string LimitHunterName(std::string_view name);
