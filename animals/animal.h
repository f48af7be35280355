#pragma once
// GAnimal: an animal on the hunting map. It wanders between the favourite
// spots of its species, notices the hunter by a chance that grows with the
// species' wariness and shrinks with distance, answers calls and scents by
// walking towards him, flees when alarmed, turns its picture an eighth at a
// time to face the way it moves, shows itself as a scaled sprite within 300
// units of the hunter, takes shots, bleeds, leaves track marks, dies and
// describes itself as a trophy.
//
// The four species derive from it and supply what differs between them
// through the virtual operations. All times are the hunting map's game
// milliseconds; random numbers come from the animal world's generator, drawn
// in the order the rules below are written.

#include "animals/picture/views.h"
#include "ids/animal_sets.h"
#include "ids/species.h"
#include "ids/vital_zones.h"
#include "world/map/map_animal.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class GAnimalWorld;
class GDXSound;
class GHunter;
class GHuntingMap;
class GScaledSprite;
class GSpeciesVisitor;
struct GKillSighting;
struct TrophyCard;

class GAnimal : public GMapAnimal {
public:
    static constexpr double kNearDistance = 300;    // shown, and time runs at real speed
    static constexpr double kSenseDistance = 600;   // senses the hunter below this
    static constexpr double kApproachDistance = 37; // walks up no closer than this
    static constexpr double kApproachReset = 100;   // may approach again beyond this
    static constexpr double kSlowDistance = 900;    // running slows to a walk beyond this
    static constexpr double kArrivedDistance = 10;
    static constexpr std::uint32_t kHealthy = 100;
    static constexpr std::int32_t kPlainSpecies = 5;

    GAnimal(GAnimalWorld& world, GHuntingMap* map);
    ~GAnimal() override;
    GAnimal(const GAnimal&) = delete;
    GAnimal& operator=(const GAnimal&) = delete;

    // ---- what the hunting map calls ----
    // One frame: Think and Sense (while alive), Act, Show.
    void Update() override;
    bool PlaceRandomly() override;
    double CentredCosine() const override;
    // A shot struck `hit` at panorama point (x, y). Always 0, so that every
    // animal is asked.
    int OnShot(GSprite* hit, int x, int y) override;
    void RemoveSprite() override;
    void Die() override;
    bool IsNear() const override { return near; }
    ids::Species SpeciesOf() const override { return static_cast<ids::Species>(Species()); }

    // ---- the species' operations ----
    virtual int VisitSpecies(GSpeciesVisitor& visitor);
    virtual std::int32_t Species() const { return kPlainSpecies; }
    virtual std::uint32_t TrophyInfo() const;
    virtual std::string ScoreText(int weaponIndex) const;
    virtual std::string Name() const { return "Animal"; }
    virtual std::int32_t TrophyRemark() const { return 0; }
    virtual bool IsOwnSpot(std::int32_t featureType) const { return false; }
    virtual bool CanWalkOn(std::int32_t terrain) const { return true; }
    virtual std::uint32_t Attraction() const { return 0; }
    // The heart-lung rectangle in unscaled frame pixels; none for a miss.
    virtual std::optional<vital_zone::Zone> VitalZone(std::int32_t action, std::int32_t view,
                                                      std::int32_t kind) const;
    // A pull towards or a push away from the other animals while walking.
    virtual GVector HerdOffset(const GVector& toDestination) const;
    virtual std::uint32_t DetectionValue() const { return 0; }
    virtual std::uint32_t EquipmentBits() const { return 0; }
    virtual std::int32_t ScoreCode() const { return 0; }
    virtual int SpotSpread() const { return 100; }
    virtual std::uint32_t Wariness() const { return 0; }
    virtual double RunSpeed() const { return 10; }
    virtual double SpriteScale() const { return 0.9; }
    virtual double WanderDistance() const { return 400; }
    virtual double WalkSpeed() const { return 3; }
    virtual void OnVitalHit();
    virtual void MovementSound(GDXSound* sound) {}
    virtual void StopSounds(GDXSound* sound) {}
    virtual void Vocalize() {}
    // The species' picture of a frame set; none while its sprite data is not loaded.
    virtual std::unique_ptr<GScaledSprite> CreateSprite(int x, int y, int depth,
                                                        std::int32_t kind) const;
    virtual void Think();
    virtual void Sense();
    virtual void Act();
    virtual void Show();
    virtual void PickSpotDestination();
    virtual void Move();
    virtual void PickDestinationAway();
    virtual void PickDestinationToHunter();
    virtual bool FleeTimerDue();
    virtual void SetAnimation(std::int32_t kind, bool mirrored);
    virtual void ChooseAnimation();
    // The species' attractants named by a trophy word, one per line.
    virtual std::string EquipmentText(std::uint32_t word) const { return {}; }

    // ---- the rest ----
    double DistanceToHunter() const;
    // Action 4, and either no picture or the last frame of the dying set
    // shown with the decision time passed.
    bool IsDeadAndSettled() const;
    bool SeenDying() const { return deathRecord.seenDying != 0; }
    // Plays a sound panned, attenuated and pitched by where the animal is;
    // 0 and nothing unless the hunting view is shown.
    int PlaySoundAt(std::int32_t id, std::uint32_t flags);
    // The trophy card's description for a stored trophy word.
    std::string TrophyText(std::uint32_t word, const TrophyCard& card) const;
    // What the game's kill retrieval needs to know about this animal.
    GKillSighting Sighting() const;

    // The score the species drew (the bear keeps whole points).
    double score = 0;

    // ---- fields ----
    std::int32_t weight = 0;
    GHuntingMap* map = nullptr;
    GScaledSprite* sprite = nullptr; // belongs to the game's background sprite list
    bool approached = false;
    std::int32_t frameIndex = 0;
    std::uint32_t frameTime = 0;
    std::int32_t action = animal_action::Standing;
    std::int32_t nextAction = animal_action::Standing;
    std::int32_t mood = kCalm;
    std::int32_t view = 0;
    std::int32_t targetView = 0;
    std::uint32_t health = kHealthy;
    std::int32_t animKind = animal_set::None;
    std::uint32_t nextDecision = 0;
    std::uint32_t fleeTimer = 0;
    bool near = false;
    GPoint destination;
    GPoint nearestSpot;
    double speed = 0;
    std::uint32_t now = 0;
    std::uint32_t lastSense = 0;
    std::uint32_t lastHealthTick = 0;
    struct DeathRecord {
        std::int32_t first = 0;
        std::int32_t second = 0;
        std::int32_t seenDying = 0;
    } deathRecord;

    // Moods.
    static constexpr std::int32_t kAlarmed = 0;
    static constexpr std::int32_t kCalm = 2;
    static constexpr std::int32_t kAttracted = 3;

protected:
    // The health step: once a game second a wound above 50 heals a little and
    // one at 50 or below bleeds; a health of 0 dies.
    void HealthStep();
    void Flee();
    void BecomeAttracted();
    void AttractedStep();
    // The destination is within 10 units, or the next step would lead away from it.
    bool Arrived() const;
    // Recomputes the target view from the velocity and the hunter's position.
    void UpdateTargetView();
    void Turn();
    void StopMoving();
    bool Aligned() const { return view == targetView; }
    // Places the sprite for the hunter's view and advances its frames.
    void PlaceSprite();
    // The sprite is still in the background list (it is gone when the list
    // was emptied under it).
    bool HasSprite() const;
    // Deletes the sprite, out of the list, and forgets it.
    void DeleteSprite();
    bool WalkableAt(const GPoint& point) const;
    bool ShotWithBow() const;

    const GHunter* Hunter() const;
    GPoint HunterPosition() const;

    GAnimalWorld& world;
};

// The species of a trophy word (bits 0-3); any other value makes a plain
// animal. A word of 65536 or more replaces the drawn score, a weight above 0
// the drawn weight.
std::unique_ptr<GAnimal> CreateAnimal(GAnimalWorld& world, GHuntingMap* map, std::uint32_t word,
                                      std::int32_t weight);

// Whether a is the better trophy of the same species (higher score; whole
// points for bears). 0 for different species.
bool BetterTrophy(const GAnimal& a, const GAnimal& b);
