#pragma once
// The shot trace: a shot is not resolved at once but followed through the
// scene's sprites, nearest first, a step at a time. Each frame it travels its
// step, falls by its drop rate and tests the sprites of the background list
// whose depth lies in this frame's band — deeper than what earlier frames
// tested, up to the depth factor times the distance travelled. Within a band
// every sprite is tested, and a farther one struck replaces the hit recorded
// for a nearer one. The band is held as a depth, not as a place in the list,
// so sprites that move or are re-sorted during the flight never shift it.

#include "plat/rect.h"

#include <climits>
#include <cstdint>

class GSprite;
class GSpriteList;

// Constants of one weapon's shot.
struct TraceParams {
    int step = 0;        // distance per frame
    int depthFactor = 0; // depth tested per unit travelled
    int range = 0;       // distance after which the shot ends without a hit
    float dropRate = 0;  // fall in pixels per 100 units travelled
};

// What a finished shot leaves for the hunting view or the range to read.
struct ShotResult {
    int kind = -1; // -1 no hit; else the kind of the sprite struck (0 scenery)
    int x = 0;     // panorama point struck
    int y = 0;
    int distance = 0; // depth of the sprite struck / 100
    GSprite* sprite = nullptr;

    bool IsHit() const { return kind >= 0; }
    void Clear() { *this = ShotResult{}; }
};

// The shot while it flies.
struct ShotFlight {
    bool inFlight = false;
    int travelled = 0;
    int drop = 0;
    int aimTop = 0;                    // panorama y of the aim point at the shot
    plat::Rect probe;                  // the 1 x 1 pixel tested, panorama coordinates
    long long testedDepth = LLONG_MIN; // sprites up to this depth have been tested

    // Starts a flight from the panorama point (x, y).
    void Start(int x, int y);
    // Ends it: nothing more is traced.
    void End();
};

enum class TraceEvent {
    None,       // no shot in flight
    Flying,     // still in flight after this frame
    Hit,        // a sprite was struck; the result holds it
    OutOfRange, // travelled past the range without a hit
    ListEnded,  // every sprite was tested without a hit
};

struct TraceStep {
    TraceEvent event = TraceEvent::None;
    // This frame's band reached the farthest sprite of the list.
    bool reachedLastSprite = false;
};

// Called once a step has moved the probe, before the sprites are tested
// (arrows and rockets follow the probe).
class TraceFollower {
public:
    virtual void ProbeMoved(const ShotFlight& flight) = 0;

protected:
    ~TraceFollower() = default;
};

// One frame of the trace. panoramaWidth > 0 lets sprites that cross the
// panorama's right edge be struck on both sides of it. When the list holds no
// untested sprite and listEndsShot is set the shot ends (ListEnded); without
// it the shot flies on (the rocket, which meets the ground instead).
TraceStep StepTrace(ShotFlight& flight, const TraceParams& params, const GSpriteList* sprites,
                    ShotResult& result, int panoramaWidth, bool listEndsShot = true,
                    TraceFollower* follower = nullptr);
