#pragma once
// GWeather: the hunting view's weather. After a random wait the sky darkens
// slowly and rain (areas 1-3) or snow (area 4) begins; its strength varies
// until it dies down, then the sky fades to a new random darkness and the
// weather is gone until the next change. Rain brings lightning flashes
// followed by thunder. Darkness darkens palette entries 32-255.
//
// The falling snow and rain belong to the game object (they survive a visit
// to the overhead map); the weather reaches them, the settings and the
// remarks through its host.

#include "engine/base/owned.h"
#include "hunt/weather/precipitation.h"

#include <cstdint>
#include <memory>

class GDXSound;
class GGraphics;
class GSprite;
class GSpriteList;
class GSpriteMap;
class GSurface;

class GWeatherHost {
public:
    virtual ~GWeatherHost() = default;
    // The "Raining" and "Snowing" settings.
    virtual bool RainingAllowed() const = 0;
    virtual bool SnowingAllowed() const = 0;
    // The game's effects, created and deleted by the weather.
    virtual GOwned<GSnowfall>& Snowfall() = 0;
    virtual GOwned<GRainfall>& Rainfall() = 0;
    // Stops a sound, rewinds it and plays it once (the spoken remarks).
    virtual void RestartSound(std::int32_t id) = 0;
    // The seed an effect starts its generator with: the clock, or the seed
    // the game was started with.
    virtual std::uint32_t EffectSeed() = 0;
};

struct GWeatherDevices {
    GGraphics* graphics = nullptr;
    GDXSound* sound = nullptr;
    GSurface* controlSurface = nullptr;
    GSpriteMap* controlSprites = nullptr;
};

class GWeather {
public:
    static constexpr int kMaxDarkness = 60;
    static constexpr int kFlashDarkness = 10;
    static constexpr std::uint32_t kLightningFrameMs = 151;
    static constexpr std::uint32_t kLightningCheckMs = 30000;
    static constexpr int kLightningDepth = 1000000;
    static constexpr int kLightningKind = 3;

    GWeather(GWeatherHost& host, const GWeatherDevices& devices, plat::Random& random);
    ~GWeather();
    GWeather(const GWeather&) = delete;
    GWeather& operator=(const GWeather&) = delete;

    void NewWeatherSchedule();
    void NewFade();
    void ClearWeather();
    // At each entry into the hunting view of an area: drops the effect that
    // does not belong there and restarts the rain's sound.
    void ResumeWeather(int area);
    // Once per frame of the hunting view.
    void WeatherStep(int area);
    // Takes the lightning out of the background list (before the list is
    // emptied on leaving the view, which would delete it).
    void WithdrawLightning();

    std::uint32_t weatherCheckStart = 0;
    std::uint32_t fadeStart = 0;
    std::uint32_t weatherWait = 0;
    std::uint32_t fadeDuration = 0;
    int weatherChance = 0;
    int targetDarkness = 0;
    int startDarkness = 0;
    bool weatherStarting = false;
    bool weatherEnding = false;
    bool lightningOn = false;
    std::uint32_t lightningFrameTick = 0;
    std::uint32_t lightningCheckTick = 0;
    int darkness = 0;

    GSprite* LightningSprite() const { return lightningSprite.get(); }

private:
    void Darken(int percent);
    // One step of the fade; true when it has finished.
    bool RunFade(bool holdPalette);
    void LightningStep();
    void StartEffect(bool rain);
    void PlayRainLoop();
    void StopRainLoop();
    GSpriteList* Background() const;

    GWeatherHost& host;
    GWeatherDevices devices;
    plat::Random& random;
    std::unique_ptr<GSprite> lightningSprite;
};
