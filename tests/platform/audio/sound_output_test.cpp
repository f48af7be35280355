// The shared sound output and the simple sound player on it, without a device.

#include "plat/audio_device.h"
#include "plat/audio_player.h"
#include "plat/backend.h"
#include "plat/input.h"
#include "plat/message_loop.h"
#include "wave_builder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace wavetest {
namespace {

// Gives each test its own directory with one known sound file, and an output that needs no device.
// Player, mute flag and opener are global to the process, so setup and teardown put them back
// between tests.
class SoundOutputTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::SetAudioStreamOpener(nullptr);
        // The test's name is part of the path, so different tests never write to or delete the
        // same directory.
        root_ =
            std::filesystem::temp_directory_path() /
            ("kvrn-player-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(root_ / "sound");
        // 2205 samples at 22050 Hz last a tenth of a second, at a constant level of 9000.
        Write("Rifle fire.wav", Wave16(std::vector<std::int16_t>(2205, 9000), 1, 22050));
    }
    void TearDown() override {
        plat::StopSoundFile();
        // The mute flag outlives the output, so it would carry over to the next test if it were
        // left set.
        plat::SetAudioMuted(false);
        std::filesystem::remove_all(root_);
    }
    void Write(const std::string& name, const Bytes& bytes) {
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before a test opens it.
        std::ofstream(root_ / "sound" / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }
    // The path as the game builds it: directory + "\sound\" + a lower-case name.
    std::string GamePath(const std::string& name) const {
        // Backslashes are used on every platform, so the player has to translate them as well as
        // ignore case.
        return root_.string() + "\\sound\\" + name;
    }

    // Mixes 400 stereo frames and returns the left sample of the last one, index 798, to get past
    // any fade at the start. Each call moves the playing sounds on by 400 frames.
    static int Level(plat::Mixer& mixer) {
        std::int16_t out[2 * 400];
        mixer.Mix(out, 400);
        return out[2 * 399];
    }

    std::filesystem::path root_;
};

TEST_F(SoundOutputTest, TheOutputIsSharedAndClosesWithItsLastHolder) {
    EXPECT_EQ(plat::CurrentAudio(), nullptr);
    auto first = plat::OpenAudio();
    auto second = plat::OpenAudio();
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->OutputRate(), plat::Mixer::kDefaultRate);
    first.reset();
    EXPECT_NE(plat::CurrentAudio(), nullptr);
    second.reset();
    // The global access must not hold the output itself, or it would stay open here after both
    // holders are gone.
    EXPECT_EQ(plat::CurrentAudio(), nullptr);
}

TEST_F(SoundOutputTest, MutingIsKeptForAnOutputOpenedLater) {
    plat::SetAudioMuted(true);
    auto mixer = plat::OpenAudio();
    EXPECT_TRUE(mixer->Muted());
    plat::SetAudioMuted(false);
    EXPECT_FALSE(mixer->Muted());
}

TEST_F(SoundOutputTest, TheOutputIsMutedWhileTheProgramIsInactive) {
    auto mixer = plat::OpenAudio();
    // Takes messages until the queue is empty, so the checks that follow see the state after
    // everything the focus change has queued.
    auto focus = [](bool gained) {
        plat::input::FocusChanged(gained);
        plat::Message message;
        while (plat::PeekMessage(&message)) {
        }
    };
    focus(true);
    EXPECT_FALSE(mixer->Muted());
    focus(false);
    EXPECT_TRUE(mixer->Muted());
    focus(true);
    EXPECT_FALSE(mixer->Muted());
    mixer.reset();
    plat::ResetWindowSystem();
}

TEST_F(SoundOutputTest, AnOpenerChoosesTheRate) {
    struct FakeStream : plat::AudioStream {
        int Rate() const override { return 22050; }
    };
    int opened = 0;
    // The opener receives a function that makes the mixer and passes it the rate its stream runs
    // at. That rate, not the default one, becomes the mixer's output rate.
    plat::SetAudioStreamOpener([&](const auto& makeMixer) {
        ++opened;
        makeMixer(22050);
        return std::make_unique<FakeStream>();
    });
    auto mixer = plat::OpenAudio();
    EXPECT_EQ(mixer->OutputRate(), 22050);
    // While mixer holds the output, a second open shares it and does not call the opener again, so
    // the count stays at 1.
    plat::OpenAudio();
    EXPECT_EQ(opened, 1);
    mixer.reset();
    // The opener refers to the local variable opened, so it must be gone before this function
    // returns.
    plat::SetAudioStreamOpener(nullptr);
}

TEST_F(SoundOutputTest, PlayerPlaysAFileFoundWithoutRegardToCase) {
    ASSERT_TRUE(plat::PlaySoundFile(GamePath("rifle fire.wav")));
    EXPECT_TRUE(plat::SoundFilePlaying());
    auto mixer = plat::CurrentAudio();
    ASSERT_NE(mixer, nullptr);
    EXPECT_EQ(Level(*mixer), 9000);
    // The player is not muted while the program is inactive.
    plat::SetAudioMuted(true);
    EXPECT_EQ(Level(*mixer), 9000);
    // A tenth of a second at 22050 Hz ends within a tenth of a second.
    std::int16_t out[2 * 4410];
    // The two Level calls have already taken 800 frames, so the sound has 5210 output frames in
    // all to finish in.
    mixer->Mix(out, 4410);
    EXPECT_FALSE(plat::SoundFilePlaying());
}

TEST_F(SoundOutputTest, PlayerStopsTheOldSoundForANewOneAndForNothing) {
    // One second of sound is far longer than the 400 frames Level mixes, so it is still playing
    // when the missing file is requested. That failed request is therefore what stops it.
    Write("other.wav", Wave16(std::vector<std::int16_t>(22050, 500), 1, 22050));
    ASSERT_TRUE(plat::PlaySoundFile(GamePath("Rifle fire.wav")));
    ASSERT_TRUE(plat::PlaySoundFile(GamePath("OTHER.wav")));
    EXPECT_EQ(Level(*plat::CurrentAudio()), 500);
    EXPECT_FALSE(plat::PlaySoundFile(GamePath("missing.wav")));
    EXPECT_FALSE(plat::SoundFilePlaying());
    EXPECT_EQ(plat::CurrentAudio(), nullptr); // nothing holds the output
}

TEST_F(SoundOutputTest, PlayerRefusesFilesItCannotPlay) {
    // The form and its format chunk are well made, but there is no data chunk to play.
    Write("bad.wav", Riff({Chunk("fmt ", FormatBody(Pcm(1, 22050, 16)))}));
    EXPECT_FALSE(plat::PlaySoundFile(GamePath("bad.wav")));
    EXPECT_FALSE(plat::SoundFilePlaying());
}

} // namespace
} // namespace wavetest
