// The sound system: id lookup, on-demand loading and unloading, playing,
// the enable switch, adjusted plays and a closed system.

#include "sound_fixture.h"

namespace soundtest {
namespace {

// Creating the system reads no wave file: b.wav is never written, yet its row gets a buffer and a
// path. Playing a known but unloaded sound gives -1, unlike an unknown id, which gives 0.
TEST_F(SoundTest, CreateBuildsOneUnloadedBufferPerRow) {
    Write("a.wav", Level(1000));
    GDXSound& sound = Create({Entry(140, "a.wav"), Entry(141, "b.wav")});
    EXPECT_EQ(sound.Count(), 2);
    ASSERT_NE(sound.Find(140), nullptr);
    EXPECT_FALSE(sound.Find(140)->Loaded());
    EXPECT_EQ(sound.Find(140)->Buffer(), nullptr);
    EXPECT_EQ(sound.Find(141)->Path(), root_.string() + "\\sound\\b.wav");
    EXPECT_EQ(sound.Find(140)->Capabilities(), 0xE2u);
    EXPECT_EQ(sound.Find(999), nullptr);
    EXPECT_EQ(sound.Play(140, 0), -1); // not loaded
}

TEST_F(SoundTest, LookupUsesTheFirstRowOfAnIdInAnyOrder) {
    Write("first.wav", Level(1000));
    Write("second.wav", Level(2000));
    Write("third.wav", Level(4000));
    // The ids are deliberately out of order and 7 appears twice. Hearing 1000 and not 2000 or 3000
    // shows that the first row of 7 was loaded and played, and the second was not.
    GDXSound& sound =
        Create({Entry(300, "third.wav"), Entry(7, "first.wav"), Entry(7, "second.wav")});
    const std::int32_t ids[] = {7, 300};
    ASSERT_EQ(sound.LoadSounds(ids, 2), 1);
    EXPECT_EQ(sound.Play(7, 0), 0);
    EXPECT_EQ(Mixed(), 1000);
    EXPECT_EQ(sound.Play(300, 0), 0);
    // Sounds add up in the mix: 1000 from id 7, which is still playing, plus 4000 from id 300.
    EXPECT_EQ(Mixed(), 5000);
    // An id not in the table does nothing, also right after another played.
    EXPECT_EQ(sound.Play(8, 0), 0);
    EXPECT_EQ(sound.Stop(8), 0);
    // If an unknown id fell back to the sound used last, this would make id 300 quieter and the
    // mix would drop below 5000.
    EXPECT_EQ(sound.SetVolume(8, -100), 0);
    EXPECT_EQ(Mixed(), 5000);
}

TEST_F(SoundTest, LoadingTwiceLoadsOnceAndUnloadingFreesEverything) {
    Write("a.wav", Level(1000));
    GDXSound& sound = Create({Entry(1, "a.wav")});
    const std::int32_t id[] = {1};
    sound.LoadSounds(id, 1);
    GDXSoundBuffer* buffer = sound.Find(1);
    // The address is kept to compare after the second load; a reload would have replaced the
    // playback buffer.
    plat::SoundBuffer* playback = buffer->Buffer();
    ASSERT_NE(playback, nullptr);
    EXPECT_NE(buffer->Data(), nullptr); // the block stays while loaded
    sound.LoadSounds(id, 1);
    EXPECT_EQ(buffer->Buffer(), playback);

    // Unloading drops the playback buffer and the data block but keeps the GDXSoundBuffer object,
    // so the pointer from Find stays usable and the sound can be loaded again.
    sound.UnloadSounds(id, 1);
    EXPECT_FALSE(buffer->Loaded());
    EXPECT_EQ(buffer->Buffer(), nullptr);
    EXPECT_EQ(buffer->Data(), nullptr);
    EXPECT_EQ(sound.Play(1, 0), -1);
    sound.UnloadSounds(id, 1); // unloading an unloaded sound does nothing
    EXPECT_EQ(buffer->Buffer(), nullptr);

    sound.LoadSounds(id, 1); // and it can be loaded again
    EXPECT_EQ(sound.Play(1, 0), 0);
    EXPECT_EQ(Mixed(), 1000);
}

TEST_F(SoundTest, FileNamesAreFoundWithoutRegardToCase) {
    Write("Rifle Fire.wav", Level(1500));
    GDXSound& sound = Create({Entry(16, "rifle fire.WAV")});
    const std::int32_t id[] = {16};
    sound.LoadSounds(id, 1);
    EXPECT_TRUE(sound.Find(16)->Loaded());
}

TEST_F(SoundTest, PlayingWhilePlayingDoesNotRestartButARestartDoes) {
    // Sample i has the value i, so the mixed value tells the play position. The first 1000 frames
    // end at 999; if the second Play restarted the sound, the next 1000 would end there again and
    // not at 1999.
    std::vector<std::int16_t> ramp(20000);
    for (std::size_t i = 0; i < ramp.size(); ++i)
        ramp[i] = static_cast<std::int16_t>(i);
    Write("ramp.wav", wavetest::Wave16(ramp, 1, 44100));
    GDXSound& sound = Create({Entry(5, "ramp.wav")});
    const std::int32_t id[] = {5};
    sound.LoadSounds(id, 1);
    sound.Play(5, 0);
    Mixed(1000);
    sound.Play(5, 0);
    EXPECT_EQ(Mixed(1000), 1999);
    EXPECT_EQ(StatusOf(sound, 5), plat::kStatusPlaying);
    // Restart: stop, position 0, play.
    EXPECT_EQ(sound.Stop(5), 0);
    EXPECT_EQ(sound.SetPosition(5, 0), 0);
    EXPECT_EQ(sound.Play(5, 0), 0);
    EXPECT_EQ(Mixed(1000), 999);
}

TEST_F(SoundTest, StatusReadsOneWhilePlayingOnceFiveLoopingAndZeroAtTheEnd) {
    Write("short.wav", Level(800, 2205)); // a tenth of a second
    // Both ids use the same file but have their own buffers, so one can end while the other loops.
    GDXSound& sound = Create({Entry(185, "short.wav"), Entry(262, "short.wav")});
    const std::int32_t ids[] = {185, 262};
    sound.LoadSounds(ids, 2);
    sound.Play(185, 0);
    sound.Play(262, 1);
    EXPECT_EQ(StatusOf(sound, 185), 1u);
    EXPECT_EQ(StatusOf(sound, 262), 5u);
    // A fifth of a second, twice the length of the file: the single play has ended and the loop
    // goes on.
    Mixed(44100 / 5);
    EXPECT_EQ(StatusOf(sound, 185), 0u);
    EXPECT_EQ(StatusOf(sound, 262), 5u);
    // A one-shot play that ended starts again from the beginning.
    sound.Play(185, 0);
    EXPECT_EQ(StatusOf(sound, 185), 1u);
    // A twentieth of a second is half the file, so the sound is still playing only if it began
    // again at the start.
    Mixed(44100 / 20);
    EXPECT_EQ(StatusOf(sound, 185), 1u);
}

TEST_F(SoundTest, EnableOffStopsEverythingAndOnlyPlayIsRefused) {
    Write("a.wav", Level(1000));
    Write("b.wav", Level(2000));
    GDXSound& sound = Create({Entry(1, "a.wav"), Entry(2, "b.wav"), Entry(3, "b.wav")});
    const std::int32_t ids[] = {1, 2};
    sound.LoadSounds(ids, 2);
    sound.Play(1, 1);
    sound.Play(2, 0);
    // Stops the looping and the single play alike. A later Play returns 0 as if it had worked, so
    // the status is what shows that nothing started.
    sound.Enable(false);
    EXPECT_FALSE(sound.IsEnabled());
    EXPECT_EQ(StatusOf(sound, 1), 0u);
    EXPECT_EQ(StatusOf(sound, 2), 0u);
    EXPECT_EQ(sound.Play(1, 0), 0);
    EXPECT_EQ(StatusOf(sound, 1), 0u);
    // Everything else goes on while sound is off.
    EXPECT_EQ(sound.SetVolume(1, -500), plat::kAudioOk);
    std::int32_t volume = 0;
    EXPECT_EQ(sound.GetVolume(1, &volume), plat::kAudioOk);
    EXPECT_EQ(volume, -500);
    const std::int32_t third[] = {3};
    sound.LoadSounds(third, 1);
    EXPECT_TRUE(sound.Find(3)->Loaded());
    sound.Enable(true);
    EXPECT_EQ(sound.Play(1, 0), 0);
    EXPECT_EQ(StatusOf(sound, 1), 1u);
}

TEST_F(SoundTest, PlayAdjustedPlaysOnlyWhenTheSettingIsAccepted) {
    Write("a.wav", Level(1000));
    GDXSound& sound = Create({Entry(1, "a.wav")});
    const std::int32_t id[] = {1};
    sound.LoadSounds(id, 1);
    struct Case {
        int kind;
        std::int32_t value;
        bool plays;
    };
    const Case cases[] = {
        {GDXSound::kAdjustVolume, -2 * 6000, false}, // beyond -10000: refused, silent
        {GDXSound::kAdjustVolume, -2 * 300, true},
        {GDXSound::kAdjustPan, 6283, true},
        {GDXSound::kAdjustPan, -10001, false},
        {GDXSound::kAdjustFrequency, 22050 + 1999, true},
        {GDXSound::kAdjustFrequency, 50, false},
        {GDXSound::kAdjustFrequency, 0, true}, // the file's own rate
        {7, 0, false},
    };
    // PlayAdjusted returns 0 whether or not the sound starts, so the status decides. The Stop
    // before it keeps a play from the previous case from being counted.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " value " << c.value);
        sound.Stop(1);
        EXPECT_EQ(sound.PlayAdjusted(1, c.kind, c.value, 0), 0);
        EXPECT_EQ(StatusOf(sound, 1), c.plays ? 1u : 0u);
    }
    std::uint32_t frequency = 0;
    EXPECT_EQ(sound.GetFrequency(1, &frequency), plat::kAudioOk);
    // The refused 50 changed nothing, and the value 0 then replaced 24049 with the file's own
    // 22050.
    EXPECT_EQ(frequency, 22050u);
    std::int32_t volume = 0;
    sound.GetVolume(1, &volume);
    // The accepted -600 outlasts the pan and frequency cases: an adjustment stays on the buffer
    // after its play.
    EXPECT_EQ(volume, -600);
}

TEST_F(SoundTest, AClosedSystemDoesNothingAndLeavesZeroInGetters) {
    Write("a.wav", Level(1000));
    // Only the default device exists; asking for another one fails.
    GDXSound sound;
    sound.SetDirectory(root_.string() + "\\sound");
    const GSoundEntry table[] = {Entry(1, "a.wav")};
    const int unknownDevice = 0;
    // Create returns 0 and the object stays usable in a closed state, where calls return 0. Even
    // Play on a sound that is not loaded gives 0 here, while an open system gives -1.
    EXPECT_EQ(sound.Create(table, 1, GDXSound::kGameCapabilities, &unknownDevice), 0);
    EXPECT_FALSE(sound.IsOpen());
    const std::int32_t id[] = {1};
    EXPECT_EQ(sound.LoadSounds(id, 1), 0);
    EXPECT_EQ(sound.Play(1, 0), 0);
    // The 77s show that the getters really write zero and do not just leave the caller's variable
    // alone.
    std::uint32_t status = 77;
    std::int32_t volume = 77;
    std::uint32_t frequency = 77;
    EXPECT_EQ(sound.GetStatus(1, &status), 0);
    EXPECT_EQ(sound.GetVolume(1, &volume), 0);
    EXPECT_EQ(sound.GetFrequency(1, &frequency), 0);
    EXPECT_EQ(status, 0u);
    EXPECT_EQ(volume, 0);
    EXPECT_EQ(frequency, 0u);
}

TEST_F(SoundTest, OnlyTheWindows95FamilyOpensTheSystem) {
    Write("a.wav", Level(1000));
    // The family is a setting outside the GDXSound object, so it is put back right after Create,
    // before the checks and before the second system is opened.
    plat::SetSoundPlatformFamily(plat::kPlatformWindowsNt);
    GDXSound sound;
    sound.SetDirectory(root_.string() + "\\sound");
    const GSoundEntry table[] = {Entry(1, "a.wav")};
    EXPECT_EQ(sound.Create(table, 1, GDXSound::kGameCapabilities), 0);
    plat::SetSoundPlatformFamily(plat::kPlatformWindows95Family);
    EXPECT_FALSE(sound.IsOpen());
    // The platform is refused before an audio device is left open.
    EXPECT_EQ(plat::CurrentAudio(), nullptr);
    const std::int32_t id[] = {1};
    EXPECT_EQ(sound.LoadSounds(id, 1), 0);
    EXPECT_EQ(sound.Play(1, 0), 0);
    std::uint32_t status = 77;
    EXPECT_EQ(sound.GetStatus(1, &status), 0);
    EXPECT_EQ(status, 0u);
    // On this platform the layer reports the family the game needs.
    GDXSound game;
    EXPECT_EQ(game.Create(table, 1, GDXSound::kGameCapabilities), 1);
}

TEST_F(SoundTest, ReleaseAndDeleteAllEmptyTheSystem) {
    Write("a.wav", Level(1000));
    GDXSound& sound = Create({Entry(1, "a.wav")});
    const std::int32_t id[] = {1};
    sound.LoadSounds(id, 1);
    sound.Play(1, 1);
    EXPECT_NE(plat::CurrentAudio(), nullptr);
    // The sound is looping at this point, so the 0 mixed afterwards comes from its buffer being
    // removed and not from reaching the end. The table is emptied too, and Find no longer knows
    // the id.
    sound.DeleteAll();
    EXPECT_EQ(sound.Count(), 0);
    EXPECT_EQ(sound.Find(1), nullptr);
    EXPECT_EQ(Mixed(), 0);
    sound.Release();
    EXPECT_FALSE(sound.IsOpen());
    EXPECT_EQ(plat::CurrentAudio(), nullptr); // the device is let go
}

TEST_F(SoundTest, TheDirectoryStartsAsTheCurrentDirectory) {
    GDXSound sound;
    // The stored directory is cut to 256 characters, so a longer current path is compared by its
    // beginning.
    EXPECT_EQ(sound.Directory(), std::filesystem::current_path().string().substr(0, 256));
}

} // namespace
} // namespace soundtest
