/*
 * Keeps a list of falling particles and draws them by moving one shared sprite to each in turn.
 * Start has to come first, since it makes that sprite, seeds the generator and fills the layers.
 * After that each Update replaces, adds, varies and moves particles, in an order that differs
 * between snow and rain, and DrawLayer paints one layer from the result. The steps share one
 * random generator, so reordering them or adding a draw changes the pattern a given seed yields.
 */
#include "hunt/weather/precipitation.h"

#include "engine/graphics/graphics.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/viewport.h"
#include "hunt/weather/weather_ids.h"
#include "plat/random.h"

#include <algorithm>

namespace {

// Has to agree with GSnowfall::SpawnWidth, which spreads new flakes over the same width.
constexpr int kPanoramaWidth = 2560;

// Per layer: the drift and fall multipliers, the fall added every frame, and
// the drift of the one particle in ten that lags behind.
struct LayerMotion {
    double drift;
    double fall;
    double slowDrift;
};
constexpr std::array<LayerMotion, GPrecipitation::kLayers> kMotion = {{
    {1.3, 1.3, 0.7},
    {1.6, 1.5, 0.4},
    {1.8, 1.8, 0.2},
}};

} // namespace

GPrecipitation::GPrecipitation(GGraphics* graphicsDevice, GSurface* surface, GSpriteMap* sprites,
                               plat::Random& generator, float initialWind, float initialFall,
                               int initialMax)
    : wind(initialWind), fallSpeed(initialFall), maxParticles(initialMax), graphics(graphicsDevice),
      controlSurface(surface), controlSprites(sprites), random(generator) {}

// Defined here because the header only forward-declares GSprite, and unique_ptr needs the full
// type to delete it.
GPrecipitation::~GPrecipitation() = default;

void GPrecipitation::Start(std::uint32_t seed) {
    // Made here and not in the constructor, where the virtual FrameSet could not yet reach the
    // derived class.
    sprite = std::make_unique<GSprite>(0, 0, 0, controlSurface, FrameSet(), controlSprites);
    if (graphics != nullptr) {
        sprite->AttachTo(graphics->Back(), graphics->FullViewport());
    }
    sprite->SetFrame(0);
    random.Seed(seed);
    for (int layer = 0; layer < kLayers; ++layer) {
        for (int i = 0; i < InitialPerLayer(); ++i) {
            Spawn(layer, true);
        }
    }
}

// Does nothing at the cap, and draws no random numbers then. The initial fill scatters particles
// from top down to the layer's bottom; later ones start within ten pixels of top, less the lift,
// so rain with top 0 starts at y -40 to -31.
void GPrecipitation::Spawn(int layer, bool initial) {
    if (static_cast<int>(particles.size()) >= maxParticles) {
        return;
    }
    const int r1 = random.Next();
    const int r2 = random.Next();
    const int span = layerBottom[static_cast<std::size_t>(layer)] - top;
    const int offset = initial ? (span > 0 ? r2 % span : 0) : r2 % 10;
    GParticle p;
    p.layer = layer;
    p.x = static_cast<float>(r1 % SpawnWidth());
    p.y = static_cast<float>(top + offset - SpawnLift());
    particles.push_back(p);
}

void GPrecipitation::DrawLayer(int layer) {
    if (!sprite) {
        return;
    }
    for (const GParticle& p : particles) {
        if (p.layer != layer) {
            continue;
        }
        PlacePicture(p);
        sprite->SetFrame(layer);
        sprite->Draw(nullptr, nullptr, true);
    }
}

void GPrecipitation::ReplaceFallen() {
    // Replacements go to the end of the list, high above any layer bottom,
    // so the walk never meets them as fallen.
    for (auto it = particles.begin(); it != particles.end();) {
        if (it->y > static_cast<float>(layerBottom[static_cast<std::size_t>(it->layer)])) {
            const int layer = it->layer;
            it = particles.erase(it);
            // Spawn refuses while the list is still at or over maxParticles, so after Vary lowers
            // the cap the surplus drains away as particles fall.
            Spawn(layer, false);
        } else {
            ++it;
        }
    }
}

void GPrecipitation::MaybeSpawnNew() {
    const int count = static_cast<int>(particles.size());
    if (count > maxParticles) {
        return;
    }
    // The fewer the free places, the likelier a spawn: 100 free give about 5 in 100, five or fewer
    // make it certain. At exactly the cap the counter is still reset and a layer picked, but Spawn
    // adds nothing.
    const int room = std::max(maxParticles - count, 1);
    if (random.Next() % room < 5 || framesSinceSpawn > 10.0f / fallSpeed) {
        framesSinceSpawn = 0;
        const int pick = random.Next() % 100;
        // Half go to the far layer, 35 in 100 to the middle and 15 to the near one.
        Spawn(pick < 50 ? 0 : pick > 84 ? 2 : 1, false);
    }
}

void GPrecipitation::VaryIfDue(std::uint32_t now) {
    // Unsigned subtraction keeps the elapsed time right when the tick count wraps to 0.
    if (!varying || now - lastVariation <= static_cast<std::uint32_t>(variationInterval)) {
        return;
    }
    lastVariation = now;
    random.Next(); // drawn and not used
    Vary();
}

void GPrecipitation::MoveAll() {
    for (GParticle& p : particles) {
        const LayerMotion& m = kMotion[static_cast<std::size_t>(p.layer)];
        const bool lagging = random.Next() % 10 == 0;
        const double dx = wind * (lagging ? m.slowDrift : m.drift);
        // For snow at fall speed 1 the far layer drops 2.3 pixels a frame; for rain at 40 it drops
        // 53.
        const double dy = fallSpeed * m.fall + 1.0;
        p.x = static_cast<float>(p.x + dx);
        if (p.x > kPanoramaWidth) {
            p.x = 0; // drift to the left is not wrapped
        }
        p.y = static_cast<float>(p.y + dy);
    }
}

// ---- snow ----

GSnowfall::GSnowfall(GGraphics* graphicsDevice, GSurface* surface, GSpriteMap* sprites,
                     plat::Random& generator)
    : GPrecipitation(graphicsDevice, surface, sprites, generator, 1.0f, 1.0f, 200) {}

int GSnowfall::FrameSet() const {
    return weather_id::kSnowSet;
}

int GSnowfall::InitialPerLayer() const {
    // Density 1 gives 66 a layer, 198 in total, just under the starting cap of 200. A higher
    // density fills the far layers first and can leave the near one empty.
    return static_cast<int>(density * 66.67);
}

void GSnowfall::PlacePicture(const GParticle& p) {
    sprite->MoveTo(static_cast<int>(p.x), static_cast<int>(p.y));
}

void GSnowfall::Update(std::uint32_t now) {
    ReplaceFallen();
    MaybeSpawnNew();
    ++framesSinceSpawn;
    VaryIfDue(now);
    MoveAll();
}

void GSnowfall::Vary() {
    static constexpr std::array<int, 6> kStrength = {0, 66, 100, 200, 400, 600};
    maxParticles = kStrength[static_cast<std::size_t>(random.Next() % 6)];
    struct Drift {
        float wind, fall;
    };
    static constexpr std::array<Drift, 8> kDrift = {
        {{0, 0}, {0, 1}, {1, 1}, {2, 1}, {3, 1}, {5, 2}, {7, 2}, {10, 3}}};
    const int pick = random.Next() % 8;
    if (pick == 0) {
        wind = -wind; // the wind turns; the fall stays
    } else {
        wind = kDrift[static_cast<std::size_t>(pick)].wind;
        fallSpeed = kDrift[static_cast<std::size_t>(pick)].fall;
    }
}

// ---- rain ----

GRainfall::GRainfall(GGraphics* graphicsDevice, GSurface* surface, GSpriteMap* sprites,
                     plat::Random& generator)
    : GPrecipitation(graphicsDevice, surface, sprites, generator, 0.0f, 40.0f, 100) {}

int GRainfall::FrameSet() const {
    return weather_id::kRainSet;
}

int GRainfall::InitialPerLayer() const {
    return static_cast<int>(density * 33.33);
}

void GRainfall::PlacePicture(const GParticle& p) {
    // Drops stay where they are on the screen; the picture is placed in the
    // panorama under that screen point.
    plat::Rect at{static_cast<int>(p.x), static_cast<int>(p.y), static_cast<int>(p.x),
                  static_cast<int>(p.y)};
    if (graphics != nullptr && graphics->FullViewport() != nullptr) {
        graphics->FullViewport()->ScreenToSource(&at);
    }
    sprite->MoveTo(at.left, at.top);
}

void GRainfall::Update(std::uint32_t now) {
    ReplaceFallen();
    VaryIfDue(now);
    MoveAll();
    // Runs after MoveAll, so a drop added here is first drawn at its spawn height, and a cap
    // changed by Vary already counts.
    MaybeSpawnNew();
    ++framesSinceSpawn;
}

void GRainfall::Vary() {
    static constexpr std::array<int, 6> kStrength = {0, 66, 100, 200, 200, 200};
    maxParticles = kStrength[static_cast<std::size_t>(random.Next() % 6)];
}
