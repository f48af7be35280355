// Overhead.spf: the information pictures by frameId 41-64 in set 0, and the
// terrain, tree, animal and feature sets the map view draws.
#include "tests/tools/assetgen/data/generated_data.h"
#include "tools/assetgen/core/sprite_file.h"

#include <set>

namespace assetgen {
namespace {

// The first half checks set 0 by frameId, the second checks the icon sets by set number. Nothing
// can be read unless the strict reader accepts the file, hence the fatal check before any frame is
// touched.
TEST(OverheadFile, HoldsTheInformationPicturesAndEveryIconSet) {
    std::string why;
    auto file = CheckSpriteFile(testing::ReadGenerated("Overhead.spf"), &why);
    ASSERT_TRUE(file) << why;
    EXPECT_EQ(file->palette, MasterPalette());
    std::set<int> info;
    for (const DecodedFrame* f : file->set(0)) {
        EXPECT_TRUE(info.insert(f->frameId).second) << "repeated " << f->frameId;
        EXPECT_LE(f->width, 201);
        EXPECT_LE(f->height, 387);
        EXPECT_EQ(f->hotspot, (Hotspot{0, 0}));
    }
    std::set<int> wanted;
    for (int id = 41; id <= 64; ++id)
        wanted.insert(id);
    // Comparing whole sets catches a missing id as well as an extra one: exactly the 24 ids from
    // 41 to 64 must be there.
    EXPECT_EQ(info, wanted);

    struct Icons {
        std::vector<int> sets;
        int maxSize;
        bool centred;
    };
    const Icons icons[] = {
        {{7, 8, 9, 10}, 8, true},                          // trees
        {{11, 12, 13, 14, 15, 16, 17, 18, 19}, 28, false}, // terrain cells
        {{20, 21, 22, 23}, 16, true},                      // animals
        {{35, 36, 37, 40, 63}, 16, true},                  // features
    };
    // Uniqueness holds across the whole file, so an icon may not reuse an id of the information
    // pictures in set 0.
    std::set<int> frameIds;
    for (const auto& f : file->frames)
        EXPECT_TRUE(frameIds.insert(f.frameId).second) << "frameId " << f.frameId << " repeats";
    for (const Icons& group : icons)
        for (int set : group.sets) {
            auto frames = file->set(set);
            // Fatal, because frames[0] is read next.
            ASSERT_EQ(frames.size(), 1u) << "set " << set;
            const DecodedFrame& f = *frames[0];
            // The limit applies to the longer side. For centred groups the hotspot is half the
            // size rounded down, so a 7 by 8 icon has (3, 4).
            EXPECT_LE(std::max(f.width, f.height), group.maxSize) << "set " << set;
            if (group.centred)
                EXPECT_EQ(f.hotspot, (Hotspot{f.width / 2, f.height / 2})) << "set " << set;
            else
                EXPECT_EQ(f.hotspot, (Hotspot{0, 0})) << "set " << set;
        }
}

TEST(OverheadFile, TheFourAnimalIconsHaveOutlinesOfTheirOwn) {
    // On the map the icons are told apart at 1x by their outlines alone:
    // every two species' opaque shapes must differ in a good part of their
    // pixels, not only in colour.
    auto file = CheckSpriteFile(testing::ReadGenerated("Overhead.spf"));
    ASSERT_TRUE(file);
    const int sets[4] = {20, 21, 22, 23}; // ram, moose, elk, bear
    for (int a = 0; a < 4; ++a)
        for (int b = a + 1; b < 4; ++b) {
            auto fa = file->set(sets[a]), fb = file->set(sets[b]);
            ASSERT_EQ(fa.size(), 1u);
            ASSERT_EQ(fb.size(), 1u);
            const IndexedImage& ia = fa[0]->image;
            const IndexedImage& ib = fb[0]->image;
            ASSERT_EQ(ia.width, ib.width);
            ASSERT_EQ(ia.height, ib.height);
            int differ = 0, shape = 0;
            for (int y = 0; y < ia.height; ++y)
                for (int x = 0; x < ia.width; ++x) {
                    bool inA = ia.at(x, y) != file->keyIndex, inB = ib.at(x, y) != file->keyIndex;
                    differ += inA != inB;
                    shape += inA || inB;
                }
            EXPECT_GT(differ * 4, shape) << "sets " << sets[a] << " and " << sets[b];
        }
}

} // namespace
} // namespace assetgen
