#include "tools/assetgen/sound/src/finish.h"

#include "tools/assetgen/sound/src/synth/dynamics.h"

#include <stdexcept>
#include <string>

namespace assetgen::sound {

void finish(Signal& s, Use use) {
    switch (use) {
    case Use::Once: {
        // Reverberation tails ring on below hearing; end them where they fade out.
        trimSilence(s, 0.0005f * peakOf(s), 0.02);
        fadeOut(s, 0.02);
        break;
    }
    case Use::Remark:
        // Even out loud and soft words so every remark sits at one level, but
        // lightly and with a slow enough attack that each syllable's onset
        // stands out; then let the breath between words fall quieter, so that
        // on small speakers each word stands apart.
        compress(s, {.thresholdDb = -12.0, .ratio = 1.7, .attack = 0.01, .release = 0.08});
        expand(s, {.thresholdDb = -30.0, .ratio = 2.0, .floorDb = -18.0});
        fadeIn(s, 0.01);
        fadeOut(s, 0.03);
        break;
    case Use::Loop:
        break;
    }
    normalise(s, kFullLevel);
}

Signal renderEffect(const SoundEntry& entry) {
    if (entry.recipe == nullptr)
        throw std::logic_error(std::string(entry.file) + " is not synthesised");
    Random random(seedFor(entry.file));
    Signal s = entry.recipe(random);
    finish(s, entry.use);
    return s;
}

} // namespace assetgen::sound
