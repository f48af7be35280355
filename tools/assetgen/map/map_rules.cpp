/*
 * Judges a list of map records by counting, measuring and sampling them, and reports each broken
 * rule as a sentence. MapProblems drives the work: it takes counts and terrain shares from
 * Summarise, then asks BandAt for the ground under grid points and spots and holds the answer
 * against the walking rules of colorado.h. It gathers messages instead of stopping at the first,
 * so one run shows every failing rule. Nothing is kept between calls and the records are not
 * changed. Rectangles must come with a <= c and b <= d, the order CheckMapFile asks for.
 */
#include "tools/assetgen/map/map_rules.h"

#include "tools/assetgen/map/colorado.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

// Scans the whole list, because a later rectangle may carry a higher band. On an edge shared by a
// 47 and a 49 rectangle both contain the point, and the answer is 49.
int BandAt(const std::vector<MapRecord>& records, double x, double y) {
    int best = 46;
    for (const MapRecord& r : records)
        if (r.type >= 46 && r.type <= 49 && x >= r.a && x <= r.c && y >= r.b && y <= r.d)
            best = std::max(best, int(r.type));
    return best;
}

// Sorts records by type range and adds up terrain areas. Rectangles of type 46 add nothing, since
// valley floor is taken as whatever the other three leave over.
MapSummary Summarise(const std::vector<MapRecord>& records) {
    MapSummary s;
    double raw[4] = {0, 0, 0, 0};
    for (const MapRecord& r : records) {
        if (r.type >= 0 && r.type <= 4)
            ++s.trees;
        else if (r.type >= 5 && r.type <= 12)
            ++s.otherScenery;
        else if (r.type >= 13 && r.type <= 16)
            ++s.spots[0];
        else if (r.type >= 17 && r.type <= 20)
            ++s.spots[1];
        else if (r.type >= 21 && r.type <= 24)
            ++s.spots[2];
        else if (r.type >= 25 && r.type <= 28)
            ++s.spots[3];
        else if (r.type == 30)
            ++s.targetRanges;
        else if (r.type >= 47 && r.type <= 49) {
            // The factor turns areas into percent of the plane: 10000 x 10000 gives 100, one 250 x
            // 250 cell 0.0625.
            raw[r.type - 46] += double(r.c - r.a) * double(r.d - r.b) * 1e-6;
            ++s.terrainRects;
        }
    }
    // The valley floor counts for at least 10, so the four may add up to more than 100 and are
    // scaled back below. With 30, 25 and 40 for the others, 5 is left but 10 is used; the total is
    // 105 and the shares become about 9.5, 28.6, 23.8 and 38.1.
    raw[0] = std::max(10.0, 100 - raw[1] - raw[2] - raw[3]);
    double total = raw[0] + raw[1] + raw[2] + raw[3];
    for (int i = 0; i < 4; ++i)
        s.share[i] = raw[i] * 100 / total;
    return s;
}

std::vector<std::string> MapProblems(const std::vector<MapRecord>& records) {
    std::vector<std::string> problems;
    MapSummary s = Summarise(records);
    std::vector<const MapRecord*> rects;
    for (const MapRecord& r : records) {
        if (r.type >= 47 && r.type <= 49)
            rects.push_back(&r);
        if (r.type >= 31 && r.type <= 34)
            problems.push_back("a run-time feature (type " + std::to_string(r.type) +
                               ") is in the file");
        // Types 31 to 34 already have their own message above, so the inner test keeps them from
        // being reported twice.
        if (r.type < 0 || (r.type > 30 && r.type < 35) || r.type > 49 || r.type == 29)
            if (!(r.type >= 31 && r.type <= 34))
                problems.push_back("unexpected record type " + std::to_string(r.type));
    }
    for (std::size_t i = 0; i < rects.size(); ++i)
        for (std::size_t j = i + 1; j < rects.size(); ++j) {
            const MapRecord &a = *rects[i], &b = *rects[j];
            double w = std::min(a.c, b.c) - std::max(a.a, b.a);
            double h = std::min(a.d, b.d) - std::max(a.b, b.b);
            // Both sides must be above zero: rectangles that merely share an edge or a corner give
            // 0 and pass. Each overlapping pair adds its own message.
            if (w > 0 && h > 0)
                problems.push_back("terrain rectangles overlap, so their shares count twice");
        }
    for (int band = 47; band <= 49; ++band)
        if (s.share[band - 46] <= 0)
            problems.push_back("no terrain " + std::to_string(band));

    // BandAt runs for thousands of grid points below, so it gets a list without the trees and
    // other scenery it would otherwise step over every time.
    std::vector<MapRecord> terrain;
    for (const MapRecord& r : records)
        if (r.type >= 46 && r.type <= 49)
            terrain.push_back(r);
    // Animals are placed in [1000, 9000)^2 at least 2000 from the centre.
    bool groundFor[4] = {false, false, false, false};
    for (int y = 1000; y < 9000; y += 100)
        for (int x = 1000; x < 9000; x += 100) {
            double dx = x - 5000.0, dy = y - 5000.0;
            // Squares are compared to spare a root. A point exactly 2000 away, such as (7000,
            // 5000), is still tested.
            if (dx * dx + dy * dy < 2000.0 * 2000.0)
                continue;
            int b = BandAt(terrain, x, y);
            groundFor[0] |= BearWalks(b);
            groundFor[1] |= RamWalks(b);
            groundFor[2] |= ElkWalks(b);
            groundFor[3] |= MooseWalks(b);
        }
    const char* names[4] = {"bear", "ram", "elk", "moose"};
    for (int i = 0; i < 4; ++i)
        if (!groundFor[i])
            problems.push_back(std::string("no ground for the ") + names[i] +
                               " where animals are placed");

    for (int i = 0; i < 4; ++i)
        if (s.spots[i] < 40 || s.spots[i] > 80)
            problems.push_back(std::string(names[i]) + " spots: " + std::to_string(s.spots[i]) +
                               " (want 40-80)");
    for (const MapRecord& r : records) {
        if (r.type < 13 || r.type > 28)
            continue;
        // For a point record a and b are x and y. A spot on a shared edge is judged by the higher
        // band.
        int b = BandAt(terrain, r.a, r.b);
        bool wrong = (r.type >= 13 && r.type <= 16 && !BearWalks(b)) ||
                     (r.type >= 17 && r.type <= 20 && !RamWalks(b)) ||
                     (r.type >= 21 && r.type <= 24 && !ElkWalks(b)) ||
                     (r.type >= 25 && r.type <= 28 && !MooseWalks(b));
        if (wrong)
            problems.push_back("a spot of type " + std::to_string(r.type) + " on terrain " +
                               std::to_string(b));
    }

    if (s.targetRanges != 1)
        problems.push_back("want exactly one target range, found " +
                           std::to_string(s.targetRanges));
    for (const MapRecord& r : records)
        if (r.type == 30 && std::hypot(r.a - 5000.0, r.b - 5000.0) <= 500)
            problems.push_back("the target range is within 500 of the start");
    if (s.trees < 2000 || s.trees > 4000)
        problems.push_back("trees: " + std::to_string(s.trees) + " (want 2000-4000)");
    if (s.otherScenery < 100)
        problems.push_back("too little other scenery");
    if (s.terrainRects > 500)
        problems.push_back("too many terrain rectangles");

    // A hunt on the high ground builds only the scenery within 150 units:
    // every place there must have some.
    std::vector<const MapRecord*> scenery;
    for (const MapRecord& r : records)
        if (r.type >= 0 && r.type <= 12)
            scenery.push_back(&r);
    int high = 0, bare = 0;
    // Samples run from 300 to 9675 on both axes, and only those on band 49 count.
    for (int y = 300; y < 9700; y += 125)
        for (int x = 300; x < 9700; x += 125) {
            if (BandAt(terrain, x, y) != 49)
                continue;
            ++high;
            bool seen = std::any_of(scenery.begin(), scenery.end(), [&](const MapRecord* r) {
                return std::hypot(r->a - x, r->b - y) <= 150;
            });
            bare += !seen;
        }
    // One message carries the total, since a bare slope could otherwise add hundreds.
    if (bare > 0)
        problems.push_back("high ground with no scenery within 150: " + std::to_string(bare) +
                           " of " + std::to_string(high) + " places");
    return problems;
}

} // namespace assetgen
