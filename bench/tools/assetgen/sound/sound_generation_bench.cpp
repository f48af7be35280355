// How long the build spends making sounds. The whole sound directory should
// take well under half a minute on two cores.

#include "tools/assetgen/sound/src/catalogue.h"
#include "tools/assetgen/sound/src/finish.h"
#include "tools/assetgen/sound/src/generate.h"
#include "tools/assetgen/sound/src/speech/narrator.h"

#include <benchmark/benchmark.h>
#include <filesystem>

namespace {

using namespace assetgen::sound;

// One iteration is a pass over the whole catalogue except the remarks, so the reported time is for
// the set and not for one sound.
void BM_RenderAllSynthesisedSounds(benchmark::State& state) {
    for (auto _ : state)
        for (const SoundEntry& entry : soundCatalogue())
            if (entry.use != Use::Remark)
                benchmark::DoNotOptimize(renderEffect(entry));
}
BENCHMARK(BM_RenderAllSynthesisedSounds)->Unit(benchmark::kMillisecond);

void BM_SpeakOneRemark(benchmark::State& state) {
    // Constructed outside the loop, so its setup cost is not part of the measured time.
    Narrator narrator;
    for (auto _ : state)
        benchmark::DoNotOptimize(narrator.say("There's a top-notch trophy bear!"));
}
BENCHMARK(BM_SpeakOneRemark)->Unit(benchmark::kMillisecond);

void BM_GenerateSoundDirectory(benchmark::State& state) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "kvrn-sound-bench";
    for (auto _ : state)
        generateSounds(dir);
    // Runs after the timed loop, so deleting the output does not count.
    std::filesystem::remove_all(dir);
}
// One iteration is fixed, so the library does not repeat the job to gather samples. Real time also
// counts waiting and work done on other threads.
BENCHMARK(BM_GenerateSoundDirectory)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace
