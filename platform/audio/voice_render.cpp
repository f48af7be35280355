// Rendering of the playing voices: linear interpolation at the voice's rate,
// gains and rate ramped toward their targets, loop wrap and one-shot end.

#include "mixer_core.h"

#include <algorithm>
#include <cmath>

namespace plat {
namespace {

constexpr double kOne = 4294967296.0; // 1.0 in 32.32 fixed point

// Linear gain of an attenuation in hundredths of a decibel; the bottom of the
// range is silence.
float GainOf(std::int32_t hundredthsDb) {
    if (hundredthsDb <= kVolumeMin)
        return 0.0f;
    return static_cast<float>(std::pow(10.0, hundredthsDb / 2000.0));
}

struct Targets {
    float left;
    float right;
    float step;
};

// DirectSound's laws: volume attenuates both channels, pan attenuates the
// opposite channel by its amount.
Targets TargetsOf(const Voice& voice, const MixerCore& core) {
    const bool silenced = core.muted && (voice.flags & kBufferGlobalFocus) == 0;
    const std::int32_t left = voice.volume - std::max(voice.pan, 0);
    const std::int32_t right = voice.volume + std::min(voice.pan, 0);
    return {silenced ? 0.0f : GainOf(std::max(left, kVolumeMin)),
            silenced ? 0.0f : GainOf(std::max(right, kVolumeMin)),
            static_cast<float>(voice.frequency) / static_cast<float>(core.rate)};
}

// Adds n frames at constant gains and rate, all of whose positions lie before
// the last sample frame (so the next frame always exists).
template <int Channels>
void RenderSteady(const std::int16_t* samples, std::uint64_t& position, std::uint64_t step,
                  float gainLeft, float gainRight, float* acc, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        const auto index = static_cast<std::size_t>(position >> 32);
        const float fraction = static_cast<float>(position & 0xFFFFFFFFu) * (1.0f / 4294967296.0f);
        if constexpr (Channels == 2) {
            const float l0 = samples[2 * index];
            const float r0 = samples[2 * index + 1];
            acc[2 * i] += (l0 + (samples[2 * index + 2] - l0) * fraction) * gainLeft;
            acc[2 * i + 1] += (r0 + (samples[2 * index + 3] - r0) * fraction) * gainRight;
        } else {
            const float s0 = samples[index];
            const float v = s0 + (samples[index + 1] - s0) * fraction;
            acc[2 * i] += v * gainLeft;
            acc[2 * i + 1] += v * gainRight;
        }
        position += step;
    }
}

std::uint64_t Fixed(float step) {
    return static_cast<std::uint64_t>(static_cast<double>(step) * kOne);
}

// Renders one cursor into acc. Returns false when a one-shot play reached the
// end of the data (the cursor's position is then past the end).
bool RenderCursor(const Voice& voice, Cursor& cursor, float* acc, std::size_t frames) {
    const std::uint32_t count = voice.frames;
    const std::uint64_t end = static_cast<std::uint64_t>(count) << 32;
    const std::uint64_t lastFrame = static_cast<std::uint64_t>(count - 1) << 32;
    const std::int16_t* samples = voice.samples.data();
    const bool stereo = voice.channels == 2;
    std::uint64_t position = cursor.position;
    std::uint64_t stepNow = Fixed(cursor.step.value);
    std::size_t i = 0;
    while (i < frames) {
        if (position >= end) {
            if (!cursor.looping) {
                cursor.position = position;
                return false;
            }
            position %= end;
        }
        const bool ramping =
            cursor.gainLeft.left > 0 || cursor.gainRight.left > 0 || cursor.step.left > 0;
        if (!ramping && position < lastFrame && stepNow > 0) {
            // The bulk: constant gains and rate, away from the end.
            const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(
                frames - i, (lastFrame - position + stepNow - 1) / stepNow));
            if (stereo)
                RenderSteady<2>(samples, position, stepNow, cursor.gainLeft.value,
                                cursor.gainRight.value, acc + 2 * i, n);
            else
                RenderSteady<1>(samples, position, stepNow, cursor.gainLeft.value,
                                cursor.gainRight.value, acc + 2 * i, n);
            i += n;
            continue;
        }
        // One frame while ramping or at the last sample frame.
        const auto index = static_cast<std::uint32_t>(position >> 32);
        const std::uint32_t next = index + 1 < count ? index + 1 : (cursor.looping ? 0 : index);
        const float fraction = static_cast<float>(position & 0xFFFFFFFFu) * (1.0f / 4294967296.0f);
        const float gainLeft = cursor.gainLeft.Next();
        const float gainRight = cursor.gainRight.Next();
        float left;
        float right;
        if (stereo) {
            const float l0 = samples[2 * index];
            const float r0 = samples[2 * index + 1];
            left = l0 + (samples[2 * next] - l0) * fraction;
            right = r0 + (samples[2 * next + 1] - r0) * fraction;
        } else {
            const float s0 = samples[index];
            left = right = s0 + (samples[next] - s0) * fraction;
        }
        acc[2 * i] += left * gainLeft;
        acc[2 * i + 1] += right * gainRight;
        if (cursor.step.left > 0)
            stepNow = Fixed(cursor.step.Next());
        position += stepNow;
        ++i;
    }
    if (position >= end && cursor.looping)
        position %= end;
    cursor.position = position;
    return true;
}

} // namespace

MixerCore::MixerCore(int outputRate)
    : rate(outputRate), rampFrames(std::max(1, outputRate * Mixer::kRampMilliseconds / 1000)) {}

void MixerCore::StartTail(Voice& voice) {
    voice.tail = voice.cursor;
    voice.tail.gainLeft.Retarget(0.0f, rampFrames);
    voice.tail.gainRight.Retarget(0.0f, rampFrames);
    voice.tailLeft = rampFrames;
    voice.tailActive = true;
}

void MixerCore::RenderAll(float* acc, std::size_t frames) {
    for (auto& slot : voices) {
        if (!slot)
            continue;
        Voice& voice = *slot;
        if (voice.tailActive) {
            const std::size_t n =
                std::min<std::size_t>(frames, static_cast<std::size_t>(voice.tailLeft));
            if (!RenderCursor(voice, voice.tail, acc, n))
                voice.tailLeft = 0;
            else
                voice.tailLeft -= static_cast<int>(n);
            voice.tailActive = voice.tailLeft > 0;
        }
        if (!voice.playing)
            continue;
        const Targets targets = TargetsOf(voice, *this);
        Cursor& cursor = voice.cursor;
        if (voice.snap) {
            cursor.gainLeft.Snap(voice.fadeIn ? 0.0f : targets.left);
            cursor.gainRight.Snap(voice.fadeIn ? 0.0f : targets.right);
            cursor.step.Snap(targets.step);
            voice.snap = false;
            voice.fadeIn = false;
        }
        cursor.gainLeft.Retarget(targets.left, rampFrames);
        cursor.gainRight.Retarget(targets.right, rampFrames);
        cursor.step.Retarget(targets.step, rampFrames);
        if (!RenderCursor(voice, cursor, acc, frames)) {
            // A one-shot play that ends stops and goes back to the start.
            voice.playing = false;
            cursor.position = 0;
        }
    }
}

} // namespace plat
