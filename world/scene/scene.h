#pragma once
// GScene: turns the flat map into the hunting view's panorama, 2560 pixels
// per turn around the hunter, east at x = 2560 (its left edge), north at
// 1920, west at 1280, south at 640. It projects a bearing and a distance from
// the hunter to a panorama point and a drawing scale, and builds the scenery
// sprites (trees, other scenery, bear bait, the tree stand the hunter stands
// in) around the hunter's position. The animals place their sprites with
// the same projection.

#include "world/geometry/vector.h"
#include "world/map/map.h"

#include <cstdint>

class GGraphicsInfo;
class GHuntingMap;
class GMapItem;
class GScaledSprite;
class GSpriteList;
class GSpriteMap;
class GSurface;

class GScene : public GMap {
public:
    static constexpr std::uint32_t kPanoramaWidth = 2560;
    static constexpr int kGroundY = 780;
    static constexpr double kMinDistance = 20;
    // A ground point at this distance or nearer is drawn at full scale.
    static constexpr double kFullScaleDistance = 30;
    static constexpr double kAboveHorizonDistance = 1000;

    // Frame sets of the scene sprite files beside the scenery table.
    static constexpr int kBaitFrameSet = 6;
    static constexpr int kTreeStandFrameSet = 3;

    struct ScreenPoint {
        int x = 0;
        int y = 0;
        double scale = 1;
    };
    struct MapPoint {
        GPoint point;
        double scale = 1;
        int depthKey = 0;
    };

    GScene(GSpriteList* spriteList, GHuntingMap* map);
    ~GScene() override;

    // The horizon and the scenery radius of area n (1-5); any other n
    // leaves them as they are.
    void SetArea(int n);
    // The panorama point and scale of a ground point at bearing (radians)
    // and distance from the hunter.
    ScreenPoint MapToScreen(double bearing, double distance) const;
    // The ground point under panorama point (x, y), its scale and depth key.
    MapPoint ScreenToMap(int x, int y) const;
    // Empties the sprite list and builds the scenery around the hunter into
    // it: sprites of frameSurface (made from sprites), drawn once into
    // background, where they stand, and redrawn through the display's full
    // viewport. Nothing is built without a sprite map or its surface.
    void BuildScenery(const GGraphicsInfo* info, GSpriteMap* sprites, GSurface* frameSurface,
                      GSurface* background);

    // The main frame set of a scenery type, or -1 for a type that takes the
    // previous item's set; the second set of a tree type, or -1.
    static int MainFrameSet(std::int32_t type);
    static int SecondFrameSet(std::int32_t type);

    // The tree-stand sprite of the last build while it is still in the list.
    GScaledSprite* StandSprite() const;

    GScaledSprite* standSprite = nullptr; // belongs to the sprite list
    GSpriteList* spriteList = nullptr;
    GHuntingMap* map = nullptr;
    GPoint viewpoint{1280, 400};
    std::uint32_t panoramaWidth = kPanoramaWidth;
    std::int32_t area = 0;
    std::int32_t horizonY = 400;
    std::int32_t groundY = kGroundY;
    double sceneryRadius = 300;
    double minDistance = kMinDistance;
    double itemDistance = 0;

private:
    GPoint HunterPosition() const;
};
