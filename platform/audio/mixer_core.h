#pragma once
// Internal state of the mixer, shared by the Mixer, its buffers and the
// renderer. Everything here is guarded by MixerCore::mutex (the device lock).

#include "plat/audio.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace plat {

// A value that moves linearly to a new target over a number of frames.
struct Ramp {
    float value = 0;
    float target = 0;
    float delta = 0;
    int left = 0;

    void Snap(float to) {
        value = target = to;
        left = 0;
    }
    void Retarget(float to, int frames) {
        if (to == target)
            return;
        target = to;
        left = frames;
        delta = (to - value) / static_cast<float>(frames);
    }
    float Next() {
        if (left > 0) {
            value += delta;
            if (--left == 0)
                value = target;
        }
        return value;
    }
};

// A read position moving through a voice's samples, with its own gains and
// rate so that a stopped sound can fade out while the voice starts again.
struct Cursor {
    std::uint64_t position = 0; // frames, 32.32 fixed point
    bool looping = false;
    Ramp gainLeft;
    Ramp gainRight;
    Ramp step; // source frames per output frame
};

struct Voice {
    std::uint32_t flags = 0;
    WaveFormat format;
    std::vector<std::uint8_t> bytes;   // the data as written through Lock
    std::vector<std::int16_t> samples; // decoded, frames x channels
    std::uint32_t frames = 0;
    int channels = 1;

    bool playing = false;
    bool fadeIn = false; // the next render starts from silence
    bool snap = false;   // the next render takes the targets at once
    std::int32_t volume = 0;
    std::int32_t pan = 0;
    std::uint32_t frequency = 0;
    Cursor cursor;

    bool tailActive = false; // a stopped or repositioned play fading out
    Cursor tail;
    int tailLeft = 0;
};

class MixerCore {
public:
    explicit MixerCore(int rate);

    // Adds every playing voice into acc (frames x 2 floats).
    void RenderAll(float* acc, std::size_t frames);
    // Begins a fade-out of the voice's current play from its cursor.
    void StartTail(Voice& voice);

    std::mutex mutex;
    const int rate;
    const int rampFrames;
    bool muted = false;
    std::vector<std::unique_ptr<Voice>> voices; // by slot; null when free
    std::vector<float> accumulator;
};

// Decodes frames [first, last) of the voice's bytes into its samples.
void DecodeFrames(Voice& voice, std::uint32_t first, std::uint32_t last);

} // namespace plat
