/*
 * Converts map records to the bytes of the file and back. EncodeMap writes what it is given
 * without checking it; CheckMapFile tests the header, then the size, then each record, and stops
 * at the first fault. Both depend on the same field order and offsets, so they must change
 * together.
 */
#include "tools/assetgen/map/map_file.h"

#include <cmath>

namespace assetgen {

Bytes EncodeMap(const std::vector<MapRecord>& records) {
    Bytes out;
    out.reserve(kMapHeaderSize + records.size() * kMapRecordSize);
    for (char c : {'K', 'M', 'A', 'P'})
        out.push_back(std::uint8_t(c));
    PutU16(out, kMapFileMarker);
    PutU16(out, kMapFileVersion);
    PutU32(out, std::uint32_t(records.size()));
    // Twelve bytes are written so far; this pads the header with zeros to its full size, where the
    // first record must begin.
    out.resize(kMapHeaderSize, 0);
    for (const MapRecord& r : records) {
        PutI32(out, r.type);
        PutF32(out, r.a);
        PutF32(out, r.b);
        PutF32(out, r.c);
        PutF32(out, r.d);
    }
    return out;
}

std::optional<std::vector<MapRecord>> CheckMapFile(std::span<const std::uint8_t> in,
                                                   std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<std::vector<MapRecord>> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    // Must come first: the header reads and the size subtraction below rely on it.
    if (in.size() < std::size_t(kMapHeaderSize))
        return fail("shorter than the header");
    if (in[0] != 'K' || in[1] != 'M' || in[2] != 'A' || in[3] != 'P')
        return fail("no KMAP magic");
    if (GetU16(in, 4) != kMapFileMarker)
        return fail("the marker is not the game's");
    if (GetU16(in, 6) != kMapFileVersion)
        return fail("unknown version");
    std::size_t count = GetU32(in, 8);
    // Needed before the division below, which drops remainders: 45 bytes of records would
    // otherwise pass for a count of 2.
    if ((in.size() - kMapHeaderSize) % kMapRecordSize != 0)
        return fail("a partial record at the end");
    // Once this holds, the loop over `count` stays inside the file.
    if (count != (in.size() - kMapHeaderSize) / kMapRecordSize)
        return fail("record count disagrees with the file size");
    for (std::size_t i = 12; i < std::size_t(kMapHeaderSize); ++i)
        if (in[i] != 0)
            return fail("header padding is not zero");
    std::vector<MapRecord> records;
    for (std::size_t k = 0; k < count; ++k) {
        std::size_t at = kMapHeaderSize + k * kMapRecordSize;
        MapRecord r{GetI32(in, at), GetF32(in, at + 4), GetF32(in, at + 8), GetF32(in, at + 12),
                    GetF32(in, at + 16)};
        std::string where = "record " + std::to_string(k);
        // Tested before the ranges, since comparisons with NaN are false and would let it through.
        for (float v : {r.a, r.b, r.c, r.d})
            if (!std::isfinite(v))
                return fail(where + ": not a finite number");
        if (r.a < 0 || r.b < 0 || r.a > 10000 || r.b > 10000)
            return fail(where + ": outside the plane");
        // Equal corners pass. Any other type number is treated as a point; MapProblems judges
        // whether the type belongs in the file.
        if (r.type >= 46 && r.type <= 49) {
            if (r.c < r.a || r.d < r.b || r.c > 10000 || r.d > 10000)
                return fail(where + ": rectangle corners out of order or outside the plane");
        } else if (r.c != 0 || r.d != 0) {
            return fail(where + ": a point with unused values set");
        }
        records.push_back(r);
    }
    return records;
}

} // namespace assetgen
