#pragma once
// The last touches before a sound is written: full level (the game only ever
// turns sounds down), and short fades where a sound would otherwise start or
// stop with a click. Loops are only levelled, never faded, to keep their joins.

#include "tools/assetgen/sound/src/catalogue.h"

namespace assetgen::sound {

// The peak every finished sound is brought to: full scale less a hair, so that
// rounding to 16 bits can never clip.
inline constexpr float kFullLevel = 0.97f;

void finish(Signal& s, Use use);

// Renders one synthesised entry (not a remark) and finishes it.
Signal renderEffect(const SoundEntry& entry);

} // namespace assetgen::sound
