/*
 * Loads a map's records into four owning lists, fills the map with animals and then advances the
 * hunt frame by frame. Both ways of loading share two halves: the first clears the old state, the
 * second sorts the records, restarts the clock and the hunter, and then places animals, whose
 * placing depends on where the hunter stands. A frame turns real time into game time with the
 * factor left by the frame before, picks the next factor, and moves the hunter ahead of the
 * animals. The searches walk the same lists and return pointers the map still owns.
 */
#include "world/map/hunting_map.h"

#include "engine/graphics/scaled_sprite.h"
#include "ids/map_items.h"
#include "ids/weapon_sounds.h"
#include "plat/clock.h"
#include "plat/file_contents.h"
#include "plat/files.h"
#include "plat/profile.h"
#include "plat/random.h"
#include "world/geometry/angles.h"
#include "world/hunter/hunter.h"
#include "world/map/map_file.h"
#include "world/map/wildlife.h"
#include "world/world_host.h"

#include <cmath>

namespace {

constexpr const char* kSettingsSection = "Settings";
constexpr const char* kTreeDensityEntry = "Tree Density";
constexpr int kDefaultTreeDensity = 100;

constexpr std::uint32_t kWindCheckInterval = 1000;
constexpr int kWindTurnOneIn = 1000;
constexpr std::uint32_t kShowAnimalsFor = 5000;
constexpr double kPlacementDistance = 2000;
// An animal that cannot be placed far enough from the hunter in this many
// tries is left out rather than tried for ever.
constexpr int kPlacementTries = 1000;
constexpr double kMostCentredCosine = 0.866;
constexpr double kKillDistance = 50;

// ClosestFeatureType's limits.
constexpr double kFeatureStart = 10000;
constexpr double kTargetRangeNear = 500;
constexpr double kStandOrBaitNear = 200;
constexpr double kOtherFeatureNear = 100;

// Returns a borrowed pointer and moves the cursor on. At the end the cursor stays put, so further
// calls keep returning null until the list grows or the cursor is reset.
template <typename T> T* NextOf(const std::vector<std::unique_ptr<T>>& list, std::size_t& cursor) {
    if (cursor >= list.size())
        return nullptr;
    return list[cursor++].get();
}

template <typename T> T* FirstOf(const std::vector<std::unique_ptr<T>>& list, std::size_t& cursor) {
    cursor = 0;
    return NextOf(list, cursor);
}

} // namespace

GHuntingMap::GHuntingMap(GWorldHost* host, GHunter* h, plat::Random& r)
    : game(host), hunter(h), random(r) {
    width = kExtent;
    height = kExtent;
}

GHuntingMap::~GHuntingMap() = default;

void GHuntingMap::DeleteAllItems() {
    animals.clear();
    scenery.clear();
    features.clear();
    areas.clear();
    animalCursor = sceneryCursor = featureCursor = areaCursor = 0;
}

int GHuntingMap::Load() {
    const int treeDensity = BeginLoad();
    const auto path = plat::FindGameFile(mapFile, mapDirectory);
    if (!path)
        return 0;
    std::string error;
    const auto bytes = plat::ReadFileStart(*path, world::kMaxFileBytes, error);
    if (!bytes)
        return 0;
    return FinishLoad(std::span<const std::uint8_t>(
                          reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()),
                      treeDensity);
}

int GHuntingMap::LoadFromBytes(std::span<const std::uint8_t> bytes) {
    const int treeDensity = BeginLoad();
    return FinishLoad(bytes, treeDensity);
}

int GHuntingMap::BeginLoad() {
    showAllAnimals = false;
    showTracks = false;
    paused = false;
    showAnimals = false;
    animalNear = false;
    // The pending kill names an animal of the list about to be emptied.
    if (game != nullptr)
        game->ClearPendingKill();
    const plat::ProfileStore& store = profile ? *profile : plat::ApplicationProfile();
    const int treeDensity =
        store.GetProfileInt(kSettingsSection, kTreeDensityEntry, kDefaultTreeDensity);
    loaded = 1;
    DeleteAllItems();
    if (hunter != nullptr)
        hunter->map = this;
    return treeDensity;
}

int GHuntingMap::FinishLoad(std::span<const std::uint8_t> bytes, int treeDensity) {
    const auto contents = world::ParseMapFile(bytes);
    // The marker is optional, and an empty one compares unequal, so a file too short to hold a
    // marker also counts as altered.
    alteredMap = contents.marker != map_file::kMarker;
    for (const world::MapRecord& r : contents.records) {
        auto item = std::make_unique<GMapItem>();
        item->type = r.type;
        // Only one of the two positions is filled: TerrainAt tests the rectangle, while the
        // distance searches read the centre.
        if (world::IsTerrainType(r.type))
            item->area = GRect(r.a, r.b, r.c, r.d);
        else
            item->centre = GPoint(r.a, r.b);
        TakeRecord(std::move(item), treeDensity);
    }

    clock = kLoadClock;
    frameTime = plat::TimeGetTime();
    previousFrameTime = frameTime - 1;
    // The reset comes before Populate, which keeps animals away from the hunter's position.
    if (hunter != nullptr)
        hunter->Reset();
    if (wildlife != nullptr)
        wildlife->RestartTimes();
    Populate();
    wind = {0, 1};
    // The extra value in the modulus is the calm one: draws of 0 to 7 are directions and 8 is no
    // wind. The wind vector set above is a placeholder until Update derives it from this octant.
    windDirection = random.Next() % (world::kOctants + 1);
    return 1;
}

void GHuntingMap::TakeRecord(std::unique_ptr<GMapItem> item, int treeDensity) {
    using namespace map_item;
    // The type is copied first because the branches move the item away. An item that no branch
    // keeps is destroyed on return.
    const std::int32_t type = item->type;
    // A spot survives one load in four, as one of its species' stored types.
    auto spot = [&](std::int32_t first, int kinds) {
        if (random.Next() % 4 != 0)
            return;
        // The stored type is replaced, not kept: any elk spot becomes one of four types starting
        // at FirstElkSpot. With a single kind no second number is drawn, which matters to the
        // order of the random sequence.
        item->type = kinds > 1 ? first + random.Next() % kinds : first;
        features.push_back(std::move(item));
    };
    // Types outside the ranges tested here are scenery, thinned by the density. At 50 the draws 0
    // to 50 pass, 51 in 100; from 99 upwards every item stays.
    if (type >= FirstTerrain && type <= LastTerrain)
        areas.push_back(std::move(item));
    else if (type >= FirstBearSpot && type <= LastBearSpot)
        spot(FirstBearSpot, 2);
    else if (type >= FirstRamSpot && type <= LastRamSpot)
        spot(FirstRamSpot, 1);
    else if (type >= FirstElkSpot && type <= LastElkSpot)
        spot(FirstElkSpot, 4);
    else if (type >= FirstMooseSpot && type <= LastMooseSpot)
        spot(FirstMooseSpot, 3);
    else if (type >= NothingNear && type <= LastOtherFeature)
        features.push_back(std::move(item));
    else if (random.Next() % 100 <= treeDensity)
        scenery.push_back(std::move(item));
}

GHabitatShares GHuntingMap::HabitatShares() const {
    // The pointers are borrowed for the length of the call; the areas keep their owners.
    std::vector<const GMapItem*> list;
    list.reserve(areas.size());
    for (const auto& a : areas)
        list.push_back(a.get());
    return ComputeHabitatShares(list);
}

void GHuntingMap::Populate() {
    if (wildlife == nullptr)
        return;
    const GHabitatShares shares = HabitatShares();
    const GPoint centre = hunter ? hunter->position : GHunter::kStart;
    wildlife->ResetPopulation();
    // The loop ends when the wildlife returns none. An animal that is not placed is destroyed at
    // the end of its pass, so the list can end up shorter than the population offered.
    while (auto animal = wildlife->CreateNextAnimal(*this, shares)) {
        bool placed = false;
        for (int i = 0; i < kPlacementTries && !placed; ++i) {
            if (!animal->PlaceRandomly())
                break;
            // A spot nearer than 2000 units is given up and another is drawn. PlaceRandomly
            // returning false ends the tries at once.
            placed = Distance(animal->position, centre) >= kPlacementDistance;
        }
        if (placed)
            animals.push_back(std::move(animal));
    }
}

void GHuntingMap::Update(int mapShown) {
    if (paused)
        return;
    previousFrameTime = frameTime;
    frameTime = plat::TimeGetTime();
    // Unsigned subtraction gives the right length even when the millisecond timer wraps between
    // two frames.
    elapsed = frameTime - previousFrameTime;
    if (elapsed > kMaxFrameElapsed)
        elapsed = kMaxFrameElapsed;
    // The factor is the one chosen at the end of the last frame's checks. A 16 ms frame at factor
    // 10 adds 160; the most one frame can add is 250 * 125 = 31250.
    clock += elapsed * static_cast<std::uint32_t>(static_cast<std::int64_t>(timeFactor));

    // A load does not reset windCheckTime. If it is left ahead of the restarted clock, the
    // unsigned difference wraps to a large value and the check simply runs at once. A long frame
    // still makes one check, however many intervals it spans.
    if (clock - windCheckTime >= kWindCheckInterval) {
        TurnWind();
        windCheckTime = clock;
    }
    wind = OctantVector(windDirection);

    // Starts from the normal factor each frame, so the slow or fast one lasts only while its
    // condition holds.
    timeFactor = kNormalTimeFactor;
    animalNear = false;
    for (const auto& animal : animals) {
        if (animal->IsNear()) {
            timeFactor = kAnimalNearTimeFactor;
            animalNear = true;
        }
    }
    // Tested after the animals, so walking on the shown map overrides the slow factor of a near
    // animal; animalNear stays set all the same.
    if (mapShown && hunter != nullptr && !hunter->AtDestination())
        timeFactor = kWalkingTimeFactor;
    if (showAnimals && frameTime > showAnimalsUntil)
        showAnimals = false;

    // The hunter moves first and the moods step next, so the animals act on this frame's position
    // and moods.
    if (hunter != nullptr)
        hunter->Update(mapShown);
    if (wildlife != nullptr)
        wildlife->MoodStep(*this);
    // Index and size are read anew on each pass, so no iterator into the list is held across an
    // animal's Update.
    for (std::size_t i = 0; i < animals.size(); ++i)
        animals[i]->Update();
}

void GHuntingMap::TurnWind() {
    // One check in 1000 turns the wind. With checks at least 1000 game milliseconds apart, that
    // averages at least a million of them, or some 100 real seconds at factor 10.
    if (random.Next() % kWindTurnOneIn >= 1)
        return;
    const bool clockwise = random.Next() % 2 == 0;
    // Out of a calm the wind starts at 7 or 0. The other branches stay within 0 to 7, so a calm
    // does not come back before the next load. Adding kOctants - 1 steps down without going
    // negative: 0 becomes 7.
    if (windDirection == world::kNoOctant)
        windDirection = clockwise ? world::kOctants - 1 : 0;
    else if (clockwise)
        windDirection = (windDirection + world::kOctants - 1) % world::kOctants;
    else
        windDirection = (windDirection + 1) % world::kOctants;
}

void GHuntingMap::PauseClock() {
    paused = true;
    pauseTick = plat::GetTickCount();
}

void GHuntingMap::ResumeClock() {
    // Only a paused clock goes back: resuming one that runs would set it back
    // by the time since some old pause, and the unsigned clock could wrap.
    const bool wasPaused = paused;
    paused = false;
    // Both times are set to now so that the next Update does not count the pause as a frame.
    frameTime = previousFrameTime = plat::TimeGetTime();
    // The difference is a negative number in unsigned form, so adding it subtracts: paused at 5000
    // and resumed at 8000, the clock drops by 3000.
    if (wasPaused)
        clock += pauseTick - frameTime;
}

std::int32_t GHuntingMap::TerrainAt(const GPoint& point) const {
    // Starting from the lowest terrain with a strict comparison makes the result independent of
    // list order: where 47 and 49 overlap, 49 wins either way.
    std::int32_t terrain = map_item::LowGround;
    for (const auto& a : areas)
        if (a->type > terrain && a->area.Contains(point))
            terrain = a->type;
    return terrain;
}

GMapItem* GHuntingMap::AddMapItem(const GPoint& point, std::int32_t type) {
    // A NaN distance would fail the searches' comparisons. Loaded records are checked by
    // ParseMapFile; points given here are checked at this line.
    if (!std::isfinite(point.x) || !std::isfinite(point.y))
        return nullptr;
    auto item = std::make_unique<GMapItem>();
    item->centre = point;
    item->type = type;
    // Taken before the move, which empties item. For a terrain type only the centre has been set,
    // so the caller must fill in the rectangle through this pointer before TerrainAt can find it.
    GMapItem* raw = item.get();
    if (type < map_item::FirstBearSpot || type > map_item::LastTerrain)
        scenery.push_back(std::move(item));
    else if (type <= map_item::LastOtherFeature)
        features.push_back(std::move(item));
    else
        areas.push_back(std::move(item));
    return raw;
}

GMapAnimal* GHuntingMap::FirstAnimal() {
    return FirstOf(animals, animalCursor);
}
GMapAnimal* GHuntingMap::NextAnimal() {
    return NextOf(animals, animalCursor);
}
GMapItem* GHuntingMap::FirstScenery() {
    return FirstOf(scenery, sceneryCursor);
}
GMapItem* GHuntingMap::NextScenery() {
    return NextOf(scenery, sceneryCursor);
}
GMapItem* GHuntingMap::FirstFeature() {
    return FirstOf(features, featureCursor);
}
GMapItem* GHuntingMap::NextFeature() {
    return NextOf(features, featureCursor);
}
GMapItem* GHuntingMap::FirstArea() {
    return FirstOf(areas, areaCursor);
}
GMapItem* GHuntingMap::NextArea() {
    return NextOf(areas, areaCursor);
}

GMapAnimal* GHuntingMap::NearestAnimal() const {
    if (hunter == nullptr)
        return nullptr;
    return NearestAnimalTo(hunter->position);
}

GMapAnimal* GHuntingMap::NearestAnimalTo(const GPoint& point) const {
    GMapAnimal* best = nullptr;
    double bestDistance = kNoneFound;
    for (const auto& a : animals) {
        const double d = Distance(a->position, point);
        if (d < bestDistance) {
            bestDistance = d;
            best = a.get();
        }
    }
    return best;
}

GMapAnimal* GHuntingMap::MostCentredAnimal() const {
    GMapAnimal* best = nullptr;
    // About the cosine of 30 degrees, so an animal further off the view's middle is passed over.
    // The -5 of a distant animal fails the test too.
    double bestCosine = kMostCentredCosine;
    for (const auto& a : animals) {
        const double c = a->CentredCosine();
        if (c > bestCosine) {
            bestCosine = c;
            best = a.get();
        }
    }
    return best;
}

int GHuntingMap::HitAnimal(GSprite* sprite, int x, int y) {
    // Animals are asked in list order, not by distance, and the first to accept ends the search.
    for (const auto& a : animals)
        if (a->OnShot(sprite, x, y))
            return 1;
    return 0;
}

void GHuntingMap::AnimalsLeaveView() {
    for (const auto& a : animals)
        a->RemoveSprite();
}

void GHuntingMap::KillAnimalNear(const GPoint& point) {
    GMapAnimal* animal = NearestAnimalTo(point);
    // An animal at exactly 50 units is spared.
    if (animal == nullptr || Distance(animal->position, point) >= kKillDistance)
        return;
    animal->Die();
    // The number is drawn even without a host, so the random sequence does not depend on whether
    // one is set.
    const int sound =
        random.Next() % 2 == 0 ? weapon_sound::LauncherHit : weapon_sound::LauncherGrill;
    if (game != nullptr)
        game->RestartSound(sound);
}

GMapItem* GHuntingMap::NearestCover(const GPoint& point) const {
    GMapItem* best = nullptr;
    double bestDistance = kNoneFound;
    for (const auto& s : scenery) {
        if (!world::IsTree(s->type))
            continue;
        const double d = Distance(s->centre, point);
        if (d < bestDistance) {
            bestDistance = d;
            best = s.get();
        }
    }
    return best;
}

GMapItem* GHuntingMap::FindBait() const {
    for (const auto& f : features)
        if (f->type == map_item::BearBait)
            return f.get();
    return nullptr;
}

std::int32_t GHuntingMap::ClosestFeatureType() const {
    using namespace map_item;
    std::int32_t result = NothingNear;
    if (hunter == nullptr)
        return result;
    // Higher than every limit below, so the first feature within its own limit is taken.
    double best = kFeatureStart;
    for (const auto& f : features) {
        const std::int32_t type = f->type;
        if (type < FirstBearSpot || type > LastOtherFeature)
            continue;
        const double d = Distance(f->centre, hunter->position);
        bool take = false;
        switch (type) {
        // Returning at once puts a target range within 500 units above whatever was found before
        // it.
        case TargetRange:
            if (d < kTargetRangeNear)
                return TargetRange;
            break;
        case BearBait:
            // A bait cannot replace a stand, however near it is, so list order matters. With a
            // bait at 100 and a stand at 150, the bait wins if it comes first, because the stand
            // is farther; if the stand comes first, it stays.
            take = result != TargetRange && result != TreeStand && d < kStandOrBaitNear && d < best;
            break;
        case TreeStand:
            // The comparison includes equality, so a stand at the same distance as an earlier bait
            // replaces it.
            take = result != TargetRange && d < kStandOrBaitNear && d <= best;
            break;
        case TrackMark:
            // A mark gives way to any result from TargetRange to TreeStand; the default case below
            // also gives way to TrackMark.
            take =
                (result < TargetRange || result > TreeStand) && d < kOtherFeatureNear && d < best;
            break;
        default:
            take =
                (result < TargetRange || result > TrackMark) && d < kOtherFeatureNear && d < best;
            break;
        }
        if (take) {
            result = type;
            best = d;
        }
    }
    return result;
}

void GHuntingMap::ShowAnimalsBriefly() {
    showAnimals = true;
    // Counted in real time from the current frame, the same time Update compares it with, so the
    // game-time factor has no effect on it.
    showAnimalsUntil = frameTime + kShowAnimalsFor;
}

int GHuntingMap::WindRelative() const {
    if (windDirection == world::kNoOctant)
        return world::kNoOctant;
    // Wind along the hunter's own octant gives 2. Wind 7 and facing 1 give 8, which wraps to 0;
    // wind 0 and facing 7 give -5, which wraps to 3. Without a hunter the facing counts as 0.
    int r = windDirection - (hunter ? hunter->facingOctant : 0) + 2;
    while (r < 0)
        r += world::kOctants;
    while (r >= world::kOctants)
        r -= world::kOctants;
    return r;
}
