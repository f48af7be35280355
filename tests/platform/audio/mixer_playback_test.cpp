// Playing, looping, the end of a one-shot play, restarting, positions,
// frequency and the refusal of out-of-range values.

#include "mixer_fixture.h"

namespace mixertest {
namespace {

// Samples 0, 10, 20, ... so that an output value tells the source position.
std::vector<std::int16_t> Ramp(std::size_t n) {
    // Values stay exact only while 10 * i fits 16 bits, so n may be at most 3277. The longest ramp
    // here, 3000 samples, ends at 29990.
    std::vector<std::int16_t> out(n);
    for (std::size_t i = 0; i < n; ++i)
        out[i] = static_cast<std::int16_t>(10 * i);
    return out;
}

// Asks for 50 frames more than the 100 the buffer holds, so the end falls inside one Render call.
// Frame 99 is the last source sample, 990, and the silence must begin with the very next frame,
// without a fade or a repeat.
TEST_F(MixerTest, OneShotPlayEndsStoppedAtPositionZero) {
    auto buffer = Make16(Ramp(100));
    ASSERT_EQ(buffer->Play(0), plat::kAudioOk);
    EXPECT_EQ(Status(*buffer), plat::kStatusPlaying); // exactly 1 while playing once
    const auto frames = Render(150);
    EXPECT_EQ(frames[99].left, 990);
    EXPECT_EQ(frames[100].left, 0); // nothing after the end
    EXPECT_EQ(frames[149].left, 0);
    EXPECT_EQ(Status(*buffer), 0u);
    // The position goes back to 0 by itself at the natural end, unlike after Stop, which keeps it.
    EXPECT_EQ(Position(*buffer), 0u);
    // A later play without a reset starts from the beginning.
    buffer->Play(0);
    EXPECT_EQ(Render(3)[2].left, 20);
}

// The wrap has to be seamless: frame 99 gives 990, frame 100 gives 0 again and frame 249 gives
// 490, the value of source sample 49.
TEST_F(MixerTest, LoopingPlayWrapsAndReportsLooping) {
    auto buffer = Make16(Ramp(100));
    ASSERT_EQ(buffer->Play(plat::kPlayLooping), plat::kAudioOk);
    EXPECT_EQ(Status(*buffer), plat::kStatusPlaying | plat::kStatusLooping); // reads 5
    const auto frames = Render(250);
    for (std::size_t k : {0u, 99u, 100u, 101u, 199u, 249u})
        EXPECT_EQ(frames[k].left, static_cast<int>(10 * (k % 100))) << "frame " << k;
    // Positions are in bytes. 250 frames are two full passes of 100 plus 50 frames, and each mono
    // 16-bit frame takes 2 bytes, so the position reads 100.
    EXPECT_EQ(Position(*buffer), 50u * 2);
    EXPECT_EQ(Status(*buffer), 5u);
}

TEST_F(MixerTest, PlayingAPlayingBufferDoesNotRestartIt) {
    auto buffer = Make16(Ramp(1000));
    buffer->Play(0);
    Render(40);
    buffer->Play(0);
    // 40 frames are already played, so the next output is source sample 40, which is 400. A
    // restart would give 0 here.
    EXPECT_EQ(Render(1)[0].left, 400);
    // The looping flag is taken over.
    buffer->Play(plat::kPlayLooping);
    EXPECT_EQ(Status(*buffer), 5u);
}

TEST_F(MixerTest, StopKeepsThePositionAndRestartPlaysFromTheStart) {
    auto buffer = Make16(Ramp(3000));
    buffer->Play(0);
    Render(300);
    ASSERT_EQ(buffer->Stop(), plat::kAudioOk);
    EXPECT_EQ(Status(*buffer), 0u);
    EXPECT_EQ(Position(*buffer), 600u);
    // The fade-out still sounds for a while after Stop, but it must not move the reported position
    // from the 600 bytes (300 frames) where Stop found it.
    Render(500); // the stopped play fades out and ends
    EXPECT_EQ(Position(*buffer), 600u);
    EXPECT_EQ(Render(1)[0].left, 0);
    // Restart: stop, position 0, play.
    buffer->Stop();
    ASSERT_EQ(buffer->SetPosition(0), plat::kAudioOk);
    buffer->Play(0);
    const auto frames = Render(10);
    // Exact ramp values from the first frame on show that a start at position 0 gets no fade-in,
    // which would scale down the early samples. A start in the middle of the data does fade in.
    EXPECT_EQ(frames[0].left, 0);
    EXPECT_EQ(frames[9].left, 90);
}

// Only the two played stretches count: 1000 frames before the stop and 1000 after it make 2000
// frames, or 4000 bytes. The 1000 frames rendered while stopped add nothing.
TEST_F(MixerTest, ResumingAfterStopContinuesFromTheKeptPosition) {
    auto buffer = Make16(Constant(5000, 8000));
    buffer->Play(0);
    Render(1000);
    buffer->Stop();
    Render(1000);
    buffer->Play(0);
    Render(1000);
    EXPECT_EQ(Position(*buffer), 4000u);
}

TEST_F(MixerTest, SetPositionMovesByWholeFrames) {
    auto buffer = Make16(Ramp(1000), 1);
    EXPECT_EQ(buffer->SetPosition(41), plat::kAudioOk); // rounds down to a frame
    EXPECT_EQ(Position(*buffer), 40u);
    buffer->Play(0); // fades in from the middle of the data
    // Byte 40 is frame 20, so output frame 299 sounds source sample 319, or 3190. The check reads
    // the last of 300 frames because the fade-in has to be over for the value to be exact.
    EXPECT_EQ(Render(300)[299].left, 3190);
}

TEST_F(MixerTest, FrequencyChangesTheRateWithInterpolation) {
    auto buffer = Make16(Ramp(1000), 1, kRate);
    std::uint32_t frequency = 0;
    ASSERT_EQ(buffer->GetFrequency(&frequency), plat::kAudioOk);
    EXPECT_EQ(frequency, static_cast<std::uint32_t>(kRate));
    ASSERT_EQ(buffer->SetFrequency(kRate / 2), plat::kAudioOk);
    buffer->Play(0);
    const auto frames = Render(1000);
    // Half speed: frame k sounds source position k / 2, between two samples
    // every other frame.
    EXPECT_EQ(frames[500].left, 2500);
    // Frame 501 falls on source position 250.5, halfway between 2500 and 2510.
    EXPECT_EQ(frames[501].left, 2505);
    // 1000 output frames at half speed use up 500 source frames. The position counts source bytes,
    // not output frames.
    EXPECT_EQ(Position(*buffer), 500u * 2);
    // 0 is the format's own rate.
    ASSERT_EQ(buffer->SetFrequency(plat::kFrequencyOriginal), plat::kAudioOk);
    buffer->GetFrequency(&frequency);
    EXPECT_EQ(frequency, static_cast<std::uint32_t>(kRate));
}

TEST_F(MixerTest, AnyBufferRateLastsItsRealDuration) {
    // One second of sound at each rate lasts one second of output.
    for (std::uint32_t rate : {8000u, 11025u, 22050u, 48000u, 96000u}) {
        SCOPED_TRACE(rate);
        auto buffer = Make16(Constant(rate, 1000), 1, rate);
        buffer->Play(0);
        // The end is only pinned to within two frames either way: still playing at kRate - 2,
        // stopped by kRate + 2. That leaves room for rounding when the buffer's rate does not
        // divide evenly into the output rate.
        Render(kRate - 2);
        EXPECT_EQ(Status(*buffer), plat::kStatusPlaying);
        Render(4);
        EXPECT_EQ(Status(*buffer), 0u);
    }
}

// The values set first are all accepted and differ from the limits and from zero, so the reads at
// the end would notice a refused call that stored its argument, clamped it or reset the setting.
TEST_F(MixerTest, OutOfRangeValuesAreRefusedAndTheOldValueStays) {
    auto buffer = Make16(Constant(100, 100));
    ASSERT_EQ(buffer->SetVolume(-1234), plat::kAudioOk);
    ASSERT_EQ(buffer->SetPan(567), plat::kAudioOk);
    ASSERT_EQ(buffer->SetFrequency(12345), plat::kAudioOk);
    ASSERT_EQ(buffer->SetPosition(20), plat::kAudioOk);
    struct Refusal {
        const char* what;
        std::int32_t result;
    };
    // The calls run in the order listed while the array is built, so all refusals have happened
    // before the first result is checked. The buffer is 200 bytes long, which makes position 200
    // the first one out of range.
    const Refusal refusals[] = {
        {"volume 1", buffer->SetVolume(1)},
        {"volume -10001", buffer->SetVolume(-10001)},
        {"volume -20000", buffer->SetVolume(-20000)},
        {"pan 10001", buffer->SetPan(10001)},
        {"pan -10001", buffer->SetPan(-10001)},
        {"frequency 99", buffer->SetFrequency(99)},
        {"frequency 100001", buffer->SetFrequency(100001)},
        {"position at the end", buffer->SetPosition(200)},
        {"position past the end", buffer->SetPosition(100000)},
    };
    for (const Refusal& r : refusals)
        EXPECT_EQ(r.result, plat::kAudioInvalidParam) << r.what;
    std::int32_t volume = 0, pan = 0;
    std::uint32_t frequency = 0;
    buffer->GetVolume(&volume);
    buffer->GetPan(&pan);
    buffer->GetFrequency(&frequency);
    EXPECT_EQ(volume, -1234);
    EXPECT_EQ(pan, 567);
    EXPECT_EQ(frequency, 12345u);
    EXPECT_EQ(Position(*buffer), 20u);
    // The limits themselves are accepted.
    EXPECT_EQ(buffer->SetVolume(-10000), plat::kAudioOk);
    EXPECT_EQ(buffer->SetVolume(0), plat::kAudioOk);
    EXPECT_EQ(buffer->SetPan(-10000), plat::kAudioOk);
    EXPECT_EQ(buffer->SetPan(10000), plat::kAudioOk);
    EXPECT_EQ(buffer->SetFrequency(100), plat::kAudioOk);
    EXPECT_EQ(buffer->SetFrequency(100000), plat::kAudioOk);
}

TEST_F(MixerTest, ControlsMustBeAskedFor) {
    // Replaces the default flags with kBufferStatic alone, so no control is requested. The
    // arguments below are within the accepted ranges, so the missing control and not the value
    // decides the result. Play needs no such flag.
    auto buffer = Make16(Constant(100, 100), 1, kRate, plat::kBufferStatic);
    std::int32_t value = 0;
    std::uint32_t frequency = 0;
    EXPECT_EQ(buffer->SetVolume(-100), plat::kAudioControlUnavailable);
    EXPECT_EQ(buffer->GetVolume(&value), plat::kAudioControlUnavailable);
    EXPECT_EQ(buffer->SetPan(100), plat::kAudioControlUnavailable);
    EXPECT_EQ(buffer->SetFrequency(1000), plat::kAudioControlUnavailable);
    EXPECT_EQ(buffer->GetFrequency(&frequency), plat::kAudioControlUnavailable);
    EXPECT_EQ(buffer->Play(0), plat::kAudioOk);
}

TEST_F(MixerTest, UnplayableBuffersAreRefused) {
    const plat::WaveFormat good = {plat::kWaveFormatPcm, 1, 22050, 44100, 2, 16, 0};
    struct Case {
        const char* what;
        plat::WaveFormat format;
        std::uint32_t bytes;
    };
    // Each case starts from a fresh copy of the playable format, so changes do not pile up. Cases
    // that alter the channels or the sample size adjust blockAlign as well, so that a wrong
    // alignment is not the reason for the refusal.
    auto with = [&](auto change) {
        plat::WaveFormat f = good;
        change(f);
        return f;
    };
    const Case cases[] = {
        {"not PCM", with([](auto& f) { f.formatTag = 3; }), 100},
        {"three channels", with([](auto& f) { f.channels = 3, f.blockAlign = 6; }), 120},
        {"no channels", with([](auto& f) { f.channels = 0, f.blockAlign = 0; }), 100},
        {"24 bits", with([](auto& f) { f.bitsPerSample = 24, f.blockAlign = 3; }), 99},
        {"wrong block alignment", with([](auto& f) { f.blockAlign = 4; }), 100},
        {"zero block alignment", with([](auto& f) { f.blockAlign = 0; }), 100},
        {"rate too low", with([](auto& f) { f.samplesPerSec = 99; }), 100},
        {"rate too high", with([](auto& f) { f.samplesPerSec = 100001; }), 100},
        {"no data", good, 0},
        {"less than a frame", good, 1},
    };
    for (const Case& c : cases) {
        std::unique_ptr<plat::SoundBuffer> buffer;
        plat::BufferDescription d{kAllControls, c.bytes, c.format};
        EXPECT_NE(mixer.CreateBuffer(d, &buffer), plat::kAudioOk) << c.what;
        // A refused creation must also leave the caller's pointer null, not only return an error.
        EXPECT_EQ(buffer, nullptr) << c.what;
    }
}

TEST_F(MixerTest, LockStaysInsideTheBuffer) {
    auto buffer = Make16(Constant(50, 0));
    std::span<std::uint8_t> region;
    // The buffer is 100 bytes long. An offset at the end is refused even for zero bytes, 90 + 11
    // reaches one byte too far, and 90 + 10 ends exactly at the end and is accepted.
    EXPECT_EQ(buffer->Lock(100, 0, &region), plat::kAudioInvalidParam);
    EXPECT_EQ(buffer->Lock(90, 11, &region), plat::kAudioInvalidParam);
    ASSERT_EQ(buffer->Lock(90, 10, &region), plat::kAudioOk);
    EXPECT_EQ(region.size(), 10u);
    // Unlock may not report more bytes than were locked, nor memory outside the buffer. After both
    // refusals the correct call still succeeds, so a failed Unlock does not use up the lock.
    EXPECT_EQ(buffer->Unlock(region, 11), plat::kAudioInvalidParam);
    std::uint8_t elsewhere[4];
    EXPECT_EQ(buffer->Unlock({elsewhere, 4}, 4), plat::kAudioInvalidParam);
    EXPECT_EQ(buffer->Unlock(region, 10), plat::kAudioOk);
}

TEST_F(MixerTest, DestroyingAPlayingBufferRemovesItFromTheMix) {
    auto keep = Make16(Constant(10000, 1000));
    auto gone = Make16(Constant(10000, 5000));
    keep->Play(0);
    gone->Play(0);
    EXPECT_EQ(Settled().left, 6000);
    gone.reset();
    // The very next frame holds only the remaining sound: destruction takes effect at once, with
    // no fade-out of the destroyed one.
    EXPECT_EQ(Render(1)[0].left, 1000);
    auto again = Make16(Constant(10000, 300)); // reuses the free slot
    again->Play(0);
    EXPECT_EQ(Render(1)[0].left, 1300);
}

} // namespace
} // namespace mixertest
