// Feeds arbitrary bytes to the hunting map as its map file, then runs what a
// hunt does with the items: a walk of the hunter over a few frames, terrain
// and nearest-object searches, the overhead map's closest feature, and the
// scene built around the hunter in each area. No position that is not a
// finite number may come out of the file.

#include "engine/graphics/graphics.h"
#include "engine/graphics/graphics_info.h"
#include "engine/graphics/sprite_list.h"
#include "engine/graphics/sprite_map.h"
#include "engine/graphics/surface.h"
#include "engine/graphics/viewport.h"
#include "plat/backend.h"
#include "plat/headless_backend.h"
#include "plat/profile.h"
#include "plat/random.h"
#include "world/hunter/hunter.h"
#include "world/map/hunting_map.h"
#include "world/scene/scene.h"
#include "world/world_host.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace {

struct Host : GWorldHost {
    bool FrameDue() const override { return true; }
    std::int32_t Area() const override { return 1; }
    void Speak(int, int) override {}
    void RestartSound(int) override {}
    void ClearPendingKill() override {}
};

void Put32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// A scene file with a 4 x 8 frame in every frame set the scene uses (0-18).
std::vector<std::uint8_t> SceneFile() {
    constexpr int kSets = 19, kW = 4, kH = 8;
    std::vector<std::uint8_t> out(48 + kSets * 272 + 1024, 0);
    Put32(out, 12, kSets);
    Put32(out, 24, 1024);
    Put32(out, 32, kSets * kW);
    Put32(out, 36, kH);
    Put32(out, 44, 1);
    for (int i = 0; i < kSets; ++i) {
        const std::size_t at = 48 + 272 * static_cast<std::size_t>(i);
        Put32(out, at + 228, 100 + i);
        Put32(out, at + 232, i);
        Put32(out, at + 244, i * kW * kH);
        Put32(out, at + 248, i * kW);
        Put32(out, at + 256, kW);
        Put32(out, at + 260, kH);
    }
    for (int i = 0; i < kSets * kW * kH; ++i)
        out.push_back(static_cast<std::uint8_t>(40 + i % 200));
    return out;
}

struct Fixture {
    Fixture() {
        auto b = std::make_unique<plat::HeadlessBackend>();
        backend = b.get();
        plat::SetBackend(std::move(b));
        ready = graphics.Initialize(nullptr, 640, 480, 8) && sprites.LoadFromBytes(SceneFile()) &&
                frames.CreateFromSpriteMap(&graphics, &sprites) &&
                panorama.Create(&graphics, 2560, 800);
        const plat::Rect view{0, 0, 640, 407};
        viewport.Attach(&panorama, graphics.Back(), &view, 1600, 188);
        viewport.SetWrap(true, false);
        info.backgroundSprites = &list;
        info.fullViewport = &viewport;
        ready = ready && graphics.SetInfo(&info);
    }
    plat::HeadlessBackend* backend = nullptr;
    bool ready = false;
    GGraphics graphics;
    GSpriteMap sprites;
    GSurface frames;
    GSurface panorama;
    GViewport viewport{&graphics};
    GSpriteList list;
    GGraphicsInfo info;
    plat::ProfileStore profile{"/nonexistent/kvrn-fuzz/profile.ini"};
};

void RequireFinite(const GPoint& p) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y))
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Fixture f;
    if (!f.ready)
        return 0;
    plat::Random random(1);
    Host host;
    GHunter hunter(&host, nullptr);
    GHuntingMap map(&host, &hunter, random);
    map.SetProfile(&f.profile);
    map.LoadFromBytes(std::span<const std::uint8_t>(data, size));

    for (const auto* list : {&map.Scenery(), &map.Features()})
        for (const auto& item : *list)
            RequireFinite(item->centre);
    for (const auto& a : map.Areas()) {
        RequireFinite({a->area.x1, a->area.y1});
        RequireFinite({a->area.x2, a->area.y2});
    }

    // Walk towards the first feature (or a corner) for a few frames.
    const GMapItem* target = map.FirstFeature();
    hunter.WalkTo(target ? target->centre : GPoint{1000, 1000});
    for (int i = 0; i < 4; ++i) {
        f.backend->AdvanceClock(27);
        map.Update(1);
        RequireFinite(hunter.position);
    }
    map.TerrainAt(hunter.position);
    map.NearestCover(hunter.position);
    map.ClosestFeatureType();
    hunter.InTreeStand();
    hunter.AtBait();

    GScene scene(&f.list, &map);
    for (int area = 1; area <= 4; ++area) {
        scene.SetArea(area);
        scene.BuildScenery(&f.info, &f.sprites, &f.frames, &f.panorama);
    }
    f.list.DeleteAll();
    return 0;
}
