/*
 * Runs the weather as a cycle stepped once per frame: a random wait, a chance draw, a fade of the
 * palette, an effect created in the host, and a second fade after which that effect is deleted.
 * WeatherStep drives the cycle from two flags and from whether the host holds an effect for the
 * area, so only one phase advances per call. NewFade sets up each fade and RunFade advances it by
 * the clock. In rain areas LightningStep runs first and shares the palette with the fade, which is
 * why a flash can hold the fade back.
 */
#include "hunt/weather/weather.h"

#include "engine/graphics/graphics.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_list.h"
#include "engine/sound/dx_sound.h"
#include "hunt/weather/weather_ids.h"
#include "plat/audio.h"
#include "plat/clock.h"
#include "plat/random.h"

namespace {

constexpr std::uint32_t kMinute = 60000;
constexpr int kLightningSpreadX = 2460;
constexpr int kLightningSpreadY = 25;
constexpr int kNastyWeatherChance = 20;
constexpr int kLightningChance = 10;

struct Strength {
    int maxParticles;
    float wind;
    float fallSpeed;
};
// StartEffect picks one row of four at random. The last has no particles, and WeatherStep takes a
// zero count as weather that has died down.
constexpr Strength kRainStrength[4] = {{66, 0, 40}, {100, 0, 40}, {200, 0, 40}, {0, 0, 40}};
constexpr Strength kSnowStrength[4] = {{66, 1, 1}, {100, 2, 1}, {200, 3, 1}, {0, 0, 1}};

bool RainArea(int area) {
    return area >= 1 && area <= 3;
}

} // namespace

GWeather::GWeather(GWeatherHost& weatherHost, const GWeatherDevices& weatherDevices,
                   plat::Random& generator)
    : host(weatherHost), devices(weatherDevices), random(generator) {
    lightningSprite = std::make_unique<GSprite>(0, 0, kLightningDepth, devices.controlSurface,
                                                weather_id::kLightningSet, devices.controlSprites);
    lightningSprite->SetSpriteKind(kLightningKind);
    if (devices.graphics != nullptr) {
        lightningSprite->AttachTo(devices.graphics->Back(), devices.graphics->FullViewport());
    }
    NewWeatherSchedule();
}

// The background list holds only a raw pointer to the sprite, so it must come out before the
// unique_ptr deletes it.
GWeather::~GWeather() {
    WithdrawLightning();
}

// Waits 5 to 20 minutes, then begins weather with a chance of 20 to 99 percent. A failed draw
// comes back here for a new wait and a new chance.
void GWeather::NewWeatherSchedule() {
    weatherCheckStart = plat::GetTickCount();
    weatherWait = static_cast<std::uint32_t>(random.Next() % 16 + 5) * kMinute;
    weatherChance = random.Next() % 80 + 20;
}

void GWeather::NewFade() {
    fadeDuration = static_cast<std::uint32_t>(random.Next() % 3 + 2) * kMinute;
    // The old target becomes the new start, so it must be saved before the next line overwrites
    // it. New targets run from 0 to 49, below kMaxDarkness.
    startDarkness = targetDarkness;
    targetDarkness = random.Next() % 50;
    fadeStart = plat::GetTickCount();
}

void GWeather::ClearWeather() {
    weatherEnding = false;
    weatherStarting = false;
    if (host.Snowfall() || host.Rainfall()) {
        // A fade cut short counts as finished. If it was the end fade, the effect still has no
        // particles and WeatherStep begins another.
        darkness = targetDarkness;
    } else {
        // No weather to come back to: the sky is clear again, also when the
        // last hunt was left in the middle of a fade.
        targetDarkness = startDarkness = 0;
        darkness = 0;
    }
    Darken(darkness);
}

void GWeather::ResumeWeather(int area) {
    if (RainArea(area)) {
        // The effect foreign to the area must go before ClearWeather, which decides between a dark
        // and a clear sky by whether either effect exists.
        host.Snowfall().reset();
        if (host.Rainfall() && host.Rainfall()->maxParticles != 0) {
            PlayRainLoop();
        }
    } else if (area == 4) {
        host.Rainfall().reset();
    }
    ClearWeather();
}

void GWeather::WeatherStep(int area) {
    // Rain follows the "Raining" setting, snow the "Snowing" one.
    const bool rain = RainArea(area);
    if (rain ? !host.RainingAllowed() : (area != 4 || !host.SnowingAllowed())) {
        return;
    }
    if (rain) {
        LightningStep();
    }
    // Both branches need the cast because a conditional expression requires a common pointer type.
    GPrecipitation* effect = rain ? static_cast<GPrecipitation*>(host.Rainfall().get())
                                  : static_cast<GPrecipitation*>(host.Snowfall().get());
    const std::uint32_t now = plat::GetTickCount();
    if (effect == nullptr) {
        if (weatherStarting) {
            // During a flash the fade goes on counting but leaves the palette to LightningStep.
            if (!RunFade(rain && lightningOn)) {
                return;
            }
            if (rain && random.Next() % 100 < kNastyWeatherChance) {
                host.RestartSound(weather_id::kNastyWeatherRemark);
            }
            weatherStarting = false;
            NewWeatherSchedule();
            StartEffect(rain);
            return;
        }
        if (now - weatherCheckStart <= weatherWait) {
            return;
        }
        if (random.Next() % 100 >= weatherChance) {
            NewWeatherSchedule();
            return;
        }
        weatherStarting = true;
        NewFade();
        return;
    }
    if (weatherEnding) {
        // A flash holds the rain's end fade back until it is over.
        if (rain && lightningOn) {
            return;
        }
        if (RunFade(false)) {
            weatherEnding = false;
            NewWeatherSchedule();
            if (rain) {
                host.Rainfall().reset();
            } else {
                host.Snowfall().reset();
            }
        }
        return;
    }
    if (effect->maxParticles != 0 || weatherStarting) {
        return;
    }
    // The effect has died down by itself.
    if (rain) {
        StopRainLoop();
    }
    // Variation is switched off for the end fade. The effect itself stays until RunFade reports
    // the end.
    effect->varying = false;
    effect->variationInterval = 0;
    weatherEnding = true;
    NewFade();
}

void GWeather::StartEffect(bool rain) {
    GPrecipitation* effect = nullptr;
    if (rain) {
        host.Rainfall().reset();
        host.Rainfall().reset(new GRainfall(devices.graphics, devices.controlSurface,
                                            devices.controlSprites, random));
        effect = host.Rainfall().get();
    } else {
        host.Snowfall().reset();
        host.Snowfall().reset(new GSnowfall(devices.graphics, devices.controlSurface,
                                            devices.controlSprites, random));
        effect = host.Snowfall().get();
    }
    effect->Start(host.EffectSeed());
    effect->varying = true;
    // Between 1 and 20 minutes, in milliseconds.
    effect->variationInterval = (random.Next() % 20 + 1) * static_cast<int>(kMinute);
    effect->lastVariation = plat::GetTickCount();
    const Strength& s = (rain ? kRainStrength : kSnowStrength)[random.Next() % 4];
    effect->maxParticles = s.maxParticles;
    effect->wind = s.wind;
    effect->fallSpeed = s.fallSpeed;
    if (rain) {
        PlayRainLoop();
    }
}

bool GWeather::RunFade(bool holdPalette) {
    const std::uint32_t t = plat::GetTickCount() - fadeStart;
    // Unsigned subtraction keeps the elapsed time right when the tick counter wraps. This test
    // also returns before the division below when the duration is zero.
    if (t >= fadeDuration) {
        return true;
    }
    // Linear in time: from 10 to 40 over 120000 ms, 60000 ms in gives 10 + 30 * 0.5 = 25.
    const double d = startDarkness + static_cast<double>(targetDarkness - startDarkness) *
                                         static_cast<double>(t) / fadeDuration;
    const int next = d < 0 ? 0 : d > kMaxDarkness ? kMaxDarkness : static_cast<int>(d);
    const int previous = darkness;
    darkness = next;
    // Touches the palette only when the whole-number darkness changes, not on every frame.
    if (next != previous && !holdPalette) {
        Darken(next);
    }
    return false;
}

void GWeather::LightningStep() {
    const std::uint32_t now = plat::GetTickCount();
    GSpriteList* background = Background();
    if (lightningOn) {
        if (now - lightningFrameTick < kLightningFrameMs) {
            return;
        }
        Darken(darkness);
        const int next = lightningSprite->FrameIndex() + 1;
        if (next >= lightningSprite->FrameCount()) {
            WithdrawLightning();
            lightningOn = false;
            if (devices.sound != nullptr) {
                const std::int32_t thunder = weather_id::kThunderSound;
                devices.sound->LoadSounds(&thunder, 1);
                devices.sound->Play(thunder, 0);
            }
            Darken(darkness);
        } else {
            lightningFrameTick = now;
            lightningSprite->SetFrame(next);
            Darken(kFlashDarkness);
        }
        return;
    }
    // Flashes can already come during the fade that leads up to the rain.
    if (!host.Rainfall() && !weatherStarting) {
        return;
    }
    if (now - lightningCheckTick < kLightningCheckMs) {
        return;
    }
    const bool flash = random.Next() % 100 < kLightningChance;
    // Set whether or not a flash follows, so there is one 10 percent draw per 30 seconds at most.
    lightningCheckTick = now;
    if (!flash || background == nullptr) {
        return;
    }
    const int x = random.Next() % kLightningSpreadX;
    const int y = random.Next() % kLightningSpreadY;
    if (devices.graphics != nullptr && lightningSprite->CurrentFrame() != nullptr) {
        // The old rectangle has to be taken before SetFrame and MoveTo change it.
        const plat::Rect before = lightningSprite->ScreenRect();
        devices.graphics->AddDirty(&before);
    }
    lightningSprite->SetFrame(0);
    lightningSprite->MoveTo(x, y);
    background->Add(lightningSprite.get());
    lightningOn = true;
    lightningFrameTick = now;
}

void GWeather::WithdrawLightning() {
    if (GSpriteList* background = Background()) {
        background->Remove(lightningSprite.get());
    }
}

void GWeather::Darken(int percent) {
    if (devices.graphics != nullptr) {
        // Start and count: 224 entries from 32 end at 255, leaving the first 32 alone.
        devices.graphics->FadePalette(percent, 32, 224);
    }
}

void GWeather::PlayRainLoop() {
    if (devices.sound == nullptr) {
        return;
    }
    const std::int32_t rain = weather_id::kRainSound;
    devices.sound->LoadSounds(&rain, 1);
    devices.sound->Play(rain, plat::kPlayLooping);
}

void GWeather::StopRainLoop() {
    if (devices.sound == nullptr) {
        return;
    }
    const std::int32_t rain = weather_id::kRainSound;
    devices.sound->Stop(rain);
    devices.sound->UnloadSounds(&rain, 1);
}

GSpriteList* GWeather::Background() const {
    return devices.graphics != nullptr ? devices.graphics->BackgroundSprites() : nullptr;
}
