/*
 * Lets tests build sound buffers from samples and read the mixer's output as left and right pairs.
 * Make16 fills in a PCM description and passes it to MakeFilled, which creates the buffer, locks
 * it, copies the samples in and unlocks it. Render and Settled both advance the fixture's one
 * mixer, so each call continues where the last one stopped.
 */
#pragma once
// A mixer at 44100 Hz with helpers to make buffers from samples and to render.

#include "plat/audio.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <numbers>
#include <vector>

namespace mixertest {

constexpr int kRate = 44100;
constexpr std::uint32_t kAllControls = plat::kBufferStatic | plat::kBufferCtrlVolume |
                                       plat::kBufferCtrlPan | plat::kBufferCtrlFrequency;

struct Frame {
    int left;
    int right;
};

class MixerTest : public ::testing::Test {
protected:
    plat::Mixer mixer{kRate};

    // A 16-bit buffer holding the samples (interleaved when stereo).
    std::unique_ptr<plat::SoundBuffer> Make16(const std::vector<std::int16_t>& samples,
                                              std::uint16_t channels = 1,
                                              std::uint32_t rate = kRate,
                                              std::uint32_t flags = kAllControls) {
        plat::BufferDescription d;
        d.flags = flags;
        d.format.formatTag = plat::kWaveFormatPcm;
        d.format.channels = channels;
        d.format.samplesPerSec = rate;
        d.format.bitsPerSample = 16;
        // A frame is one 16-bit sample per channel: stereo gives 4 bytes, and at 44100 Hz 176400
        // bytes a second.
        d.format.blockAlign = static_cast<std::uint16_t>(2 * channels);
        d.format.avgBytesPerSec = rate * d.format.blockAlign;
        d.bytes = static_cast<std::uint32_t>(samples.size() * 2);
        return MakeFilled(d, samples.data());
    }

    // `bytes` must hold at least as many bytes as the locked region, because the region's size
    // sets the length of the copy. A failed creation is reported and returns null, so callers that
    // go on to use the buffer would dereference it.
    std::unique_ptr<plat::SoundBuffer> MakeFilled(const plat::BufferDescription& d,
                                                  const void* bytes) {
        std::unique_ptr<plat::SoundBuffer> buffer;
        EXPECT_EQ(mixer.CreateBuffer(d, &buffer), plat::kAudioOk);
        if (!buffer)
            return nullptr;
        std::span<std::uint8_t> region;
        EXPECT_EQ(buffer->Lock(0, 0, &region), plat::kAudioOk);
        std::memcpy(region.data(), bytes, region.size());
        EXPECT_EQ(buffer->Unlock(region, static_cast<std::uint32_t>(region.size())),
                  plat::kAudioOk);
        return buffer;
    }

    std::vector<Frame> Render(std::size_t frames) {
        // The odd starting value makes samples the mixer fails to write stand out instead of
        // passing for silence.
        std::vector<std::int16_t> out(frames * 2, 12345);
        mixer.Mix(out.data(), frames);
        std::vector<Frame> result(frames);
        for (std::size_t i = 0; i < frames; ++i)
            result[i] = {out[2 * i], out[2 * i + 1]};
        return result;
    }

    // Renders and keeps only the last frame (after any ramp has settled).
    Frame Settled(std::size_t frames = 1000) { return Render(frames).back(); }
};

inline std::vector<std::int16_t> Constant(std::size_t n, std::int16_t value) {
    return std::vector<std::int16_t>(n, value);
}

// One cycle takes rate / hz samples: 11025 Hz at 44100 gives 0, amplitude, 0, -amplitude. The
// amplitude has to stay within 16 bits, as the cast does not clamp.
inline std::vector<std::int16_t> Sine(std::size_t n, double hz, double amplitude,
                                      int rate = kRate) {
    std::vector<std::int16_t> out(n);
    for (std::size_t i = 0; i < n; ++i)
        out[i] = static_cast<std::int16_t>(
            std::lround(amplitude * std::sin(2 * std::numbers::pi * hz * i / rate)));
    return out;
}

inline std::uint32_t Status(const plat::SoundBuffer& b) {
    std::uint32_t s = 0xFFFF;
    EXPECT_EQ(b.GetStatus(&s), plat::kAudioOk);
    return s;
}

inline std::uint32_t Position(const plat::SoundBuffer& b) {
    // Starts from a value that a call leaving it unwritten would expose. The result counts bytes,
    // not frames.
    std::uint32_t p = 0xFFFF;
    EXPECT_EQ(b.GetPosition(&p), plat::kAudioOk);
    return p;
}

} // namespace mixertest
