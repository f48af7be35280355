// The device's callback thread mixes while the game thread creates, changes
// and destroys buffers: every operation takes the device lock.

#include "mixer_fixture.h"

#include <atomic>
#include <thread>

namespace mixertest {
namespace {

TEST_F(MixerTest, MixingOnTheCallbackThreadWhileBuffersChange) {
    std::atomic<bool> done{false};
    std::atomic<int> blocks{0};
    std::thread callback([&] {
        std::vector<std::int16_t> out(2 * 256);
        while (!done.load()) {
            mixer.Mix(out.data(), 256);
            blocks.fetch_add(1);
        }
    });
    const auto samples = Sine(2000, 300, 10000);
    for (int round = 0; round < 200; ++round) {
        auto a = Make16(samples);
        auto b = Make16(samples, 2, 22050);
        a->Play(plat::kPlayLooping);
        b->Play(0);
        a->SetVolume(-(round * 37 % 10000));
        b->SetPan(round * 91 % 20001 - 10000);
        a->SetFrequency(1000 + round * 101);
        std::uint32_t status = 0;
        a->GetStatus(&status);
        EXPECT_EQ(status, plat::kStatusPlaying | plat::kStatusLooping);
        b->Stop();
        b->SetPosition(0);
        b->Play(0);
        mixer.SetMuted(round % 2 == 0);
    }
    while (blocks.load() < 10)
        std::this_thread::yield();
    done = true;
    callback.join();
    // Everything destroyed: the mix is silent again.
    mixer.SetMuted(false);
    EXPECT_EQ(Settled().left, 0);
}

} // namespace
} // namespace mixertest
