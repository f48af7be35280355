#pragma once
// GSnowfall and GRainfall: falling particles in three layers (0 far, 1 middle,
// 2 near), all drawn with one picture that is moved and drawn again for each
// particle. Snow lives in panorama coordinates and scrolls with the scenery;
// rain lives in screen coordinates and stays in place while the view turns.
// The strength (the most particles at once) and, for snow, the wind may vary
// over time.

#include "engine/base/object.h"

#include <array>
#include <cstdint>
#include <list>
#include <memory>

namespace plat {
class Random;
}
class GGraphics;
class GSprite;
class GSpriteMap;
class GSurface;

struct GParticle {
    int layer = 0;
    float x = 0;
    float y = 0;
};

class GPrecipitation : public GObject {
public:
    static constexpr int kLayers = 3;

    ~GPrecipitation() override;
    GPrecipitation(const GPrecipitation&) = delete;
    GPrecipitation& operator=(const GPrecipitation&) = delete;

    // Makes the picture, seeds the generator with seed and fills the layers.
    void Start(std::uint32_t seed);
    // Draws every particle of one layer onto the back page.
    void DrawLayer(int layer);
    // Replaces fallen particles, adds new ones, varies the strength and moves
    // every particle; now is the tick count.
    virtual void Update(std::uint32_t now) = 0;

    float wind;
    float fallSpeed;
    std::list<GParticle> particles;
    int maxParticles;
    float density = 1.0f;
    int framesSinceSpawn = 0;
    bool varying = false;
    int variationInterval = 0;
    std::uint32_t lastVariation = 0;
    int top = 0;
    std::array<int, kLayers> layerBottom = {350, 550, 750};

    const GSprite* Picture() const { return sprite.get(); }

protected:
    GPrecipitation(GGraphics* graphics, GSurface* controlSurface, GSpriteMap* controlSprites,
                   plat::Random& random, float wind, float fallSpeed, int maxParticles);

    // The particle picture's frame set, the width particles spawn across, the
    // particles of one layer in the initial fill, and the spawn height offset.
    virtual int FrameSet() const = 0;
    virtual int SpawnWidth() const = 0;
    virtual int InitialPerLayer() const = 0;
    virtual int SpawnLift() const = 0;
    // Where the picture is drawn for a particle, in panorama coordinates.
    virtual void PlacePicture(const GParticle& particle) = 0;
    // One variation of strength (and wind, for snow).
    virtual void Vary() = 0;

    void Spawn(int layer, bool initial);
    void ReplaceFallen();
    void MaybeSpawnNew();
    void VaryIfDue(std::uint32_t now);
    void MoveAll();

    GGraphics* graphics;
    GSurface* controlSurface;
    GSpriteMap* controlSprites;
    plat::Random& random;
    std::unique_ptr<GSprite> sprite;
};

class GSnowfall : public GPrecipitation {
public:
    GSnowfall(GGraphics* graphics, GSurface* controlSurface, GSpriteMap* controlSprites,
              plat::Random& random);
    void Update(std::uint32_t now) override;

protected:
    int FrameSet() const override;
    int SpawnWidth() const override { return 2560; }
    int InitialPerLayer() const override;
    int SpawnLift() const override { return 0; }
    void PlacePicture(const GParticle& particle) override;
    void Vary() override;
};

class GRainfall : public GPrecipitation {
public:
    GRainfall(GGraphics* graphics, GSurface* controlSurface, GSpriteMap* controlSprites,
              plat::Random& random);
    void Update(std::uint32_t now) override;

protected:
    int FrameSet() const override;
    int SpawnWidth() const override { return 640; }
    int InitialPerLayer() const override;
    int SpawnLift() const override { return 40; }
    void PlacePicture(const GParticle& particle) override;
    void Vary() override;
};
