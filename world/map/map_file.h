#pragma once
// Reading "Colorado.map": a 20-byte header whose bytes 4-5 hold a 16-bit
// marker, then 20-byte records of a type and four floats, little-endian.
// Types 46-49 are rectangles (x1, y1, x2, y2); every other type is a point
// (x, y) and its last two floats are unused.
//
// The file is outside input. A short last record is ignored; a record whose
// used values are not finite or lie far outside any plane the game draws
// (see kMaxCoordinate) is dropped, so no such value ever reaches a search or
// a sprite; at most kMaxRecords records are read.

#include "ids/map_items.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace world {

struct MapRecord {
    std::int32_t type = 0;
    float a = 0, b = 0, c = 0, d = 0;
};

struct MapFileContents {
    // The header's marker; none when the file is shorter than the marker's end.
    std::optional<std::uint16_t> marker;
    std::vector<MapRecord> records;
    std::size_t droppedRecords = 0; // records refused for their values
};

// Coordinates beyond this magnitude (a hundred times the plane) are refused.
inline constexpr double kMaxCoordinate = 1.0e6;
// More records than any map of the game holds; the rest of a file is ignored.
inline constexpr std::size_t kMaxRecords = 200000;
inline constexpr std::size_t kMaxFileBytes =
    map_file::kHeaderSize + kMaxRecords * map_file::kRecordSize;

constexpr bool IsTerrainType(std::int32_t type) {
    return type >= map_item::FirstTerrain && type <= map_item::LastTerrain;
}

// Whether the values a record of its type uses are finite and in range.
bool RecordValuesUsable(const MapRecord& record);

MapFileContents ParseMapFile(std::span<const std::uint8_t> bytes);

// The bytes of a map file with the given marker and records (tests and tools).
std::vector<std::uint8_t> EncodeMapFile(std::uint16_t marker, std::span<const MapRecord> records);

} // namespace world
