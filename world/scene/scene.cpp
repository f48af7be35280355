/*
 * Builds the panorama's scenery from the hunting map and converts between map positions and
 * panorama points. Building empties the sprite list, makes sprites for the items within the area's
 * radius, gives each a depth key from its distance, then draws the list from its end into the
 * panorama. The list takes over the sprites, so the scene keeps just a borrowed pointer to the
 * tree stand and checks it against the list before giving it out. Horizon and radius come from the
 * chosen area and must be set before building.
 */
#include "world/scene/scene.h"

#include "engine/graphics/graphics.h"
#include "engine/graphics/graphics_info.h"
#include "engine/graphics/scaled_sprite.h"
#include "engine/graphics/sprite_list.h"
#include "engine/graphics/surface.h"
#include "engine/graphics/viewport.h"
#include "world/geometry/angles.h"
#include "world/hunter/hunter.h"
#include "world/map/hunting_map.h"
#include "world/map/map_item.h"

#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr double kTurnFraction = 0.15915494309644432; // 1 / (2 pi)
// The angle code's two pi (6.283185307) is a little short of the true value;
// with this tolerance it still comes to a whole turn, the panorama's x = 0,
// where bearing 0 comes to x = 2560, the same column of the wrapping picture.
constexpr double kWholeTurnTolerance = 1e-6;
constexpr double kBaitNearTree = 5;
constexpr double kBaitScale = 0.75;
constexpr double kBaitRise = 0.33;
// Smaller keys lie nearer the viewer. For a tree at 100 units the bait gets 49000, the trunk 50000
// and the second picture 500000, so the bait is in front of its tree and the second picture falls
// behind trunks up to ten times as far away.
constexpr int kMainDepthPerUnit = 500;
constexpr int kBaitDepthPerUnit = 490;
constexpr int kSecondDepthPerUnit = 5000;
constexpr double kSecondBelowTrunk = 10;
constexpr int kInFrontOfEverything = -1;
// The hunting view's view of the panorama when a hunt starts, used for the
// tree stand when no viewport is given.
constexpr plat::Rect kStartView{1600, 188, 2240, 595};

struct AreaLook {
    int horizonY;
    double sceneryRadius;
};
constexpr AreaLook kAreas[] = {{480, 300}, {460, 200}, {530, 200}, {440, 150}, {500, 300}};

// Brings an angle into 0 to two pi.
double Wrapped(double angle) {
    // An infinite angle would keep the loops below from ending.
    if (!std::isfinite(angle))
        return 0;
    // Large angles are reduced in one step so the loops run only a few times. The result may be
    // exactly two pi, which MapToScreen's tolerance allows for.
    if (std::fabs(angle) > 2 * world::kTwoPi)
        angle = std::fmod(angle, world::kTwoPi);
    while (angle > world::kTwoPi)
        angle -= world::kTwoPi;
    while (angle < 0)
        angle += world::kTwoPi;
    return angle;
}

int FrameWidth(const GScaledSprite& s) {
    return s.CurrentFrame() ? s.CurrentFrame()->rect.Width() : 0;
}

int FrameHeight(const GScaledSprite& s) {
    return s.CurrentFrame() ? s.CurrentFrame()->rect.Height() : 0;
}

// A scenery sprite showing the first frame of a set; none when the set has no frame.
std::unique_ptr<GScaledSprite> MakeSprite(int frameSet, int depth, GSpriteMap* sprites,
                                          GSurface* frames) {
    auto s = std::make_unique<GScaledSprite>(0, 0, depth, frames, frameSet, sprites);
    // A null result tells the caller to skip the sprite.
    if (!s->SetFrame(0))
        return nullptr;
    return s;
}

// Binds a sprite to the panorama and the display, as scenery, at a scale,
// with its rectangle's top left at (left, top).
void Place(GScaledSprite& s, int left, int top, double scale, GSurface* background,
           GViewport* viewport) {
    s.AttachTo(background, viewport);
    s.SetViaViewport(true);
    s.SetWrap(true, false);
    s.SetSpriteKind(0);
    s.SetScale(scale);
    int hotX = 0, hotY = 0;
    s.GetHotspot(&hotX, &hotY);
    // MoveTo positions the hotspot, so its scaled offset is added to the wanted corner: left 100
    // with a hotspot at 20 and scale 0.5 gives 110.
    s.MoveTo(left + static_cast<int>(hotX * scale + 0.5),
             top + static_cast<int>(hotY * scale + 0.5));
}

} // namespace

GScene::GScene(GSpriteList* list, GHuntingMap* huntingMap) : spriteList(list), map(huntingMap) {}

GScene::~GScene() = default;

void GScene::SetArea(int n) {
    // An unknown number leaves the previous area in force.
    if (n < 1 || n > static_cast<int>(std::size(kAreas)))
        return;
    area = n;
    horizonY = kAreas[n - 1].horizonY;
    sceneryRadius = kAreas[n - 1].sceneryRadius;
}

GScene::ScreenPoint GScene::MapToScreen(double bearing, double distance) const {
    bearing = Wrapped(bearing);
    ScreenPoint p;
    const double w = panoramaWidth;
    // Bearings run against x: a quarter turn on a panorama 2560 wide gives 2560 - 640 = 1920.
    p.x = static_cast<int>(w - std::trunc(w * kTurnFraction * bearing + kWholeTurnTolerance));
    if (p.x < 0)
        p.x += static_cast<int>(panoramaWidth);
    // A distance of zero gives infinity, which the next test brings down to 1.
    p.scale = kFullScaleDistance / distance;
    if (p.scale > 1 || std::isnan(p.scale))
        p.scale = 1;
    // Full scale stands on groundY, and smaller scales move up towards the horizon.
    p.y = horizonY + static_cast<int>(std::trunc((groundY - horizonY) * p.scale));
    return p;
}

GScene::MapPoint GScene::ScreenToMap(int x, int y) const {
    double d = kAboveHorizonDistance;
    // Rows at or above the horizon have no ground distance and would divide by zero or wrap, so
    // they keep the fixed one.
    if (y > horizonY) {
        const auto rise = static_cast<std::uint32_t>(groundY - horizonY);
        // The division is between integers and drops the fraction: with a rise of 200, a row 50
        // below the horizon gives 6000 / 50 = 120 units.
        d = static_cast<double>(rise * 30u / static_cast<std::uint32_t>(y - horizonY));
    }
    const double angle = Wrapped(-world::kTwoPi * x / static_cast<double>(panoramaWidth));
    MapPoint m;
    const GPoint from = HunterPosition();
    m.point = {from.x + d * std::cos(angle), from.y + d * std::sin(angle)};
    m.scale = kFullScaleDistance / d;
    if (m.scale > 1 || std::isnan(m.scale))
        m.scale = 1;
    m.depthKey = static_cast<int>(d * kMainDepthPerUnit);
    return m;
}

int GScene::MainFrameSet(std::int32_t type) {
    // Indexed by type, 0 to 12; types 9 and 10 share a set, as do 11 and 12.
    static constexpr int sets[] = {14, 15, 16, 17, 18, 0, 1, 2, 4, 5, 5, 12, 12};
    if (type < 0 || type >= static_cast<std::int32_t>(std::size(sets)))
        return -1;
    return sets[type];
}

int GScene::SecondFrameSet(std::int32_t type) {
    return world::IsTree(type) ? 7 + type : -1;
}

GScaledSprite* GScene::StandSprite() const {
    // The list may have deleted the stand since it was built, so the pointer is looked up there
    // before use.
    if (standSprite == nullptr || spriteList == nullptr || !spriteList->Contains(standSprite))
        return nullptr;
    return standSprite;
}

GPoint GScene::HunterPosition() const {
    if (map != nullptr && map->Hunter() != nullptr)
        return map->Hunter()->position;
    return viewpoint;
}

void GScene::BuildScenery(const GGraphicsInfo* info, GSpriteMap* sprites, GSurface* frames,
                          GSurface* background) {
    if (spriteList == nullptr)
        return;
    spriteList->DeleteAll();
    // DeleteAll has just destroyed the sprite this pointed to.
    standSprite = nullptr;
    // Kept so that HunterPosition still has an answer when the map or hunter is absent later.
    viewpoint = HunterPosition();
    if (sprites == nullptr || frames == nullptr || map == nullptr)
        return;
    GViewport* viewport = info ? info->fullViewport : nullptr;
    const GHunter* hunter = map->Hunter();

    const GMapItem* bait = map->FindBait();
    const bool baitHere = bait != nullptr && hunter != nullptr && hunter->AtBait();
    const int width = static_cast<int>(panoramaWidth);
    int previousSet = 0;
    for (const auto& item : map->Scenery()) {
        const double d = Distance(item->centre, viewpoint);
        // Written as a negation so that a NaN distance is skipped as well.
        if (!(d < sceneryRadius))
            continue;
        // The clamp affects scale and position; the depth keys use the true distance, so order
        // among very near items is kept.
        itemDistance = d < minDistance ? minDistance : d;
        const int set = MainFrameSet(item->type);
        // An item whose type has no set borrows the one last used within the radius, or set 0 if
        // it is the first.
        const int mainSet = set < 0 ? previousSet : set;
        previousSet = mainSet;
        const double bearing =
            std::atan2(item->centre.y - viewpoint.y, item->centre.x - viewpoint.x);
        const ScreenPoint p = MapToScreen(bearing, itemDistance);

        auto trunk = MakeSprite(mainSet, static_cast<int>(d * kMainDepthPerUnit), sprites, frames);
        if (!trunk)
            continue;
        const int w = FrameWidth(*trunk);
        const int h = FrameHeight(*trunk);
        // Centres the scaled frame on p.x. A left edge below zero moves to the far end of the
        // wrapping panorama.
        int left = p.x + static_cast<int>((w * p.scale + 1) * -0.5);
        if (left < 0)
            left += width;
        const int top = p.y - static_cast<int>(h * p.scale + 0.5);
        Place(*trunk, left, top, p.scale, background, viewport);

        const bool tree = world::IsTree(item->type);
        if (baitHere && tree && Distance(bait->centre, item->centre) < kBaitNearTree) {
            if (auto s = MakeSprite(kBaitFrameSet, static_cast<int>(d * kBaitDepthPerUnit), sprites,
                                    frames)) {
                const int w2 = FrameWidth(*s);
                const int h2 = FrameHeight(*s);
                int baitLeft = p.x + static_cast<int>((w2 * p.scale + 1) * -0.5);
                if (baitLeft < 0)
                    baitLeft += width;
                // At scale 1 a frame 100 high starts 33 above the tree's foot and is drawn 75
                // high.
                const int baitTop = p.y - static_cast<int>(h2 * p.scale * kBaitRise + 0.5);
                Place(*s, baitLeft, baitTop, p.scale * kBaitScale, background, viewport);
                spriteList->Add(s.release());
            }
        }
        if (tree) {
            if (auto s = MakeSprite(SecondFrameSet(item->type),
                                    static_cast<int>(d * kSecondDepthPerUnit), sprites, frames)) {
                const int hSecond = FrameHeight(*s);
                // Lines up the two pictures' lower edges, then lowers the second by ten scaled
                // units.
                const int secondTop = top + static_cast<int>(h * p.scale - hSecond * p.scale) +
                                      static_cast<int>(p.scale * kSecondBelowTrunk);
                Place(*s, left, secondTop, p.scale, background, viewport);
                spriteList->Add(s.release());
            }
        }
        spriteList->Add(trunk.release());
    }

    // The scenery lives in the panorama: draw it there once, far to near, and
    // have the display redraw where it stands.
    GGraphics* graphics = viewport ? viewport->Graphics() : nullptr;
    GSurface* scratch = graphics ? graphics->Scratch() : nullptr;
    const auto& list = spriteList->Sprites();
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        (*it)->Draw(nullptr, scratch, false);
        if (graphics != nullptr) {
            const plat::Rect r = (*it)->ScreenRect();
            graphics->AddDirty(&r);
        }
    }

    if (hunter != nullptr && hunter->InTreeStand()) {
        auto s = MakeSprite(kTreeStandFrameSet, kInFrontOfEverything, sprites, frames);
        if (!s)
            return;
        // The stand's foreground sits centred on the bottom edge of the view.
        plat::Rect view = kStartView;
        if (viewport != nullptr)
            viewport->GetViewRect(&view);
        // With the start view, a frame 400 wide gets left 1600 + (640 - 400) / 2 = 1720 and its
        // lower edge at 595.
        const int left = view.left + (view.Width() - FrameWidth(*s)) / 2;
        const int top = view.bottom - FrameHeight(*s);
        Place(*s, left < 0 ? left + width : left, top, 1.0, background, viewport);
        standSprite = s.release();
        spriteList->Add(standSprite);
        // Drawn on its own because the pass over the list is already done; coming last also puts
        // it over the scenery.
        standSprite->Draw(nullptr, scratch, false);
        if (graphics != nullptr) {
            const plat::Rect r = standSprite->ScreenRect();
            graphics->AddDirty(&r);
        }
    }
}
