#pragma once
// Every sound file the game loads, in the order of its sound table, plus the
// splash screen's shot: its file name, how it is played and how it is made.

#include "tools/assetgen/sound/src/speech/narrator.h"
#include "tools/assetgen/sound/src/synth/random.h"
#include "tools/assetgen/sound/src/synth/signal.h"

#include <string_view>
#include <vector>

namespace assetgen::sound {

enum class Use {
    Once,   // played once
    Loop,   // played looping: must join seamlessly
    Remark, // the hunter speaking
};

using Recipe = Signal (*)(Random&);

struct SoundEntry {
    std::string_view file;
    Use use;
    Recipe recipe = nullptr;  // synthesised sounds
    std::string_view words{}; // remarks: what the hunter says
    Delivery delivery{};
};

// 105 rows in table order, then the splash shot.
const std::vector<SoundEntry>& soundCatalogue();

// The seed of a sound: the same for names that differ only in case, so the
// splash's "rifle fire.wav" is the very recording of "Rifle fire.wav".
std::uint64_t seedFor(std::string_view file);

} // namespace assetgen::sound
