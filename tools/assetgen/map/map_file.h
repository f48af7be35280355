// The map file "Colorado.map": a 20-byte header, then 20-byte records of a
// type and four floats. Types 46-49 are rectangles (x1, y1, x2, y2), every
// other type a point (x, y, 0, 0).
//
// Header: "KMAP", then at bytes 4-5 the marker the game compares with its own
// constant (a different value marks the map as altered), a format version,
// the record count, zeros.
#pragma once

#include "ids/map_items.h"
#include "tools/assetgen/core/bytes.h"

#include <optional>
#include <string>
#include <vector>

namespace assetgen {

inline constexpr std::uint16_t kMapFileMarker = map_file::kMarker;
inline constexpr std::uint16_t kMapFileVersion = 1;
inline constexpr int kMapHeaderSize = map_file::kHeaderSize;
inline constexpr int kMapRecordSize = map_file::kRecordSize;

struct MapRecord {
    std::int32_t type = 0;
    float a = 0, b = 0, c = 0, d = 0;
    friend bool operator==(const MapRecord&, const MapRecord&) = default;
};

Bytes EncodeMap(const std::vector<MapRecord>& records);

// Strict reading: our header, the marker, the record count, whole records,
// finite values, ordered rectangles inside the plane.
std::optional<std::vector<MapRecord>> CheckMapFile(std::span<const std::uint8_t> file,
                                                   std::string* error = nullptr);

} // namespace assetgen
