// Reading the map file's bytes: the marker, whole records only, and records
// whose values could not be true are left out.

#include "world/map/map_file.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

using world::MapRecord;

// Encodes chosen records, shortens, extends or spoils the bytes where the case asks for it, and
// parses them back. The parser never reports failure as such: an absent marker, a short record
// list and the dropped count tell what was wrong with the input.
TEST(MapFile, ReadsTheMarkerAndEveryWholeRecord) {
    const MapRecord records[] = {{0, 100, 200, 0, 0}, {47, 0, 0, 500, 600}, {30, 1, 2, 0, 0}};
    auto bytes = world::EncodeMapFile(map_file::kMarker, records);
    bytes.insert(bytes.end(), 19, 0xAB); // a short last record
    const auto c = world::ParseMapFile(bytes);
    ASSERT_TRUE(c.marker.has_value());
    EXPECT_EQ(*c.marker, map_file::kMarker);
    ASSERT_EQ(c.records.size(), 3u);
    EXPECT_EQ(c.records[1].type, 47);
    EXPECT_EQ(c.records[1].c, 500);
    EXPECT_EQ(c.records[1].d, 600);
    EXPECT_EQ(c.records[2].a, 1);
    // The incomplete tail is ignored without being counted; the dropped count covers whole records
    // with bad values.
    EXPECT_EQ(c.droppedRecords, 0u);
}

TEST(MapFile, ShortFiles) {
    struct Case {
        std::size_t size;
        bool marker;
    };
    // The marker needs six bytes, and a record counts only once all its bytes are there, so 39
    // bytes still give none.
    const Case cases[] = {{0, false}, {5, false}, {6, true}, {19, true}, {20, true}, {39, true}};
    const MapRecord one[] = {{5, 1, 1, 0, 0}};
    const auto full = world::EncodeMapFile(0x1234, one);
    for (const Case& c : cases) {
        // Taking the first bytes of a span requires a size no larger than the full file.
        const auto r = world::ParseMapFile(std::span(full).first(c.size));
        EXPECT_EQ(r.marker.has_value(), c.marker) << c.size;
        EXPECT_TRUE(r.records.empty()) << c.size;
    }
    EXPECT_EQ(world::ParseMapFile(full).records.size(), 1u);
}

TEST(MapFile, ValuesThatCannotBeTrueAreDropped) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        MapRecord record;
        bool kept;
    };
    // The accepted size lies between 999999 and 2.0e6. The rectangle from -3.0e38 to 3.0e38 has
    // finite edges, but its width overflows a float.
    const Case cases[] = {
        {{0, nan, 10, 0, 0}, false},        {{0, 10, -inf, 0, 0}, false},
        {{0, 10, 10, nan, inf}, true}, // a point's last two values are unused
        {{46, 0, 0, nan, 10}, false},  // a rectangle uses all four
        {{49, 0, 0, 10, inf}, false},       {{5, 2.0e6f, 10, 0, 0}, false},
        {{5, -999999, 999999, 0, 0}, true}, {{48, -3.0e38f, 0, 3.0e38f, 10}, false},
        {{-7, 10, 10, 0, 0}, true}, // an unknown type is scenery, kept
    };
    for (const Case& c : cases) {
        const MapRecord one[] = {c.record};
        const auto r = world::ParseMapFile(world::EncodeMapFile(map_file::kMarker, one));
        EXPECT_EQ(r.records.size(), c.kept ? 1u : 0u) << c.record.type << " " << c.record.a;
        EXPECT_EQ(r.droppedRecords, c.kept ? 0u : 1u);
    }
}

TEST(MapFile, ReadsNoMoreThanTheRecordLimit) {
    // Five records beyond the limit are cut off, and the earlier ones are still returned.
    std::vector<MapRecord> many(world::kMaxRecords + 5, MapRecord{3, 1, 1, 0, 0});
    const auto r = world::ParseMapFile(world::EncodeMapFile(map_file::kMarker, many));
    EXPECT_EQ(r.records.size(), world::kMaxRecords);
}

} // namespace
