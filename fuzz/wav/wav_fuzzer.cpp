// Feeds arbitrary bytes to the wave reader the way a sound is loaded: the
// block's format and data, then a playback buffer made from them and mixed.

#include "engine/sound/wave.h"
#include "plat/audio.h"
#include "plat/audio_wave.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    GWave wave;
    if (!wave.LoadBytes({data, size}))
        return 0;
    plat::WaveFormat format;
    wave.GetFormat(&format);
    const std::uint32_t bytes = wave.GetDataSize();
    std::vector<std::uint8_t> copy = wave.ReadData();
    if (copy.size() != bytes)
        __builtin_trap();
    (void)plat::ParseWave({data, size});

    // Keep the mixer's work small: long data adds nothing but time.
    if (bytes == 0 || bytes > (1u << 16))
        return 0;
    plat::Mixer mixer(8000);
    plat::BufferDescription description{0xE2, bytes, format};
    std::unique_ptr<plat::SoundBuffer> buffer;
    if (mixer.CreateBuffer(description, &buffer) != plat::kAudioOk)
        return 0;
    std::span<std::uint8_t> region;
    if (buffer->Lock(0, 0, &region) != plat::kAudioOk)
        __builtin_trap();
    const std::uint32_t written = wave.ReadData(region);
    buffer->Unlock(region, written);
    // The last data byte picks a rate so that resampling is exercised too.
    buffer->SetFrequency(100 + (copy.back() * 997u) % 99901u);
    buffer->Play(copy.front() & 1u);
    std::int16_t out[2 * 256];
    mixer.Mix(out, 256);
    buffer->SetPosition(bytes / 2);
    mixer.Mix(out, 256);
    return 0;
}
