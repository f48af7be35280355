#include "weather_fixture.h"

#include <gtest/gtest.h>

namespace weathertest {
namespace {

constexpr std::uint32_t kMinute = 60000;

// A seed whose first number passes a p % chance (or fails it).
std::uint32_t SeedWhereChance(int percent, bool passes) {
    for (std::uint32_t seed = 1;; ++seed) {
        plat::Random r(seed);
        if ((r.Next() % 100 < percent) == passes)
            return seed;
    }
}

TEST_F(WeatherTest, ScheduleAndFadeDrawTheirRanges) {
    GWeather& w = MakeWeather();
    plat::Random expected(1);
    EXPECT_EQ(w.weatherWait, static_cast<std::uint32_t>(expected.Next() % 16 + 5) * kMinute);
    EXPECT_EQ(w.weatherChance, expected.Next() % 80 + 20);
    EXPECT_EQ(w.weatherCheckStart, Now());
    w.targetDarkness = 17;
    w.NewFade();
    EXPECT_EQ(w.fadeDuration, static_cast<std::uint32_t>(expected.Next() % 3 + 2) * kMinute);
    EXPECT_EQ(w.startDarkness, 17);
    EXPECT_EQ(w.targetDarkness, expected.Next() % 50);
}

TEST_F(WeatherTest, EachAreaFollowsItsOwnSettingAndOtherAreasHaveNoWeather) {
    struct Case {
        int area;
        bool raining, snowing;
        bool steps;
    };
    const Case cases[] = {
        {1, false, false, false}, {1, false, true, false}, {3, true, false, true},
        {4, true, false, false},  {4, false, true, true},  {5, true, true, false},
        {0, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "area " << c.area << " rain " << c.raining << " snow " << c.snowing);
        host.raining = c.raining;
        host.snowing = c.snowing;
        GWeather& w = MakeWeather();
        w.weatherWait = 0;
        w.weatherChance = 100;
        Advance(1);
        const std::uint32_t state = random.State();
        w.WeatherStep(c.area);
        EXPECT_EQ(w.weatherStarting, c.steps);
        EXPECT_EQ(random.State() != state, c.steps);
    }
}

TEST_F(WeatherTest, RainComesAfterItsFadeAndEndsWithAFadeOnceItDiesDown) {
    GWeather& w = MakeWeather();
    w.weatherWait = 5 * kMinute;
    w.weatherChance = 100;
    Advance(5 * kMinute);
    w.WeatherStep(2); // exactly the wait: not over yet
    EXPECT_FALSE(w.weatherStarting);
    Advance(1);
    w.WeatherStep(2);
    ASSERT_TRUE(w.weatherStarting);
    w.startDarkness = 0;
    w.targetDarkness = 40;
    // Half way through the fade the sky is half as dark as it will be.
    Advance(w.fadeDuration / 2);
    w.WeatherStep(2);
    EXPECT_EQ(w.darkness, 20);
    EXPECT_EQ(Red(200), 200 - 200 * 20 / 100);
    EXPECT_EQ(Red(20), 20); // interface colours never darken
    EXPECT_FALSE(host.rainfall);
    Advance(w.fadeDuration);
    w.WeatherStep(2);
    ASSERT_TRUE(host.rainfall);
    EXPECT_FALSE(w.weatherStarting);
    EXPECT_TRUE(host.rainfall->varying);
    EXPECT_GE(host.rainfall->variationInterval, static_cast<int>(kMinute));
    EXPECT_LE(host.rainfall->variationInterval, static_cast<int>(20 * kMinute));
    EXPECT_TRUE(host.rainfall->maxParticles == 66 || host.rainfall->maxParticles == 100 ||
                host.rainfall->maxParticles == 200 || host.rainfall->maxParticles == 0);
    EXPECT_EQ(host.rainfall->particles.size(), 99u); // the initial fill
    EXPECT_TRUE(Playing(weather_id::kRainSound) && Looping(weather_id::kRainSound));

    // The strength drops to nothing: the end fade starts at once and the
    // rain's sound stops; the drops already falling go on.
    host.rainfall->maxParticles = 0;
    w.WeatherStep(2);
    EXPECT_TRUE(w.weatherEnding);
    EXPECT_FALSE(host.rainfall->varying);
    EXPECT_FALSE(Playing(weather_id::kRainSound));
    EXPECT_EQ(w.startDarkness, 40);
    Advance(w.fadeDuration);
    w.WeatherStep(2);
    EXPECT_FALSE(w.weatherEnding);
    EXPECT_FALSE(host.rainfall);
    EXPECT_EQ(w.weatherCheckStart, Now());
}

TEST_F(WeatherTest, AMissedChanceDrawsANewSchedule) {
    GWeather& w = MakeWeather();
    w.weatherWait = 0;
    w.weatherChance = 20;
    Advance(10);
    random.Seed(SeedWhereChance(20, false));
    w.WeatherStep(4);
    EXPECT_FALSE(w.weatherStarting);
    EXPECT_EQ(w.weatherCheckStart, Now());
    EXPECT_GE(w.weatherWait, 5 * kMinute);
}

TEST_F(WeatherTest, SnowStartsInTheHighCountryWithoutLightning) {
    GWeather& w = MakeWeather();
    w.weatherStarting = true;
    w.fadeStart = Now();
    w.fadeDuration = 1000;
    w.lightningCheckTick = Now() - 10 * kMinute;
    Advance(1000);
    w.WeatherStep(4);
    ASSERT_TRUE(host.snowfall);
    EXPECT_FALSE(host.rainfall);
    EXPECT_EQ(host.snowfall->particles.size(), 198u);
    EXPECT_FALSE(Playing(weather_id::kRainSound));
    EXPECT_TRUE(host.remarks.empty());
    EXPECT_EQ(background.Count(), 0u); // no flash
}

class LightningTest : public WeatherTest {
protected:
    // Rain falling, a lightning chance due, and a generator whose next number
    // makes the flash.
    GWeather& Storm() {
        GWeather& w = MakeWeather();
        host.rainfall.reset(new GRainfall(&graphics, &control, &controlMap, random));
        host.rainfall->maxParticles = 100;
        w.weatherWait = 60 * kMinute;
        w.darkness = 30;
        w.lightningCheckTick = Now();
        Advance(30000);
        random.Seed(SeedWhereChance(10, true));
        return w;
    }
};

TEST_F(LightningTest, AFlashLightsTheSkyFrameByFrameThenTheThunderFollows) {
    GWeather& w = Storm();
    plat::Random expected(random.State());
    expected.Next();
    const int x = expected.Next() % 2460;
    const int y = expected.Next() % 25;
    w.WeatherStep(1);
    ASSERT_TRUE(w.lightningOn);
    EXPECT_EQ(background.Count(), 1u);
    EXPECT_EQ(w.LightningSprite()->Left(), x);
    EXPECT_EQ(w.LightningSprite()->Top(), y);
    EXPECT_EQ(w.LightningSprite()->SpriteKind(), 3);
    EXPECT_EQ(w.lightningCheckTick, Now());

    Advance(150);
    w.WeatherStep(1); // each frame shows at least 151 ms
    EXPECT_EQ(w.LightningSprite()->FrameIndex(), 0);
    Advance(1);
    w.WeatherStep(1);
    EXPECT_EQ(w.LightningSprite()->FrameIndex(), 1);
    EXPECT_EQ(Red(200), 200 - 200 * 10 / 100); // the flash
    EXPECT_FALSE(Playing(weather_id::kThunderSound));
    Advance(151);
    w.WeatherStep(1);
    EXPECT_FALSE(w.lightningOn);
    EXPECT_EQ(background.Count(), 0u);
    EXPECT_TRUE(Playing(weather_id::kThunderSound));
    EXPECT_EQ(Red(200), 200 - 200 * 30 / 100); // back to the storm's darkness
}

TEST_F(LightningTest, ChancesComeAtMostEveryThirtySeconds) {
    GWeather& w = Storm();
    Advance(0);
    w.lightningCheckTick = Now() - 29999;
    const std::uint32_t state = random.State();
    w.WeatherStep(1);
    EXPECT_FALSE(w.lightningOn);
    EXPECT_EQ(random.State(), state);
}

TEST_F(LightningTest, AFlashHoldsTheRainsEndFadeBack) {
    GWeather& w = Storm();
    w.WeatherStep(1);
    ASSERT_TRUE(w.lightningOn);
    w.weatherEnding = true;
    w.startDarkness = 30;
    w.targetDarkness = 0;
    w.fadeStart = Now();
    w.fadeDuration = 1000;
    Advance(100);
    w.WeatherStep(1);
    EXPECT_EQ(w.darkness, 30);
    Advance(1000); // the fade's time is over, but the flash is still showing
    w.lightningFrameTick = Now();
    w.WeatherStep(1);
    EXPECT_TRUE(w.weatherEnding);
    EXPECT_TRUE(host.rainfall);
}

TEST_F(LightningTest, LeavingDuringAFlashKeepsTheLightningOutOfTheEmptiedList) {
    GWeather& w = Storm();
    w.WeatherStep(1);
    ASSERT_TRUE(w.lightningOn);
    // Leaving the view: the lightning is taken out before the list's sprites
    // are deleted, so the next flash still has its picture.
    w.WithdrawLightning();
    background.DeleteAll();
    EXPECT_EQ(background.Count(), 0u);
    EXPECT_TRUE(w.LightningSprite()->SetFrame(0));
    weather.reset(); // deletes the picture once
}

TEST_F(WeatherTest, ResumingDropsTheEffectThatDoesNotBelongAndRestartsTheRain) {
    GWeather& w = MakeWeather();
    host.rainfall.reset(new GRainfall(&graphics, &control, &controlMap, random));
    host.rainfall->maxParticles = 66;
    host.snowfall.reset(new GSnowfall(&graphics, &control, &controlMap, random));
    w.ResumeWeather(1);
    EXPECT_FALSE(host.snowfall);
    ASSERT_TRUE(host.rainfall);
    EXPECT_TRUE(Playing(weather_id::kRainSound));
    w.ResumeWeather(4);
    EXPECT_FALSE(host.rainfall);

    // Rain that has died down stays silent when the view is entered again.
    sound->Stop(weather_id::kRainSound);
    host.rainfall.reset(new GRainfall(&graphics, &control, &controlMap, random));
    host.rainfall->maxParticles = 0;
    w.ResumeWeather(2);
    EXPECT_FALSE(Playing(weather_id::kRainSound));
}

TEST_F(WeatherTest, ClearingWithoutWeatherLightsTheSkyAgain) {
    GWeather& w = MakeWeather();
    // A hunt left in the middle of a fade, with no effect yet.
    w.weatherStarting = true;
    w.startDarkness = 0;
    w.targetDarkness = 50;
    w.fadeStart = Now();
    w.fadeDuration = 1000;
    Advance(800);
    w.WeatherStep(2);
    ASSERT_EQ(Red(200), 200 - 200 * 40 / 100);
    w.ClearWeather();
    EXPECT_EQ(Red(200), 200);
    EXPECT_EQ(w.targetDarkness, 0);
    EXPECT_FALSE(w.weatherStarting);

    // With snow falling the sky keeps the darkness the fade was heading for.
    host.snowfall.reset(new GSnowfall(&graphics, &control, &controlMap, random));
    w.targetDarkness = 25;
    w.ClearWeather();
    EXPECT_EQ(Red(200), 200 - 200 * 25 / 100);
    EXPECT_EQ(w.darkness, 25);
}

} // namespace
} // namespace weathertest
