#pragma once
// Pieces several recipes share: the parts of a gunshot, small metal and wood
// noises of weapon actions, hoof strikes, and the echo of a mountain valley.

#include "tools/assetgen/sound/src/synth/envelope.h"
#include "tools/assetgen/sound/src/synth/random.h"
#include "tools/assetgen/sound/src/synth/reverb.h"
#include "tools/assetgen/sound/src/synth/signal.h"

namespace assetgen::sound::recipes {

struct Blast {
    double crackHz = 2500; // lower edge of the supersonic crack
    double crackDecay = 0.012;
    double crackLevel = 0.8;
    double bodyHz = 900; // upper edge of the muzzle blast's body
    double bodyDecay = 0.25;
    double thumpHz = 55; // pressure thump that sweeps down to this
    double thumpDecay = 0.18;
    double thumpLevel = 0.7;
};

// The dry shot: crack, blast body and low thump.
Signal blast(Random& r, const Blast& b);

// Late, dull copies of a sound, as thrown back by the slopes around.
void addValleyEchoes(Signal& s, Random& r, int count, double firstDelay, double gain);

// A small steel part hitting another; size 1 is a bolt-sized part, larger is
// lower and longer.
Signal metalClack(Random& r, double size, double level = 1.0);

// Metal sliding on metal for the given time, its rasp centred on hz.
Signal metalSlide(Random& r, double seconds, double hz, double level = 1.0);

// A knock on wood (a board, a trunk, a stock); size 1 is a board.
Signal woodKnock(Random& r, double size, double level = 1.0);

// One hoof striking rock, with now and then a pebble knocked loose.
Signal hoofOnRock(Random& r, double weight);

// A level curve that rises over attack, holds, and falls over release.
Curve swell(double seconds, double attack, double release, double peak = 1.0);

} // namespace assetgen::sound::recipes
