// Gains of volume and pan settings, sample formats, and clamping of the mix.

#include "mixer_fixture.h"

namespace mixertest {
namespace {

// Turns hundredths of a decibel into a gain: dividing by 2000 is dividing by 100 and then by 20.
// -2000 gives 0.1 and -600 about 0.501.
double Db(std::int32_t hundredths) {
    return std::pow(10.0, hundredths / 2000.0);
}

struct LevelCase {
    std::int32_t volume;
    std::int32_t pan;
    double left; // expected gain
    double right;
};

// Pan lowers the side it moves away from and leaves the other alone. With volume -1250 and pan
// 1000 the left side gets -1250 - 1000 = -2250 and the right stays at -1250; with -9000 and 2000
// the left reaches -11000 and falls silent.
TEST_F(MixerTest, VolumeAndPanFollowTheDecibelLaws) {
    const LevelCase cases[] = {
        {0, 0, 1.0, 1.0},
        {-600, 0, Db(-600), Db(-600)}, // about half
        {-2000, 0, 0.1, 0.1},
        {-10000, 0, 0.0, 0.0}, // the bottom is silence
        {0, -10000, 1.0, 0.0}, // left only
        {0, 10000, 0.0, 1.0},  // right only
        {0, -2000, 1.0, 0.1},  // pan attenuates the opposite side
        {0, 600, Db(-600), 1.0},
        {-1250, 1000, Db(-2250), Db(-1250)}, // volume and pan add up
        {-9000, 2000, 0.0, Db(-9000)},       // sum below -10000 is silence
    };
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "volume " << c.volume << " pan " << c.pan);
        auto buffer = Make16(Constant(4000, 20000));
        ASSERT_EQ(buffer->SetVolume(c.volume), plat::kAudioOk);
        ASSERT_EQ(buffer->SetPan(c.pan), plat::kAudioOk);
        ASSERT_EQ(buffer->Play(plat::kPlayLooping), plat::kAudioOk);
        const Frame f = Settled();
        // The margin of 2 leaves room for rounding in the gain and in the sample.
        EXPECT_NEAR(f.left, 20000 * c.left, 2);
        EXPECT_NEAR(f.right, 20000 * c.right, 2);
    }
}

TEST_F(MixerTest, SampleFormatsDecodeToTheSameLevels) {
    struct FormatCase {
        std::uint16_t channels;
        std::uint16_t bits;
        std::vector<std::uint8_t> frame; // one frame, repeated
        int left;
        int right;
    };
    // 8-bit samples are centred on 128 and scaled by 256: 192 becomes 64 * 256 = 16384. 16-bit
    // ones are signed and low byte first: 0x10, 0x27 is 0x2710 = 10000, and 0xF0, 0xD8 is 0xD8F0 =
    // -10000.
    const FormatCase cases[] = {
        {1, 8, {128 + 64}, 16384, 16384}, // unsigned around 128
        {1, 8, {0}, -32768, -32768},      {1, 16, {0x10, 0x27}, 10000, 10000},
        {2, 8, {255, 128}, 127 * 256, 0}, {2, 16, {0xF0, 0xD8, 0x10, 0x27}, -10000, 10000},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.channels << " channels, " << c.bits << " bits");
        plat::BufferDescription d;
        d.flags = kAllControls;
        d.format = {plat::kWaveFormatPcm,
                    c.channels,
                    11025,
                    0,
                    static_cast<std::uint16_t>(c.channels * c.bits / 8),
                    c.bits,
                    0};
        std::vector<std::uint8_t> bytes;
        // At 11025 Hz, 500 frames last for 2000 output frames, more than Settled renders. Since
        // the frames are identical, the change of rate cannot alter the level.
        for (int i = 0; i < 500; ++i)
            bytes.insert(bytes.end(), c.frame.begin(), c.frame.end());
        d.bytes = static_cast<std::uint32_t>(bytes.size());
        auto buffer = MakeFilled(d, bytes.data());
        ASSERT_EQ(buffer->Play(plat::kPlayLooping), plat::kAudioOk);
        const Frame f = Settled();
        EXPECT_EQ(f.left, c.left);
        EXPECT_EQ(f.right, c.right);
    }
}

TEST_F(MixerTest, TheMixIsClampedNeverWrapped) {
    auto a = Make16(Constant(2000, 30000));
    auto b = Make16(Constant(2000, 30000));
    a->Play(plat::kPlayLooping);
    b->Play(plat::kPlayLooping);
    // The sum is 60000. Cut down to 16 bits it would wrap to -5536; clamped it stays at 32767.
    EXPECT_EQ(Settled().left, 32767);
    a->Stop();
    b->Stop();
    // Lets the stopped pair fade out before the negative pair starts.
    Render(1000);
    auto c = Make16(Constant(2000, -30000));
    auto d = Make16(Constant(2000, -30000));
    c->Play(plat::kPlayLooping);
    d->Play(plat::kPlayLooping);
    const Frame f = Settled();
    EXPECT_EQ(f.left, -32768);
    EXPECT_EQ(f.right, -32768);
}

TEST_F(MixerTest, NothingPlayingRendersSilence) {
    // Created but never played. Render fills its output with a non-zero value first, so the mixer
    // has to write the zeros itself.
    auto buffer = Make16(Constant(100, 20000));
    for (const Frame& f : Render(64)) {
        EXPECT_EQ(f.left, 0);
        EXPECT_EQ(f.right, 0);
    }
}

TEST_F(MixerTest, MutingSilencesAllButGlobalFocusBuffersWhileTheyPlayOn) {
    // Both buffers play once without looping. The test renders 3100 frames in all, far short of
    // 100000, so neither reaches its end.
    auto game = Make16(Constant(100000, 10000));
    auto global = Make16(Constant(100000, 1000), 1, kRate, kAllControls | plat::kBufferGlobalFocus);
    game->Play(0);
    global->Play(0);
    Render(100);
    mixer.SetMuted(true);
    EXPECT_TRUE(mixer.Muted());
    EXPECT_EQ(Settled().left, 1000);
    const std::uint32_t before = Position(*game);
    Render(1000);
    EXPECT_EQ(Position(*game) - before, 2000u); // still advancing, 2 bytes a frame
    EXPECT_EQ(Status(*game), plat::kStatusPlaying);
    mixer.SetMuted(false);
    // Both are heard again: 10000 + 1000.
    EXPECT_EQ(Settled().left, 11000);
}

} // namespace
} // namespace mixertest
