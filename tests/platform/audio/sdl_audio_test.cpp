// The SDL audio device as the output's stream, on SDL's dummy driver (no
// sound hardware needed): the callback thread plays the mixer, and a driver
// that cannot be opened falls back to the dummy device, saying so once.

#include "plat/audio_device.h"
#include "plat/audio_sdl.h"

#include <SDL.h>
#include <chrono>
#include <gtest/gtest.h>
#include <string>
#include <thread>

namespace {

class SdlAudioTest : public ::testing::Test {
protected:
    void SetUp() override { plat::UseSdlAudio(); }
    void TearDown() override {
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        plat::SetAudioStreamOpener(nullptr);
    }

    // Plays a twentieth of a second and waits (with a generous bound) for the
    // device's callback to play it to the end.
    static bool PlaysToTheEnd(plat::Mixer& mixer) {
        plat::BufferDescription d;
        d.flags = plat::kBufferStatic;
        d.format = {plat::kWaveFormatPcm, 1, 22050, 44100, 2, 16, 0};
        d.bytes = 2 * 22050 / 20;
        std::unique_ptr<plat::SoundBuffer> buffer;
        if (mixer.CreateBuffer(d, &buffer) != plat::kAudioOk)
            return false;
        buffer->Play(0);
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        std::uint32_t status = plat::kStatusPlaying;
        while (status != 0 && std::chrono::steady_clock::now() < limit) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            buffer->GetStatus(&status);
        }
        return status == 0;
    }
};

TEST_F(SdlAudioTest, TheCallbackPlaysTheMixer) {
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    auto mixer = plat::OpenAudio();
    EXPECT_GT(mixer->OutputRate(), 0);
    EXPECT_TRUE(PlaysToTheEnd(*mixer));
}

TEST_F(SdlAudioTest, ADeviceThatCannotBeOpenedFallsBackToTheDummyOnce) {
    testing::internal::CaptureStderr();
    for (int i = 0; i < 2; ++i) {
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "no-such-driver");
        auto mixer = plat::OpenAudio();
        EXPECT_TRUE(PlaysToTheEnd(*mixer));
    }
    const std::string said = testing::internal::GetCapturedStderr();
    const auto first = said.find("no audio device");
    ASSERT_NE(first, std::string::npos) << said;
    EXPECT_EQ(said.find("no audio device", first + 1), std::string::npos) << said;
}

// Without a sound card ALSA would print its own "ALSA lib ..." lines; the
// program's one line is all that is said.
TEST_F(SdlAudioTest, AlsaSaysNothingOfMissingCards) {
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "alsa");
    testing::internal::CaptureStderr();
    {
        auto mixer = plat::OpenAudio();
        EXPECT_TRUE(PlaysToTheEnd(*mixer));
    }
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said.find("ALSA lib"), std::string::npos) << said;
}

} // namespace
