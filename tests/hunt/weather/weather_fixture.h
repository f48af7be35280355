#pragma once
// The weather on a small scene: a wrapping panorama under a full-screen
// viewport, a control sprite file with the lightning (two frames), rain and
// snow pictures, a palette to darken, a sound system with the rain and the
// thunder, the test clock and a host that records what the weather asks of
// the game.

#include "engine/graphics/palette.h"
#include "hunt/weather/weather.h"
#include "hunt/weather/weather_ids.h"
#include "plat/clock.h"
#include "plat/headless_backend.h"
#include "plat/random.h"
#include "tests/engine/graphics/scene_fixture.h"
#include "tests/engine/sound/sound_fixture.h"

#include <vector>

namespace weathertest {

inline std::vector<fixtures::FixtureFrame> ControlFrames() {
    using weather_id::kLightningSet, weather_id::kRainSet, weather_id::kSnowSet;
    return {
        {1, kLightningSet, 0, 0, {"LL", "LL"}},
        {2, kLightningSet, 2, 0, {"MM", "MM"}},
        {3, kRainSet, 4, 0, {"r"}},
        {4, kRainSet, 5, 0, {"r", "r"}},
        {5, kRainSet, 6, 0, {"r", "r", "r"}},
        {6, kSnowSet, 7, 0, {"s"}},
        {7, kSnowSet, 8, 0, {"ss", "ss"}},
        {8, kSnowSet, 10, 0, {"sss", "sss", "sss"}},
    };
}

class RecordingHost : public GWeatherHost {
public:
    bool RainingAllowed() const override { return raining; }
    bool SnowingAllowed() const override { return snowing; }
    GOwned<GSnowfall>& Snowfall() override { return snowfall; }
    GOwned<GRainfall>& Rainfall() override { return rainfall; }
    void RestartSound(std::int32_t id) override { remarks.push_back(id); }
    std::uint32_t EffectSeed() override { return 777; }

    bool raining = true;
    bool snowing = true;
    GOwned<GSnowfall> snowfall;
    GOwned<GRainfall> rainfall;
    std::vector<std::int32_t> remarks;
};

class WeatherTest : public fixtures::SceneTest {
protected:
    void SetUp() override {
        backend = &plat::InstallHeadlessBackend();
        backend->SetAutoAdvance(false);
        backend->AdvanceClock(1000000);
        fixtures::SceneTest::SetUp();
        GDIB dib;
        ASSERT_TRUE(dib.ReadFromBytes(fixtures::Bmp({{"ab"}})));
        ASSERT_TRUE(palette.CreateFromImage(dib));
        graphics.SetPalette(&palette);
        ASSERT_TRUE(controlMap.LoadFromBytes(fixtures::SpriteFile(16, 4, ControlFrames())));
        ASSERT_TRUE(control.CreateFromSpriteMap(&graphics, &controlMap));
        sounds.SetUpFolder();
        sounds.Write("rain.wav", soundtest::Level(1000, 44100));
        sounds.Write("thunder.wav", soundtest::Level(2000, 22050));
        sound = &sounds.Make({soundtest::Entry(weather_id::kRainSound, "rain.wav"),
                              soundtest::Entry(weather_id::kThunderSound, "thunder.wav")});
        random.Seed(1);
    }
    void TearDown() override {
        weather.reset();
        host.rainfall.reset();
        host.snowfall.reset();
        sounds.Drop();
    }

    GWeather& MakeWeather() {
        weather = std::make_unique<GWeather>(
            host, GWeatherDevices{&graphics, sound, &control, &controlMap}, random);
        return *weather;
    }
    void Advance(std::uint32_t ms) { backend->AdvanceClock(ms); }
    std::uint32_t Now() const { return plat::GetTickCount(); }
    // The red of a scene colour, darkened or not (entry i shows red i).
    int Red(int i) { return graphics.Primary()->Raw()->GetPalette()->Entries()[i].red; }
    std::uint32_t Status(std::int32_t id) {
        std::uint32_t status = 0;
        sound->GetStatus(id, &status);
        return status;
    }
    bool Playing(std::int32_t id) { return (Status(id) & plat::kStatusPlaying) != 0; }
    bool Looping(std::int32_t id) { return (Status(id) & plat::kStatusLooping) != 0; }

    // The sound fixture's folder and system, without its test base.
    struct Sounds : soundtest::SoundTest {
        void TestBody() override {}
        void SetUpFolder() { SetUp(); }
        void Drop() { TearDown(); }
        GDXSound& Make(const std::vector<GSoundEntry>& table) { return Create(table); }
        using soundtest::SoundTest::Write;
    };

    plat::HeadlessBackend* backend = nullptr;
    GPalette palette;
    GSpriteMap controlMap;
    GSurface control;
    Sounds sounds;
    GDXSound* sound = nullptr;
    plat::Random random;
    RecordingHost host;
    std::unique_ptr<GWeather> weather;
};

} // namespace weathertest
