#pragma once
// GHuntingMap: the hunting area during a hunt. It reads the map file (trees
// and other scenery, species spots and other features, terrain areas), owns
// the animals and the map items, keeps the game clock, the game-time factor
// and the wind, and once per frame advances the hunter and every animal.
//
// Game time runs 10 times faster than real time, at real time while an animal
// is within 300 units of the hunter, and 125 times faster while the hunter
// walks on the overhead map. One frame never counts for more than
// kMaxFrameElapsed real milliseconds, so a stalled machine (suspend, a
// debugger) does not move everything by the length of the stall.
//
// Random numbers come from the generator handed in (the game run's one);
// each is drawn only where the rules below draw it, in their order.

#include "world/geometry/vector.h"
#include "world/map/habitat_shares.h"
#include "world/map/map.h"
#include "world/map/map_animal.h"
#include "world/map/map_item.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace plat {
class ProfileStore;
class Random;
} // namespace plat

class GHunter;
class GScaledSprite;
class GSprite;
class GSpriteMap;
class GWildlife;
class GWorldHost;

class GHuntingMap : public GMap {
public:
    static constexpr float kExtent = 10000;
    static constexpr std::uint32_t kLoadClock = 30000;
    static constexpr std::uint32_t kMaxFrameElapsed = 250;
    static constexpr double kInitialTimeFactor = 100;
    static constexpr double kNormalTimeFactor = 10;
    static constexpr double kAnimalNearTimeFactor = 1;
    static constexpr double kWalkingTimeFactor = 125;
    static constexpr double kNoneFound = 100000;
    static constexpr const char* kDefaultFile = "Colorado.map";

    GHuntingMap(GWorldHost* game, GHunter* hunter, plat::Random& random);
    ~GHuntingMap() override;

    // Starts a hunt: empties the lists, reads the map file, sets the clock,
    // resets the hunter, populates the animals and sets a new wind. 0 when
    // the map file cannot be read (the lists stay empty).
    int Load();
    // Load with the map file's bytes given (tools and tests).
    int LoadFromBytes(std::span<const std::uint8_t> bytes);
    // One frame of the world; mapShown is 1 while the overhead map is shown.
    void Update(int mapShown);
    void PauseClock();
    // Sets the clock back by the real length of the pause. Nothing happens
    // when the clock was not paused.
    void ResumeClock();

    // The terrain under a point: the largest type of the areas containing it
    // (bounds inside), 46 when none does.
    std::int32_t TerrainAt(const GPoint& point) const;
    // A new item at point, into scenery (below 13, above 49), features
    // (13-45) or areas (46-49); null for a point that is not finite.
    GMapItem* AddMapItem(const GPoint& point, std::int32_t type);

    // The lists, in list order, each with its own cursor.
    GMapAnimal* FirstAnimal();
    GMapAnimal* NextAnimal();
    GMapItem* FirstScenery();
    GMapItem* NextScenery();
    GMapItem* FirstFeature();
    GMapItem* NextFeature();
    GMapItem* FirstArea();
    GMapItem* NextArea();
    const std::vector<std::unique_ptr<GMapAnimal>>& Animals() const { return animals; }
    const std::vector<std::unique_ptr<GMapItem>>& Scenery() const { return scenery; }
    const std::vector<std::unique_ptr<GMapItem>>& Features() const { return features; }
    const std::vector<std::unique_ptr<GMapItem>>& Areas() const { return areas; }

    // Nearest-object searches: the first of the nearest, none beyond 100000.
    GMapAnimal* NearestAnimal() const;
    GMapAnimal* NearestAnimalTo(const GPoint& point) const;
    // Of the animals whose centred cosine exceeds 0.866, the largest.
    GMapAnimal* MostCentredAnimal() const;
    // Offers a shot on sprite at (x, y) to each animal; 1 when one took it.
    int HitAnimal(GSprite* sprite, int x, int y);
    void AnimalsLeaveView();
    // The animal nearest point dies when it is within 50 units, and a remark
    // on the hit is played.
    void KillAnimalNear(const GPoint& point);
    // The nearest tree to point.
    GMapItem* NearestCover(const GPoint& point) const;
    // The first bear bait.
    GMapItem* FindBait() const;
    // The feature near the hunter the overhead map reports, 29 when none.
    std::int32_t ClosestFeatureType() const;
    void ShowAnimalsBriefly();
    // The wind relative to the hunter's view, 0-7; 8 when calm.
    int WindRelative() const;
    GHabitatShares HabitatShares() const;

    // Where the map file is read from (a game file name, found in directory,
    // the current one by default) and the profile store its "Tree Density"
    // comes from (the application's by default).
    void SetMapFile(std::string name, std::filesystem::path directory = {}) {
        mapFile = std::move(name);
        mapDirectory = std::move(directory);
    }
    void SetProfile(const plat::ProfileStore* store) { profile = store; }
    void SetWildlife(GWildlife* w) { wildlife = w; }
    void SetHost(GWorldHost* host) { game = host; }
    void SetHunter(GHunter* h) { hunter = h; }

    GHunter* Hunter() const { return hunter; }
    GWorldHost* Host() const { return game; }
    GWildlife* Wildlife() const { return wildlife; }
    plat::Random& Random() const { return random; }
    std::uint32_t Clock() const { return clock; }

    // The overhead map's picture data.
    GSpriteMap* overheadSprites = nullptr;
    std::unique_ptr<GScaledSprite> overheadBackground;
    GWorldHost* game = nullptr;
    GHunter* hunter = nullptr;
    GVector wind;
    int windDirection = 0;
    std::uint32_t windCheckTime = 0;
    bool paused = false;
    double timeFactor = kInitialTimeFactor;
    std::uint32_t clock = 0;
    std::uint32_t showAnimalsUntil = 0;
    bool showAnimals = false;
    std::uint32_t frameTime = 0;
    std::uint32_t previousFrameTime = 0;
    std::uint32_t elapsed = 0;
    std::int32_t loaded = 0;
    bool animalNear = false;
    bool showAllAnimals = false;
    bool showTracks = false;
    bool alteredMap = false;

private:
    void DeleteAllItems();
    // The first part of a load, up to reading the file; the tree density.
    int BeginLoad();
    // The rest: the file's records into the lists, the clock, the hunter, the
    // animals and the wind.
    int FinishLoad(std::span<const std::uint8_t> bytes, int treeDensity);
    void TakeRecord(std::unique_ptr<GMapItem> item, int treeDensity);
    void Populate();
    void TurnWind();

    plat::Random& random;
    GWildlife* wildlife = nullptr;
    const plat::ProfileStore* profile = nullptr;
    std::string mapFile = kDefaultFile;
    std::filesystem::path mapDirectory;
    std::uint32_t pauseTick = 0;

    std::vector<std::unique_ptr<GMapAnimal>> animals;
    std::vector<std::unique_ptr<GMapItem>> scenery;
    std::vector<std::unique_ptr<GMapItem>> features;
    std::vector<std::unique_ptr<GMapItem>> areas;
    std::size_t animalCursor = 0;
    std::size_t sceneryCursor = 0;
    std::size_t featureCursor = 0;
    std::size_t areaCursor = 0;
};
