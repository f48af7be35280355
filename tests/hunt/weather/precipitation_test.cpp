#include "weather_fixture.h"

#include <gtest/gtest.h>

namespace weathertest {
namespace {

class PrecipitationTest : public WeatherTest {
protected:
    GSnowfall Snow() { return GSnowfall(&graphics, &control, &controlMap, random); }
    GRainfall Rain() { return GRainfall(&graphics, &control, &controlMap, random); }
};

TEST_F(PrecipitationTest, StartSeedsTheGeneratorAndFillsEveryLayerWithinItsBand) {
    struct Case {
        bool snow;
        int perLayer;
        int width;
        int lift;
    };
    for (const Case c : {Case{true, 66, 2560, 0}, Case{false, 33, 640, 40}}) {
        SCOPED_TRACE(c.snow ? "snow" : "rain");
        std::unique_ptr<GPrecipitation> effect;
        if (c.snow)
            effect = std::make_unique<GSnowfall>(&graphics, &control, &controlMap, random);
        else
            effect = std::make_unique<GRainfall>(&graphics, &control, &controlMap, random);
        random.Seed(12345); // replaced by the effect's own seed
        effect->Start(99);
        ASSERT_EQ(effect->particles.size(), 3u * c.perLayer);
        // Each particle took two numbers of the seeded sequence, layer by layer.
        plat::Random expected(99);
        int index = 0;
        for (const GParticle& p : effect->particles) {
            const int layer = index++ / c.perLayer;
            const int r1 = expected.Next();
            const int r2 = expected.Next();
            EXPECT_EQ(p.layer, layer);
            EXPECT_EQ(p.x, static_cast<float>(r1 % c.width));
            EXPECT_EQ(p.y, static_cast<float>(r2 % effect->layerBottom[layer] - c.lift));
        }
        EXPECT_EQ(random.State(), expected.State());
    }
}

TEST_F(PrecipitationTest, SnowDriftsLeftPastZeroWithoutWrappingButWrapsPastTheFarEdge) {
    GSnowfall snow = Snow();
    snow.maxParticles = 2; // full: no new flakes
    snow.wind = -10;
    snow.fallSpeed = 3;
    snow.particles = {{0, 3.0f, 10.0f}};
    for (int i = 0; i < 3; ++i)
        snow.Update(Now());
    // Layer 0 drifts 13 per frame (7 for a lagging flake) and is never
    // wrapped to the far side; it falls 3 * 1.3 + 1 per frame.
    EXPECT_LE(snow.particles.front().x, 3.0f - 3 * 7.0f);
    EXPECT_FLOAT_EQ(snow.particles.front().y, 10.0f + 3 * (3 * 1.3f + 1));

    snow.wind = 10;
    snow.particles = {{2, 2559.0f, 10.0f}};
    snow.Update(Now());
    EXPECT_EQ(snow.particles.front().x, 0.0f); // 2559 + 18 (or + 2) is past 2560
}

TEST_F(PrecipitationTest, FallenParticlesAreReplacedNearTheTopOfTheirLayerUnlessTheStrengthIsZero) {
    GRainfall rain = Rain();
    rain.maxParticles = 3;
    rain.particles = {{1, 10.0f, 551.0f}, {0, 20.0f, 100.0f}, {2, 30.0f, 751.0f}};
    rain.Update(Now());
    ASSERT_EQ(rain.particles.size(), 3u);
    // The two fallen drops come back at the end of the list in their layers,
    // 40 above the top plus at most 9, then fall one frame.
    auto it = rain.particles.begin();
    EXPECT_EQ(it->layer, 0);
    ++it;
    EXPECT_EQ(it->layer, 1);
    EXPECT_GE(it->y, -40 + 40 * 1.5f + 1);
    EXPECT_LT(it->y, -40 + 9 + 40 * 1.5f + 1 + 0.01f);
    ++it;
    EXPECT_EQ(it->layer, 2);

    rain.maxParticles = 0;
    rain.particles = {{1, 10.0f, 551.0f}, {0, 20.0f, 100.0f}};
    for (int i = 0; i < 30; ++i)
        rain.Update(Now());
    EXPECT_TRUE(rain.particles.empty()); // nothing replaced, nothing new
}

TEST_F(PrecipitationTest, RainVariesItsStrengthBeforeItMovesAndSpawns) {
    GRainfall rain = Rain();
    rain.varying = true;
    rain.variationInterval = 60000;
    rain.lastVariation = Now();
    rain.maxParticles = 5;
    rain.particles = {{0, 1.0f, 10.0f}};
    Advance(60000);
    const int before = rain.maxParticles;
    rain.Update(Now()); // exactly the interval: not yet
    EXPECT_EQ(rain.maxParticles, before);
    Advance(1);
    random.Seed(4242);
    plat::Random expected(4242);
    expected.Next(); // the unused number
    const int strength[6] = {0, 66, 100, 200, 200, 200};
    const int want = strength[expected.Next() % 6];
    rain.Update(Now());
    EXPECT_EQ(rain.maxParticles, want);
    EXPECT_EQ(rain.lastVariation, Now());
}

TEST_F(PrecipitationTest, SnowVariesStrengthThenWindFromItsTables) {
    const int strength[6] = {0, 66, 100, 200, 400, 600};
    const float windTable[8][2] = {{0, 0}, {0, 1}, {1, 1}, {2, 1}, {3, 1}, {5, 2}, {7, 2}, {10, 3}};
    bool sawReversal = false, sawTable = false;
    for (std::uint32_t seed = 1; seed < 200 && !(sawReversal && sawTable); ++seed) {
        GSnowfall snow = Snow();
        snow.varying = true;
        snow.variationInterval = 0;
        snow.lastVariation = Now() - 1;
        snow.wind = 4;
        snow.fallSpeed = 9;
        snow.maxParticles = 1;
        snow.particles = {{0, 1.0f, 10.0f}}; // full: the spawn step draws one number
        random.Seed(seed);
        plat::Random expected(seed);
        const int room = 1;
        const int spawnDraw = expected.Next() % room;
        // The spawn step's test succeeds (anything mod 1 is 0 < 5), picks a layer and
        // finds the list full; then the variation's numbers.
        ASSERT_EQ(spawnDraw, 0);
        expected.Next();
        expected.Next();
        const int wantMax = strength[expected.Next() % 6];
        const int pick = expected.Next() % 8;
        snow.Update(Now());
        EXPECT_EQ(snow.maxParticles, wantMax);
        if (pick == 0) {
            EXPECT_EQ(snow.wind, -4.0f);
            EXPECT_EQ(snow.fallSpeed, 9.0f);
            sawReversal = true;
        } else {
            EXPECT_EQ(snow.wind, windTable[pick][0]);
            EXPECT_EQ(snow.fallSpeed, windTable[pick][1]);
            sawTable = true;
        }
    }
    EXPECT_TRUE(sawReversal && sawTable);
}

TEST_F(PrecipitationTest, SnowScrollsWithThePanoramaWhileRainStaysOnTheScreen) {
    GSnowfall snow = Snow();
    GRainfall rain = Rain();
    snow.Start(1);
    rain.Start(1);
    snow.particles = {{2, 400.0f, 10.0f}};
    rain.particles = {{1, 50.0f, 20.0f}};
    view.Scroll(300, 0);
    graphics.Back()->Fill(nullptr, ground);
    snow.DrawLayer(0); // nothing in that layer
    rain.DrawLayer(0);
    EXPECT_EQ(BackRow(10, 99, 104), "ggggg");
    snow.DrawLayer(2);
    rain.DrawLayer(1);
    EXPECT_EQ(BackRow(10, 99, 104), "gsssg"); // 400 in the panorama is 100 on the screen
    EXPECT_EQ(BackRow(12, 99, 104), "gsssg");
    EXPECT_EQ(BackRow(20, 49, 52), "grg"); // the drop is where it was on the screen
    EXPECT_EQ(BackRow(21, 49, 52), "grg");
    EXPECT_EQ(BackRow(22, 49, 52), "ggg");
}

} // namespace
} // namespace weathertest
