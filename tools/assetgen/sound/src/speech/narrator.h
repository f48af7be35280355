#pragma once
// The hunter's spoken remarks: text-to-speech with one male voice, brought to
// the data set's rate and tidied for the mix (silence trimmed, rumble removed,
// a short fade at either end).

#include "tools/assetgen/sound/src/synth/signal.h"

#include <string>

namespace assetgen::sound {

struct Delivery {
    double pitch = 1.0; // multiplies the voice's natural pitch
    double pace = 1.18; // multiplies the durations (above 1 speaks slower);
                        // a little slower than the voice's own, so words stay apart
    double echo = 0.0;  // level of a hall's reverberation added to the voice
};

class Narrator {
public:
    Narrator();
    ~Narrator();
    Narrator(const Narrator&) = delete;
    Narrator& operator=(const Narrator&) = delete;

    // Throws std::runtime_error if the synthesiser gives no sound.
    Signal say(const std::string& text, const Delivery& delivery = {});

private:
    struct Voice;
    Voice* voice_;
};

} // namespace assetgen::sound
