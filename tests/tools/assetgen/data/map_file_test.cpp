// Colorado.map as written: the strict reader takes it, the game's rules for
// the content hold, and it agrees with the terrain the pictures are drawn from.
#include "tests/tools/assetgen/data/generated_data.h"
#include "tools/assetgen/map/map_file.h"
#include "tools/assetgen/map/map_rules.h"
#include "tools/assetgen/map/terrain.h"

namespace assetgen {
namespace {

TEST(MapFile, IsFitToPlayAndMatchesTheTerrain) {
    std::string why;
    auto records = CheckMapFile(testing::ReadGenerated("Colorado.map"), &why);
    ASSERT_TRUE(records) << why;
    for (const auto& problem : MapProblems(*records))
        ADD_FAILURE() << problem;
    MapSummary s = Summarise(*records);
    for (int band = 0; band < 4; ++band)
        EXPECT_GT(s.share[band], 5) << "terrain " << 46 + band << " hardly exists";
    const Terrain& terrain = ColoradoTerrain();
    for (int y = 0; y <= 10000; y += 125)
        for (int x = 0; x <= 10000; x += 125)
            ASSERT_EQ(BandAt(*records, x, y), terrain.band(x, y)) << x << "," << y;
}

} // namespace
} // namespace assetgen
