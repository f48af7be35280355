// The animals printed on the range's targets must read as the animal at a
// glance: four legs standing apart down to the ground, the heart inside the
// body where the bullseye goes, and for the bull a rack of many tines.
#include "tools/assetgen/art/scenery/target_profile.h"

#include <gtest/gtest.h>

namespace art {
namespace {

bool Solid(const TargetProfile& p, int x, int y) {
    return x >= 0 && y >= 0 && x < p.image.width && y < p.image.height && p.image.at(x, y).a >= 128;
}

bool FarOnly(const TargetProfile& p, int x, int y) {
    return Solid(p, x, y) && !p.far.empty() && p.far[std::size_t(y) * p.image.width + x];
}
bool Near(const TargetProfile& p, int x, int y) {
    return Solid(p, x, y) && !FarOnly(p, x, y);
}

// Separate runs along a row of the pixels `in` picks, each at least `min`
// pixels wide.
template <class In> int Runs(const TargetProfile& p, int y, int min, In in) {
    int runs = 0, length = 0;
    for (int x = 0; x <= p.image.width; ++x) {
        if (x < p.image.width && in(p, x, y)) {
            ++length;
            continue;
        }
        runs += length >= min;
        length = 0;
    }
    return runs;
}

TEST(TargetSilhouettes, StandOnFourLegsWithTheHeartInTheChest) {
    for (TargetAnimal animal : {TargetAnimal::Elk, TargetAnimal::Bear}) {
        const TargetProfile p = RenderTargetProfile(animal, 100);
        ASSERT_GT(p.image.height, 100);
        // Low on the legs, above the hooves or paws: the two near legs
        // stand apart and each far leg shows beside them, in its own tone.
        const int legs = int(p.image.height * 0.93);
        EXPECT_EQ(Runs(p, legs, 3, Near), 2) << int(animal);
        EXPECT_GE(Runs(p, legs, 2, FarOnly), 2) << int(animal);
        // The heart is inside the body with body all round it.
        const int hx = int(p.vitalX), hy = int(p.vitalY);
        for (int d : {-8, 0, 8}) {
            EXPECT_TRUE(Solid(p, hx + d, hy)) << int(animal);
            EXPECT_TRUE(Solid(p, hx, hy + d)) << int(animal);
        }
    }
}

TEST(TargetSilhouettes, TheBullsRackShowsItsTinesAndTheFarAntler) {
    const TargetProfile p = RenderTargetProfile(TargetAnimal::Elk, 100);
    // Across the rack, above the head, many separate tines: a rack seen
    // edge-on as one pole, or one antler only, shows few.
    int most = 0;
    for (int y = 2; y < p.image.height / 5; ++y)
        most = std::max(most, Runs(p, y, 2, Solid));
    EXPECT_GE(most, 5);
    // Both antlers print: some of the rack is the far one, lighter.
    int far = 0;
    for (int y = 0; y < p.image.height / 4; ++y)
        for (int x = 0; x < p.image.width; ++x)
            far += p.far[std::size_t(y) * p.image.width + x];
    EXPECT_GT(far, 100);
}

} // namespace
} // namespace art
