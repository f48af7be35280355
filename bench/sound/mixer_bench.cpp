// Mixing cost: 16 voices, looping and one-shot, at mixed rates and with
// volume and pan set, rendered in device-sized blocks. core_fraction is the
// share of one core that real-time playback of the same mix would take.

#include "plat/audio.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <ctime>
#include <memory>
#include <numbers>
#include <vector>

namespace {

constexpr std::size_t kOutputRate = 48000;
constexpr std::size_t kBlock = 1024;
constexpr int kVoices = 16;

std::unique_ptr<plat::SoundBuffer> MakeVoice(plat::Mixer& mixer, std::uint32_t rate,
                                             std::uint16_t channels, std::uint16_t bits,
                                             double seconds) {
    plat::BufferDescription d;
    d.flags = plat::kBufferStatic | plat::kBufferCtrlVolume | plat::kBufferCtrlPan |
              plat::kBufferCtrlFrequency;
    d.format = {plat::kWaveFormatPcm,
                channels,
                rate,
                0,
                static_cast<std::uint16_t>(channels * bits / 8),
                bits,
                0};
    d.format.avgBytesPerSec = rate * d.format.blockAlign;
    const auto frames = static_cast<std::uint32_t>(rate * seconds);
    d.bytes = frames * d.format.blockAlign;
    std::unique_ptr<plat::SoundBuffer> buffer;
    mixer.CreateBuffer(d, &buffer);
    std::span<std::uint8_t> region;
    buffer->Lock(0, 0, &region);
    for (std::size_t i = 0; i < region.size(); ++i)
        region[i] = static_cast<std::uint8_t>(
            127 + 100 * std::sin(2 * std::numbers::pi * 440.0 * static_cast<double>(i) / rate));
    buffer->Unlock(region, static_cast<std::uint32_t>(region.size()));
    return buffer;
}

void BM_MixSixteenVoices(benchmark::State& state) {
    plat::Mixer mixer(static_cast<int>(kOutputRate));
    const std::uint32_t rates[] = {8000, 11025, 22050, 44100, 48000, 32000, 16000, 22050};
    std::vector<std::unique_ptr<plat::SoundBuffer>> voices;
    for (int i = 0; i < kVoices; ++i) {
        const bool looping = i % 2 == 0;
        auto voice = MakeVoice(mixer, rates[i % 8], i % 3 == 0 ? 2 : 1, i % 4 == 1 ? 8 : 16,
                               looping ? 2.0 : 0.3);
        voice->SetVolume(-(i * 400));
        voice->SetPan((i - 8) * 1000);
        if (i % 5 == 0)
            voice->SetFrequency(rates[i % 8] * 9 / 10);
        voice->Play(looping ? plat::kPlayLooping : 0);
        voices.push_back(std::move(voice));
    }
    std::vector<std::int16_t> out(kBlock * 2);
    const std::clock_t started = std::clock();
    for (auto _ : state) {
        for (std::size_t done = 0; done < kOutputRate; done += kBlock) {
            mixer.Mix(out.data(), std::min(kBlock, kOutputRate - done));
            // One-shot voices are restarted when they end, as the game does.
            for (auto& voice : voices) {
                std::uint32_t status = 0;
                voice->GetStatus(&status);
                if (status == 0) {
                    voice->Stop();
                    voice->SetPosition(0);
                    voice->Play(0);
                }
            }
        }
        benchmark::DoNotOptimize(out.data());
    }
    // Each iteration renders one second of audio: processor seconds per
    // second of sound is the share of one core.
    const double cpuSeconds = static_cast<double>(std::clock() - started) / CLOCKS_PER_SEC;
    state.counters["core_fraction"] = cpuSeconds / static_cast<double>(state.iterations());
}
BENCHMARK(BM_MixSixteenVoices)->Unit(benchmark::kMillisecond);

} // namespace
