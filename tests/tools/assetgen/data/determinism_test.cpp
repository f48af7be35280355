// The same source gives the same bytes: two runs of a part agree, so a
// rebuild never changes the data behind the game's back.
#include "tools/assetgen/data/data_set.h"

#include <gtest/gtest.h>

namespace assetgen {
namespace {

TEST(Generation, PartsGiveTheSameBytesEveryRun) {
    for (auto part : {AddMapFiles, AddOverheadSprites}) {
        DataSet first, second;
        part(first);
        part(second);
        ASSERT_EQ(first.size(), second.size());
        for (std::size_t i = 0; i < first.size(); ++i) {
            EXPECT_EQ(first[i].path, second[i].path);
            EXPECT_TRUE(first[i].bytes == second[i].bytes) << first[i].path << " differs";
        }
    }
}

} // namespace
} // namespace assetgen
