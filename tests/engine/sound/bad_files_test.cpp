// Missing and damaged wave files leave their sound silent.

#include "sound_fixture.h"

namespace soundtest {
namespace {

using namespace wavetest;

// Every file here must fail to load without disturbing the others or the system itself, so they
// share one table and one LoadSounds call.
TEST_F(SoundTest, MissingAndBadFilesStaySilent) {
    const Bytes samples = Samples16(std::vector<std::int16_t>(100, 1000));
    const Bytes fmt = Chunk("fmt ", FormatBody(Pcm(1, 22050, 16)));
    Bytes truncated = Riff({fmt, Chunk("data", samples)});
    // Half the file still has the headers, but the data chunk promises 200 bytes and fewer follow.
    truncated.resize(truncated.size() / 2);
    // Starts from a valid format and applies one change, so a file is refused for that reason.
    // Block alignment is changed along with it where needed: six 16-bit channels make 12 bytes.
    auto format = [](auto change) {
        plat::WaveFormat f = Pcm(1, 22050, 16);
        change(f);
        return Chunk("fmt ", FormatBody(f));
    };
    struct Case {
        const char* name;
        Bytes bytes;
    };
    const Case cases[] = {
        {"truncated.wav", truncated},
        {"lies.wav", Riff({fmt, Chunk("data", samples, 1u << 30)})},
        {"noformat.wav", Riff({Chunk("data", samples)})},
        {"nodata.wav", Riff({fmt})},
        {"empty data.wav", Riff({fmt, Chunk("data", {})})},
        {"adpcm.wav", Riff({format([](auto& f) { f.formatTag = 2; }), Chunk("data", samples)})},
        {"24bit.wav", Riff({format([](auto& f) { f.bitsPerSample = 24, f.blockAlign = 3; }),
                            Chunk("data", samples)})},
        {"six channels.wav", Riff({format([](auto& f) { f.channels = 6, f.blockAlign = 12; }),
                                   Chunk("data", samples)})},
        {"zero rate.wav",
         Riff({format([](auto& f) { f.samplesPerSec = 0; }), Chunk("data", samples)})},
        {"not riff.wav", Bytes(200, 'x')},
        {"zero bytes.wav", Bytes{}},
    };
    std::vector<GSoundEntry> table;
    std::int32_t id = 1;
    for (const Case& c : cases) {
        Write(c.name, c.bytes);
        table.push_back(Entry(id++, c.name));
    }
    table.push_back(Entry(id++, "missing.wav"));
    GDXSound& sound = Create(table);
    std::vector<std::int32_t> ids;
    for (const GSoundEntry& entry : table)
        ids.push_back(entry.id);
    // The result is 1 although no file could be loaded, so callers must ask Loaded() to learn
    // about a single sound.
    EXPECT_EQ(sound.LoadSounds(ids.data(), static_cast<int>(ids.size())), 1);
    for (const GSoundEntry& entry : table) {
        SCOPED_TRACE(entry.fileName);
        EXPECT_FALSE(sound.Find(entry.id)->Loaded());
        EXPECT_EQ(sound.Play(entry.id, 0), -1);
        // Starts at 9 to show that GetStatus writes 0 for a sound that has no playback buffer.
        std::uint32_t status = 9;
        EXPECT_EQ(sound.GetStatus(entry.id, &status), 0);
        EXPECT_EQ(status, 0u);
    }
    EXPECT_EQ(Mixed(), 0);
}

TEST_F(SoundTest, EveryPlayableFormatLoadsAndPlays) {
    struct Case {
        const char* name;
        Bytes bytes;
    };
    plat::WaveFormat stereo8 = Pcm(2, 11025, 8);
    stereo8.extraSize = 0;
    // The LIST chunk has an odd length of 9. RIFF pads chunks to an even length, so the reader has
    // to step over 10 bytes to find the data chunk.
    const Case cases[] = {
        {"mono16.wav", Wave16(std::vector<std::int16_t>(1000, 1000), 1, 22050)},
        {"stereo16.wav", Wave16(std::vector<std::int16_t>(2000, 1000), 2, 44100)},
        {"stereo8.wav",
         Riff({Chunk("fmt ", FormatBody(stereo8, true)), Chunk("data", Bytes(2000, 128 + 4))})},
        {"extra chunks.wav",
         Riff({Chunk("fmt ", FormatBody(Pcm(1, 8000, 16))), Chunk("LIST", Bytes(9, 'i')),
               Chunk("data", Samples16(std::vector<std::int16_t>(500, 1000)))})},
    };
    std::vector<GSoundEntry> table;
    std::int32_t id = 1;
    for (const Case& c : cases) {
        Write(c.name, c.bytes);
        table.push_back(Entry(id++, c.name));
    }
    GDXSound& sound = Create(table);
    for (const GSoundEntry& entry : table) {
        SCOPED_TRACE(entry.fileName);
        const std::int32_t one[] = {entry.id};
        sound.LoadSounds(one, 1);
        ASSERT_TRUE(sound.Find(entry.id)->Loaded());
        // Looping keeps the short files from running out while they are mixed.
        EXPECT_EQ(sound.Play(entry.id, 1), 0);
        // Id 3 is the 8-bit file. Its silence is 128, so 132 is 4 above it, and 4 * 256 = 1024 on
        // the 16-bit scale, 24 more than the others.
        EXPECT_EQ(Mixed(), 1000 + (entry.id == 3 ? 24 : 0));
        sound.Stop(entry.id);
        Mixed();
    }
}

} // namespace
} // namespace soundtest
