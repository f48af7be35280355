/*
 * Converts between the bytes of a map file and a list of records, assembling numbers byte by byte
 * so the result does not depend on the machine's byte order. Reading filters the records by value
 * and counts the refused ones; writing applies no such check.
 */
#include "world/map/map_file.h"

#include <bit>
#include <cmath>
#include <cstring>

namespace world {

namespace {

constexpr std::size_t kMarkerOffset = 4;

// Little-endian reads from a span known to hold the bytes.
std::uint16_t Read16(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

std::uint32_t Read32(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8) |
           (static_cast<std::uint32_t>(b[at + 2]) << 16) |
           (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

float ReadFloat(std::span<const std::uint8_t> b, std::size_t at) {
    // Reinterprets the bits, so NaN and infinity can come out here; RecordValuesUsable refuses
    // them where the record uses the value.
    return std::bit_cast<float>(Read32(b, at));
}

void Write32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

bool Usable(float v) {
    return std::isfinite(v) && std::fabs(v) <= kMaxCoordinate;
}

} // namespace

bool RecordValuesUsable(const MapRecord& r) {
    // A point record passes with anything in its last two floats, and they stay in the record
    // unchecked. Code must not read them for a point.
    if (IsTerrainType(r.type))
        return Usable(r.a) && Usable(r.b) && Usable(r.c) && Usable(r.d);
    return Usable(r.a) && Usable(r.b);
}

MapFileContents ParseMapFile(std::span<const std::uint8_t> bytes) {
    MapFileContents out;
    if (bytes.size() >= kMarkerOffset + 2)
        out.marker = Read16(bytes, kMarkerOffset);
    if (bytes.size() > kMaxFileBytes)
        bytes = bytes.first(kMaxFileBytes);
    // Needs a whole record in the remaining bytes: a 65-byte file gives records at 20 and 40, and
    // its last 5 bytes are ignored. A file shorter than the header gives none.
    for (std::size_t at = map_file::kHeaderSize; at + map_file::kRecordSize <= bytes.size();
         at += map_file::kRecordSize) {
        MapRecord r;
        r.type = static_cast<std::int32_t>(Read32(bytes, at));
        r.a = ReadFloat(bytes, at + 4);
        r.b = ReadFloat(bytes, at + 8);
        r.c = ReadFloat(bytes, at + 12);
        r.d = ReadFloat(bytes, at + 16);
        if (RecordValuesUsable(r))
            out.records.push_back(r);
        else
            ++out.droppedRecords;
    }
    return out;
}

std::vector<std::uint8_t> EncodeMapFile(std::uint16_t marker, std::span<const MapRecord> records) {
    std::vector<std::uint8_t> out(map_file::kHeaderSize, 0);
    // ParseMapFile does not look at these four bytes; it reads the marker that follows them.
    std::memcpy(out.data(), "KMAP", 4);
    out[kMarkerOffset] = static_cast<std::uint8_t>(marker);
    out[kMarkerOffset + 1] = static_cast<std::uint8_t>(marker >> 8);
    for (const MapRecord& r : records) {
        Write32(out, static_cast<std::uint32_t>(r.type));
        for (float v : {r.a, r.b, r.c, r.d})
            Write32(out, std::bit_cast<std::uint32_t>(v));
    }
    return out;
}

} // namespace world
