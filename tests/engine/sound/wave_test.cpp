// GWave's blocks: from files, resources and memory; format and data reads.

#include "engine/sound/wave.h"
#include "plat/resources.h"
#include "sound_fixture.h"

namespace soundtest {
namespace {

using namespace wavetest;

// The wave starts without a block, and there the reads report 0 and Free has nothing to release.
// After Free the wave is back in that state, with a null data pointer and size 0.
TEST(Wave, ReadsFormatAndDataFromItsBlock) {
    GWave wave;
    plat::WaveFormat format;
    EXPECT_EQ(wave.GetFormat(&format), 0); // no block
    EXPECT_EQ(wave.GetDataSize(), 0u);
    EXPECT_EQ(wave.Free(), 0);

    // Four 16-bit samples make 8 data bytes whatever the channel count; with 2 channels they are
    // two frames.
    const Bytes file = Wave16({100, 200, 300, 400}, 2, 32000);
    ASSERT_EQ(wave.LoadBytes(file), 1);
    EXPECT_EQ(wave.Size(), file.size());
    ASSERT_EQ(wave.GetFormat(&format), 1);
    EXPECT_EQ(format.channels, 2);
    EXPECT_EQ(format.samplesPerSec, 32000u);
    EXPECT_EQ(format.extraSize, 0); // a 16-byte format chunk
    EXPECT_EQ(wave.GetDataSize(), 8u);
    EXPECT_EQ(wave.ReadData(), Samples16({100, 200, 300, 400}));
    // At most the destination's length is copied.
    std::uint8_t small[3] = {0, 0, 0};
    EXPECT_EQ(wave.ReadData(small), 3u);
    // The copy stops in the middle of a sample. Samples are stored low byte first, so the three
    // bytes are 100, 0 and 200.
    EXPECT_EQ(small[0], 100);
    EXPECT_EQ(small[2], 200);
    EXPECT_EQ(wave.Free(), 1);
    EXPECT_EQ(wave.Data(), nullptr);
    EXPECT_EQ(wave.GetDataSize(), 0u);
}

TEST(Wave, ABlockWithoutAFormatChunkHasNoData) {
    GWave wave;
    wave.LoadBytes(Riff({Chunk("data", Bytes(10, 1))}));
    plat::WaveFormat format;
    // The 9 shows that GetFormat overwrites the whole struct: it still returns 1, because a block
    // is loaded, but fills in zeros.
    format.channels = 9;
    EXPECT_EQ(wave.GetFormat(&format), 1);
    EXPECT_EQ(format.channels, 0); // all zero
    EXPECT_EQ(wave.GetDataSize(), 0u);
    EXPECT_TRUE(wave.ReadData().empty());
}

TEST(Wave, ResourcesAreTakenNotCopiedAndNotFreed) {
    static const Bytes resource = Wave16({5, 6, 7});
    const plat::ResourceEntry table[] = {
        {plat::ResourceKind::Wave, 42, resource.data(), resource.size()}};
    plat::RegisterResources(table);
    GWave wave;
    ASSERT_EQ(wave.LoadResource(42), 1);
    EXPECT_TRUE(wave.FromResource());
    EXPECT_EQ(wave.Data(), resource.data());
    EXPECT_EQ(wave.GetDataSize(), 6u);
    // A failed load does not keep the earlier resource, so the wave ends up empty.
    EXPECT_EQ(wave.LoadResource(43), 0); // none with that id
    EXPECT_EQ(wave.Data(), nullptr);
    plat::ClearResources();
}

TEST_F(SoundTest, RestoreRefillsFromTheWaveResourceOfTheSoundsId) {
    // The resource plays at level 3000 and the file at 1000, so the mixed level tells which of
    // them filled the buffer.
    static const Bytes resource = Level(3000, 1000);
    Write("a.wav", Level(1000));
    GDXSound& sound = Create({Entry(140, "a.wav"), Entry(141, "a.wav")});
    const std::int32_t ids[] = {140, 141};
    sound.LoadSounds(ids, 2);
    const plat::ResourceEntry table[] = {
        {plat::ResourceKind::Wave, 140, resource.data(), resource.size()}};
    plat::RegisterResources(table);
    EXPECT_EQ(sound.Find(140)->Restore(), 1);
    EXPECT_TRUE(sound.Find(140)->FromResource());
    sound.Play(140, 1);
    EXPECT_EQ(Mixed(), 3000);
    // Without a resource the sound is left without a buffer until reloaded.
    EXPECT_EQ(sound.Find(141)->Restore(), 0);
    EXPECT_EQ(sound.Play(141, 0), -1);
    plat::ClearResources();
    const std::int32_t again[] = {141};
    // Sound 141 gets a buffer again by being unloaded and then loaded from its file.
    sound.UnloadSounds(again, 1);
    sound.LoadSounds(again, 1);
    EXPECT_EQ(sound.Play(141, 0), 0);
}

} // namespace
} // namespace soundtest
