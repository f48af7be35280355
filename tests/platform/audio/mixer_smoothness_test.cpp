// Changes while a sound plays never click: the step between neighbouring
// output samples stays close to the sound's own largest step.

#include "mixer_fixture.h"

#include <functional>

namespace mixertest {
namespace {

int LargestStep(const std::vector<Frame>& frames) {
    int largest = 0;
    for (std::size_t i = 1; i < frames.size(); ++i) {
        largest = std::max(largest, std::abs(frames[i].left - frames[i - 1].left));
        largest = std::max(largest, std::abs(frames[i].right - frames[i - 1].right));
    }
    return largest;
}

struct Change {
    const char* what;
    std::function<void(plat::SoundBuffer&, plat::Mixer&)> apply;
};

TEST_F(MixerTest, ChangesWhilePlayingAreRamped) {
    // A 100 Hz sine at 20000: its own largest step is about 285.
    const auto sine = Sine(kRate, 100, 20000);
    const Change changes[] = {
        {"volume to silence", [](auto& b, auto&) { b.SetVolume(-10000); }},
        {"volume from silence", [](auto& b, auto&) { b.SetVolume(0); }},
        {"pan hard left", [](auto& b, auto&) { b.SetPan(-10000); }},
        {"pan hard right", [](auto& b, auto&) { b.SetPan(10000); }},
        {"mute", [](auto&, auto& m) { m.SetMuted(true); }},
        {"stop", [](auto& b, auto&) { b.Stop(); }},
        {"jump to the opposite phase", [](auto& b, auto&) { b.SetPosition(2 * 330); }},
        {"restart",
         [](auto& b, auto&) {
             b.Stop();
             b.SetPosition(0);
             b.Play(0);
         }},
        {"frequency halved", [](auto& b, auto&) { b.SetFrequency(kRate / 2); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        mixer.SetMuted(false);
        auto buffer = Make16(sine);
        if (std::string(change.what) == "volume from silence")
            buffer->SetVolume(-10000);
        buffer->Play(plat::kPlayLooping);
        auto frames = Render(110); // a peak of the sine: the worst moment
        change.apply(*buffer, mixer);
        auto after = Render(2000);
        frames.insert(frames.end(), after.begin(), after.end());
        EXPECT_LT(LargestStep(frames), 500);
    }
}

TEST_F(MixerTest, RampsEndAtTheExactTarget) {
    auto buffer = Make16(Constant(10000, 16000));
    buffer->Play(0);
    Render(10);
    buffer->SetVolume(-600);
    const auto frames = Render(kRate * plat::Mixer::kRampMilliseconds / 1000 + 1);
    EXPECT_GT(frames.front().left, 15000); // moving, not jumping
    EXPECT_NEAR(frames.back().left, 16000 * std::pow(10.0, -0.3), 1);
}

} // namespace
} // namespace mixertest
