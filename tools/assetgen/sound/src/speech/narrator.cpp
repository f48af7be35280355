/*
 * Speaks text through flite and turns the result into a signal at the data set's rate. The voice
 * is registered once, in the constructor, and reused by each call until the destructor gives it
 * back. A call synthesises, resamples, filters, trims and, if asked, adds reverberation, in that
 * order.
 */
#include "tools/assetgen/sound/src/speech/narrator.h"

#include "tools/assetgen/sound/src/speech/resample.h"
#include "tools/assetgen/sound/src/synth/filters.h"
#include "tools/assetgen/sound/src/synth/reverb.h"

#include <flite/flite.h>
#include <stdexcept>
#include <vector>

extern "C" cst_voice* register_cmu_us_rms(const char* voxdir);
extern "C" void unregister_cmu_us_rms(cst_voice* voice);

namespace assetgen::sound {

struct Narrator::Voice {
    cst_voice* voice = nullptr;
};

Narrator::Narrator() : voice_(new Voice) {
    flite_init();
    voice_->voice = register_cmu_us_rms(nullptr);
    if (voice_->voice == nullptr) {
        // The destructor does not run when a constructor throws, so the holder must be freed here.
        delete voice_;
        throw std::runtime_error("the speech voice could not be loaded");
    }
}

Narrator::~Narrator() {
    unregister_cmu_us_rms(voice_->voice);
    delete voice_;
}

Signal Narrator::say(const std::string& text, const Delivery& delivery) {
    // These settings stay in the voice between calls, so both are written each time; otherwise one
    // remark's delivery would carry over to the next.
    feat_set_float(voice_->voice->features, "f0_shift", static_cast<float>(delivery.pitch));
    feat_set_float(voice_->voice->features, "duration_stretch", static_cast<float>(delivery.pace));
    cst_wave* wave = flite_text_to_wave(text.c_str(), voice_->voice);
    if (wave == nullptr || wave->num_samples <= 0 || wave->num_channels != 1) {
        if (wave != nullptr)
            delete_wave(wave);
        throw std::runtime_error("no speech for \"" + text + "\"");
    }
    std::vector<float> raw(static_cast<std::size_t>(wave->num_samples));
    // Brings 16-bit samples into the range -1 to 1: -32768 becomes -1.0 and 16384 becomes 0.5.
    for (std::size_t i = 0; i < raw.size(); ++i)
        raw[i] = static_cast<float>(wave->samples[i]) / 32768.0f;
    // Read before the wave is freed, as the resampler needs it afterwards.
    const int rate = wave->sample_rate;
    delete_wave(wave);

    Signal speech = resampleTo22050(raw, rate);
    // Shaped for small speakers: what lies below about 170 Hz they cannot
    // play, and it would only take the level from the words; the band where
    // consonants tell words apart is lifted a little.
    Biquad rumble[2] = {highpass(170.0), highpass(170.0)};
    Biquad presence(Biquad::Kind::Peak, 2800.0, 0.8, 4.0);
    for (float& v : speech)
        v = presence.process(rumble[1].process(rumble[0].process(v)));
    // The threshold is 2 percent of the peak left after filtering. Trimming comes before the
    // reverberation so that the echo's tail is not cut.
    trimSilence(speech, 0.02f * peakOf(speech), 0.03);
    if (speech.empty())
        throw std::runtime_error("silent speech for \"" + text + "\"");
    if (delivery.echo > 0.0)
        speech =
            reverberate(speech, {.decay = 0.9, .size = 1.4, .damping = 0.45, .wet = delivery.echo});
    return speech;
}

} // namespace assetgen::sound
