// The map checks find each broken rule in an otherwise good map, and the
// generated map passes them.
#include "tools/assetgen/map/colorado.h"
#include "tools/assetgen/map/map_file.h"
#include "tools/assetgen/map/map_rules.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

namespace assetgen {
namespace {

// Built once, on first use, and then shared by the tests through a const reference. A test that
// wants to damage the map has to copy it first, as EachBrokenRuleIsFound does.
const std::vector<MapRecord>& Good() {
    static const std::vector<MapRecord> records = BuildColoradoMap();
    return records;
}

// Case-sensitive substring search. It is enough that one problem contains the words, so a damaged
// map may report further problems without failing its case. An empty list gives false.
bool Mentions(const std::vector<std::string>& problems, const std::string& words) {
    return std::any_of(problems.begin(), problems.end(),
                       [&](const std::string& p) { return p.find(words) != std::string::npos; });
}

TEST(MapRules, TheGeneratedMapPasses) {
    auto problems = MapProblems(Good());
    // The streamed message is only evaluated when the expectation fails, so front() is never
    // called on an empty list.
    EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST(MapRules, EachBrokenRuleIsFound) {
    struct Case {
        const char* what;
        std::function<void(std::vector<MapRecord>&)> breakIt;
        const char* expected;
    };
    // remove_if only moves the kept records forward; the outer erase then drops the leftover tail.
    // The predicate is generic so that each case can pass its own lambda.
    auto erase = [](std::vector<MapRecord>& r, auto pred) {
        r.erase(std::remove_if(r.begin(), r.end(), pred), r.end());
    };
    const Case cases[] = {
        {"no target range", [&](auto& r) { erase(r, [](auto& m) { return m.type == 30; }); },
         "exactly one target range"},
        {"range at the start",
         [](auto& r) {
             // Moves the existing record rather than adding one, so the count of type 30 stays
             // right and only its position is wrong.
             for (auto& m : r)
                 if (m.type == 30)
                     m.a = 5100, m.b = 5100;
         },
         "within 500 of the start"},
        {"two ranges",
         [](auto& r) {
             // The good map already holds its one type 30 record, so this makes two.
             r.push_back({30, 1000, 1000, 0, 0});
         },
         "exactly one target range"},
        {"a stand in the file",
         [](auto& r) {
             r.push_back({32, 2000, 2000, 0, 0});
         },
         "run-time feature"},
        {"overlapping terrain",
         [](auto& r) {
             // The two rectangles share the square from 300 to 600 on both axes.
             r.push_back({47, 0, 0, 600, 600});
             r.push_back({48, 300, 300, 900, 900});
         },
         "overlap"},
        {"no valley far from the start",
         [&](auto& r) {
             // All terrain goes first, leaving a single 47 rectangle over the whole plane and no
             // 46 anywhere.
             erase(r, [](auto& m) { return m.type >= 46 && m.type <= 49; });
             r.push_back({47, 0, 0, 10000, 10000});
         },
         "no ground for the moose"},
        {"a moose spot up high",
         [](auto& r) {
             // The spot at 9900, 9900 lies inside the new 49 rectangle. If that rectangle breaks
             // another rule as well, the case still looks only for its own words.
             r.push_back({49, 9800, 9800, 10000, 10000});
             r.push_back({25, 9900, 9900, 0, 0});
         },
         "a spot of type 25 on terrain 49"},
        {"too few bear spots",
         [&](auto& r) { erase(r, [](auto& m) { return m.type >= 13 && m.type <= 16; }); },
         "bear spots"},
        {"too few trees", [&](auto& r) { erase(r, [](auto& m) { return m.type <= 4; }); }, "trees"},
        {"bare high ground",
         [&](auto& r) {
             // The terrain is copied out before erasing because BandAt is called from the
             // predicate, while remove_if is shifting records inside r.
             std::vector<MapRecord> terrain;
             for (const auto& m : r)
                 if (m.type >= 46 && m.type <= 49)
                     terrain.push_back(m);
             erase(r, [&](auto& m) {
                 return m.type >= 5 && m.type <= 12 && BandAt(terrain, m.a, m.b) == 49;
             });
         },
         "high ground with no scenery"},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case, so that one case's damage cannot satisfy or hide the next
        // one's.
        std::vector<MapRecord> records = Good();
        c.breakIt(records);
        auto problems = MapProblems(records);
        EXPECT_TRUE(Mentions(problems, c.expected))
            << c.what << ": " << (problems.empty() ? "no problem found" : problems.front());
    }
}

TEST(MapRules, SharesCountRectangleAreasAndKeepTheValleyAtLeastTen) {
    // 47 over the whole plane: share46 would be 0, raised to 10, then scaled.
    std::vector<MapRecord> r = {{47, 0, 0, 10000, 10000}};
    MapSummary s = Summarise(r);
    // share[0] belongs to type 46 and share[1] to 47. The raised sum is 10 + 100 = 110, so they
    // come to about 9.09 and 90.91.
    EXPECT_NEAR(s.share[0], 100 * 10 / 110.0, 1e-9);
    EXPECT_NEAR(s.share[1], 100 * 100 / 110.0, 1e-9);
}

TEST(MapFile, RoundTripsAndRefusesBrokenFiles) {
    // One rectangle and one point. 5000.5 and 123.25 have exact float values, so the comparison
    // after the round trip can be exact.
    std::vector<MapRecord> records = {{46, 0, 0, 10, 10}, {3, 5000.5f, 123.25f, 0, 0}};
    Bytes bytes = EncodeMap(records);
    // A 20-byte header and two 20-byte records make 60 bytes; the records start at 20 and 40.
    // Within a record, a lies at offset 4 and c at offset 12, which the offsets below rely on.
    ASSERT_EQ(bytes.size(), 20u + 2 * 20);
    EXPECT_EQ(GetU16(bytes, 4), kMapFileMarker);
    auto back = CheckMapFile(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, records);
    struct Case {
        const char* what;
        std::size_t at;
        std::uint32_t value;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    std::uint32_t nanBits;
    std::memcpy(&nanBits, &nan, 4);
    // Each case overwrites one field of a valid file. 0x3F800000 is 1.0f, put into c of the point,
    // and the count of 3 claims one record more than the bytes hold.
    const Case cases[] = {
        {"marker", 4, 0x1234},
        {"record count", 8, 3},
        {"rectangle out of order", 20 + 12, 0xC0000000}, // c = -2
        {"not a number", 40 + 4, nanBits},
        {"point with c set", 40 + 12, 0x3F800000},
    };
    for (const Case& c : cases) {
        Bytes bad = bytes;
        // The marker is 16 bits wide, so its two bytes are set singly, low byte first; SetI32
        // would also overwrite bytes 6 and 7.
        if (c.at == 4)
            bad[4] = std::uint8_t(c.value), bad[5] = std::uint8_t(c.value >> 8);
        else
            SetI32(bad, c.at, std::int32_t(c.value));
        EXPECT_FALSE(CheckMapFile(bad)) << c.what;
    }
    // One stray byte makes 61, which is no longer a header plus whole records.
    Bytes partial = bytes;
    partial.push_back(0);
    EXPECT_FALSE(CheckMapFile(partial)) << "partial record";
}

} // namespace
} // namespace assetgen
