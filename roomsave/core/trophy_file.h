#pragma once
// The trophy room file (".trf"): one fixed 1100-byte record, little-endian
// signed 32-bit integers.
//
//   0     marker, 1            4    20 reserved bytes, zero
//   24    info  x4             40   time x4          56  weight x4
//   72    names: four 256-byte slots, each a zero-terminated string of at
//         most 255 bytes, zero-filled after it
//   1096  check
//
// Names are UTF-8 here and in the profile; one longer than 255 bytes is cut at
// a character boundary. Names from a file that are not UTF-8 (files of other
// builds carry Windows-1252 bytes) are converted from Windows-1252.

#include "roomsave/core/trophy_set.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace roomsave {

inline constexpr std::size_t kTrophyFileSize = 1100;
inline constexpr std::size_t kTrophyNameLimit = 255;
inline constexpr std::int32_t kTrophyFileMarker = 1;

std::string EncodeTrophyFile(const GTrophySet& set);

// Reads one whole record. Nothing, with the reason, when the data is not a
// trophy room file: not exactly 1100 bytes long (a cut or padded copy would
// otherwise erase trophies), or a marker other than 1.
std::optional<GTrophySet> DecodeTrophyFile(std::string_view bytes, std::string& why);

// The longest start of name of at most limit bytes that ends on a UTF-8
// character boundary.
std::string CutAtCharacter(std::string_view name, std::size_t limit);

// name as UTF-8: unchanged when it is valid UTF-8, else read as Windows-1252.
std::string NameAsUtf8(std::string_view name);

} // namespace roomsave
