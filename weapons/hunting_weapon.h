#pragma once
// GHuntingWeapon: what the six weapon kinds share — the picture seen from
// behind, the scope of the scoped kinds, the state machine and its dispatch,
// the aim point, the shot in flight and its result. Each kind overrides the
// eight operations of the state machine with its own constants, pictures,
// sounds and animations; the patterns they share (raising, lowering, the sway
// and the shot trace) live here.
//
// Coordinates: the picture and the smoke, arrows and rockets of the overlay
// list are in screen coordinates (they are drawn through the upper viewport);
// the probe, the result and the explosion in panorama coordinates.

#include "plat/random.h"
#include "weapons/shot_trace.h"
#include "weapons/sound_wait.h"
#include "weapons/weapon_context.h"
#include "world/hunter/weapon.h"

#include <cstdint>
#include <memory>

class GScaledSprite;
class GSprite;
class GSpriteList;

namespace weapon_frames {
struct Picture;
}

class GHuntingWeapon : public GWeapon {
public:
    enum State {
        Lowered = 0,
        Ready = 1,
        Raising = 2,
        Lowering = 3,
        Firing = 4,
        Recoiling = 5,
        Reloading = 6,
    };
    // Which state's one-time set-up has run (PhaseCycled: ready again after a
    // pump or a pistol shot).
    enum Phase {
        PhaseNone = 0,
        PhaseCycled = 1,
        PhaseRaised = 2,
        PhaseLowering = 3,
        PhaseFired = 4
    };
    // Sub-states of reloading.
    enum ReloadPhase { ReloadNormal = 1, GoingDown = 3, Down = 6 };

    // The rectangles of the sway: [xMin, xMax] x [yMin, yMax].
    struct Box {
        int xMin, xMax, yMin, yMax;
    };

    GHuntingWeapon(const WeaponContext& context, plat::Random& random);
    ~GHuntingWeapon() override;
    GHuntingWeapon(const GHuntingWeapon&) = delete;
    GHuntingWeapon& operator=(const GHuntingWeapon&) = delete;

    // One frame of the state machine, then the scope if there is one.
    void Update() override;
    // Starts a shot from the current aim point.
    void BeginShot();

    virtual bool CreateSprites() { return true; }
    virtual void StepReady() {}
    virtual void StepReload() {}
    virtual void StepRecoil() {}
    void Fire() override { BeginShot(); }
    void Lower() override { state = Lowering; }
    void Raise() override;
    // One frame of the shot in flight; kinds that follow the probe override it.
    virtual void Trace() { RunTrace(); }

    // The weapon id of the hunt settings this kind answers to.
    virtual std::int32_t WeaponId() const = 0;

    int State() const override { return state; }
    int PhaseValue() const { return phase; }
    int ReloadPhaseValue() const { return reloadPhase; }
    int WeaponClass() const { return weaponClass; }
    int Countdown() const { return countdown; }
    int RoundsFired() const { return roundsFired; }
    bool SwayOn() const { return swayOn; }
    void SetSwayOn(bool on) { swayOn = on; }
    int AimX() const { return aimX; }
    int AimY() const { return aimY; }
    int AimOffsetX() const { return aimOffsetX; }
    int AimOffsetY() const { return aimOffsetY; }
    int LastX() const { return lastX; }
    int LastY() const { return lastY; }
    std::uint32_t DrawnTick() const { return drawnTick; }
    GSprite* Picture() const { return sprite.get(); }
    GScope* Scope() const { return scope.get(); }
    const ShotFlight& Flight() const { return flight; }
    const TraceParams& Params() const { return params; }
    bool InFlight() const { return flight.inFlight; }

    // The result of the last shot; the reader clears it.
    ShotResult& Result() { return result; }
    // A traced shot ended (with or without a hit) since the last TakeResult.
    bool ShotEnded() const { return shotEnded; }
    // The result of the shot that ended, cleared here.
    ShotResult TakeResult();

protected:
    // The picture at (320, 510) with the kind's frame set, stepX = stepY = 1.
    bool MakePicture(const weapon_frames::Picture& picture);
    // A sprite of the control file for the overlay (or, scaled, for the scene).
    std::unique_ptr<GSprite> MakeSprite(int frameSet, int kind) const;
    std::unique_ptr<GScaledSprite> MakeScaledSprite(int frameSet, int kind) const;

    // Runs one frame of the shot trace with this kind's constants.
    TraceStep RunTrace(bool listEndsShot = true, TraceFollower* follower = nullptr);

    // Raising: up 4 pixels; ready (countdown = firstWait) when the anchor was
    // above the ready line before the move. True when it became ready.
    bool RaiseStep(int readyLine, int firstWait);
    // Lowering, only from ready or lowering: down 4 pixels; lowered once past
    // the gone line. True when it went out of sight.
    bool LowerStep(int goneLine);
    // The sway of the ready weapon, in the still box or, while the view
    // scrolls, the scroll box.
    void Sway(int period, const Box& still, const Box& scroll);
    // Firing once the shot is out: counts the frames down, then begins the
    // recoil with the 15-pixel drop.
    void CountDownToRecoil();
    // The recoil of the shoulder weapons: the last frame held for three
    // frames, the picture down to 500 and back up to 443 five pixels a step.
    // True once it is back up and the reload begins.
    bool StepShoulderRecoil();
    // Starts the sound once a state (first sound flag); true once it has
    // played out, the wait cleared.
    bool AwaitSound(std::int32_t id);
    // The reload is over: raising again after `wait` frames, sound flags reset.
    void RaiseAgain(int wait);

    // Moves the picture by (dx, dy); a picture no list draws has its old and
    // new rectangles redrawn here.
    void MovePicture(int dx, int dy);
    void MovePictureTo(int x, int y);
    int AnchorX() const;
    int AnchorY() const;
    // Places an overlay sprite with its anchor at (anchor x + dx, anchor y + dy).
    void PlaceAtPicture(GSprite* s, int dx, int dy) const;
    // The screen y of a panorama y (overlay sprites follow the probe).
    int ScreenY(int panoramaY) const;
    void ShowInOverlay(GSprite* s) const;
    void HideFromOverlay(GSprite* s) const;
    void ShowInBackground(GSprite* s) const;
    void HideFromBackground(GSprite* s) const;
    void MarkForRedraw(const GSprite* s) const;
    void ShowFrame(int index);
    // Makes a scope on the picture (nothing without a scope maker).
    void CreateScope(const plat::Rect& window);
    void DeleteScope();

    // To play is to stop, rewind and play once; to start is to play once.
    void PlaySound(std::int32_t id) const;
    void StartSound(std::int32_t id) const;
    void LoadSounds(const std::int32_t* ids, int count);
    std::uint32_t Now() const;
    GSpriteList* Overlay() const;
    GSpriteList* Background() const;
    bool ScrollPending() const;
    int PanoramaWidth() const;

    WeaponContext context;
    plat::Random& random;

    std::unique_ptr<GSprite> sprite;
    std::unique_ptr<GScope> scope;
    std::uint32_t drawnTick = 0;
    int countdown = 0;
    int frameStep = 0;
    int lastX = 0;
    int lastY = 0;
    int stepX = 0;
    int stepY = 0;
    int state = Lowered;
    int phase = PhaseNone;
    int weaponClass = 0;
    int reloadPhase = ReloadNormal;
    int aimOffsetX = 68;
    int aimOffsetY = 3;
    int roundsFired = 0;
    bool swayOn = true;
    int aimX = 0;
    int aimY = 0;
    TraceParams params;
    ShotFlight flight;
    ShotResult result;
    bool shotEnded = false;

    // The sound flags most kinds keep: a state's sound starts only once.
    bool firstSoundStarted = false;
    bool secondSoundStarted = false;
    SoundWait soundWait;

private:
    const std::int32_t* loadedSounds = nullptr;
    int loadedCount = 0;
};
