#pragma once
// One function per sound of the data set. Each draws all its randomness from
// the generator it is handed, so a fixed seed gives a fixed sound.

#include "tools/assetgen/sound/src/synth/random.h"
#include "tools/assetgen/sound/src/synth/signal.h"

namespace assetgen::sound::recipes {

// Shots, blasts and impacts.
Signal rifleFire(Random& r);
Signal shotgunFire(Random& r);
Signal revolverFire(Random& r);
Signal blackPowderFire(Random& r);
Signal blackPowderIgnite(Random& r);
Signal distantRifleFire(Random& r);
Signal rocketLaunch(Random& r);
Signal rocketBlast(Random& r);
Signal slugImpact(Random& r);
Signal arrowHitsTree(Random& r);

// Actions of the weapons; the reloads set how long the weapons take to reload.
Signal rifleBolt(Random& r);
Signal shotgunPumpOpen(Random& r);
Signal shotgunPumpClose(Random& r);
Signal shotgunShellIn(Random& r);
Signal revolverCocking(Random& r);
Signal revolverDecocking(Random& r);
Signal revolverReloading(Random& r);
Signal blackPowderReload(Random& r);
Signal bowDraw(Random& r);
Signal bowRelease(Random& r);
Signal rocketRaise(Random& r);
Signal rocketLower(Random& r);

// Birds and small animals.
Signal nightingale(Random& r);
Signal blackbird(Random& r);
Signal robin(Random& r);
Signal chipmunk(Random& r);
Signal crow(Random& r);
Signal eagle(Random& r);
Signal blueJay(Random& r);
Signal skylark(Random& r);
Signal meadowlark(Random& r);
Signal grasshopper(Random& r);
Signal houseSparrow(Random& r);
Signal woodpecker(Random& r);
Signal hawk(Random& r);
Signal coyote(Random& r);

// Weather and background loops (the loops join seamlessly).
Signal alpineWindLoop(Random& r);
Signal forestWindLoop(Random& r);
Signal streamLoop(Random& r);
Signal rainLoop(Random& r);
Signal thunder(Random& r);

// Game animals.
Signal bearGrunt(Random& r);
Signal bearHuffs(Random& r);
Signal elkBugle(Random& r);
Signal elkBugleHigh(Random& r);
Signal mooseGrunt(Random& r);
Signal ramWalkingLoop(Random& r);
Signal ramRunningLoop(Random& r);

// The hunter's calls.
Signal predatorCall(Random& r);
Signal elkBullCall(Random& r);
Signal elkCowCall(Random& r);
Signal mooseCowCall(Random& r);

// Interface.
Signal buttonFocus(Random& r);
Signal buttonDown(Random& r);
Signal attractantScent(Random& r);

} // namespace assetgen::sound::recipes
