// The RIFF WAVE reader: chunk walking, padding, and files that are truncated
// or lie about their sizes.

#include "plat/audio_wave.h"
#include "wave_builder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace wavetest {
namespace {

// Five 16-bit samples make 10 bytes, the data size most cases below expect.
const Bytes kSamples = Samples16({1, 2, 3, 4, 5});
// 24 bytes long: an 8-byte chunk header and the 16-byte format record.
const Bytes kFmt = Chunk("fmt ", FormatBody(Pcm(1, 22050, 16)));

// Expected results for each stage of reading, kept apart so that a case shows how far a damaged
// file gets: the form, the format record, the data chunk and finally whether the whole can be
// played.
struct ReaderCase {
    const char* what;
    Bytes file;
    bool waveForm;
    // True only if the chunk is found and also long enough to be read as a format record.
    bool format;
    std::int64_t dataSize; // -1: no data chunk found
    // Needs a readable PCM format and a data chunk that is not empty, so it can be false although
    // both chunks are found.
    bool playable;
};

TEST(WaveReader, FindsTheChunksOfWellFormedAndDamagedFiles) {
    const Bytes good = Riff({kFmt, Chunk("data", kSamples)});
    Bytes truncated = good;
    // The full file has 54 bytes. With 3 cut off, the data chunk still declares 10 bytes but only
    // 7 are left, and such a chunk counts as not found instead of being shortened.
    truncated.resize(truncated.size() - 3);
    // A form size beyond the file is tolerated, but a chunk that does not fit is dropped. A form
    // size of 4 + 24 covers just the form type and the format chunk, so the data after it must not
    // be found. The size 0xFFFFFFFF catches 32-bit arithmetic, where adding a header or a pad byte
    // would wrap around to a small number.
    const ReaderCase cases[] = {
        {"plain", good, true, true, 10, true},
        {"data before format", Riff({Chunk("data", kSamples), kFmt}), true, true, 10, true},
        {"odd chunk padded before data",
         Riff({kFmt, Chunk("LIST", Bytes(7, 'x')), Chunk("data", kSamples)}), true, true, 10, true},
        {"second data chunk ignored",
         Riff({kFmt, Chunk("data", kSamples), Chunk("data", Bytes(40, 0))}), true, true, 10, true},
        {"another top-level chunk first",
         [] {
             // The 3-byte body gets a pad byte, so the RIFF chunk starts at offset 12. Skipping
             // only the declared size would land on 11 and miss it.
             Bytes f = Chunk("JUNK", Bytes(3, 0));
             Bytes w = Riff({kFmt, Chunk("data", kSamples)});
             f.insert(f.end(), w.begin(), w.end());
             return f;
         }(),
         true, true, 10, true},
        {"RIFF size larger than the file", Riff({kFmt, Chunk("data", kSamples)}, "WAVE", 5000),
         true, true, 10, true},
        {"data truncated", truncated, true, true, -1, false},
        {"data size lies", Riff({kFmt, Chunk("data", kSamples, 0x7FFFFFF0)}), true, true, -1,
         false},
        {"data size at the 32-bit limit", Riff({kFmt, Chunk("data", kSamples, 0xFFFFFFFF)}), true,
         true, -1, false},
        {"data outside the RIFF form", Riff({kFmt, Chunk("data", kSamples)}, "WAVE", 4 + 24), true,
         true, -1, false},
        {"format size lies", Riff({Chunk("fmt ", FormatBody(Pcm(1, 22050, 16)), 900)}), true, false,
         -1, false},
        {"no data chunk", Riff({kFmt}), true, true, -1, false},
        {"no format chunk", Riff({Chunk("data", kSamples)}), true, false, 10, false},
        {"short format chunk", Riff({Chunk("fmt ", Bytes(14, 1)), Chunk("data", kSamples)}), true,
         false, 10, false},
        {"not WAVE", Riff({kFmt, Chunk("data", kSamples)}, "AVI "), false, false, -1, false},
        {"not RIFF", Chunk("RIFX", Bytes(40, 0)), false, false, -1, false},
        {"empty", Bytes{}, false, false, -1, false},
        {"RIFF without form type", Chunk("RIFF", Bytes{'W', 'A'}), false, false, -1, false},
        {"empty data", Riff({kFmt, Chunk("data", Bytes{})}), true, true, 0, false},
        {"non-PCM format",
         Riff({Chunk("fmt ", FormatBody([] {
                         auto f = Pcm(1, 22050, 16);
                         f.formatTag = 0x55;
                         return f;
                     }())),
               Chunk("data", kSamples)}),
         true, true, 10, false},
    };
    for (const ReaderCase& c : cases) {
        SCOPED_TRACE(c.what);
        const plat::WaveChunks chunks = plat::FindWaveChunks(c.file);
        EXPECT_EQ(chunks.waveForm, c.waveForm);
        // ReadWaveFormat runs only when a format chunk was found, as dereferencing an empty
        // optional is undefined.
        EXPECT_EQ(chunks.formatChunk.has_value() &&
                      plat::ReadWaveFormat(*chunks.formatChunk).has_value(),
                  c.format);
        // Maps a missing chunk to -1, so that it differs from a chunk that is present but empty,
        // which gives 0.
        EXPECT_EQ(chunks.dataChunk ? static_cast<std::int64_t>(chunks.dataChunk->size()) : -1,
                  c.dataSize);
        EXPECT_EQ(plat::ParseWave(c.file).has_value(), c.playable);
    }
}

TEST(WaveReader, ReadsTheFormatRecord) {
    plat::WaveFormat f = Pcm(2, 11025, 8);
    f.extraSize = 0x1234;
    const Bytes withExtra = Riff({Chunk("fmt ", FormatBody(f, true)), Chunk("data", Bytes(8, 0))});
    const auto wave = plat::ParseWave(withExtra);
    ASSERT_TRUE(wave);
    EXPECT_EQ(wave->format.channels, 2);
    EXPECT_EQ(wave->format.samplesPerSec, 11025u);
    EXPECT_EQ(wave->format.avgBytesPerSec, 22050u);
    EXPECT_EQ(wave->format.blockAlign, 2);
    EXPECT_EQ(wave->format.bitsPerSample, 8);
    EXPECT_EQ(wave->format.extraSize, 0x1234);
    // A 16-byte chunk has no extra size, whatever bytes follow it.
    const Bytes plain = Riff({Chunk("fmt ", FormatBody(f)), Chunk("data", Bytes(8, 0))});
    // f still holds 0x1234, but FormatBody leaves it out unless asked. A reader that went on past
    // the 16 bytes would take the first letters of the next chunk's id as the extra size.
    EXPECT_EQ(plat::ParseWave(plain)->format.extraSize, 0);
}

TEST(WaveReader, NoPrefixOfAFileReadsPastItsEnd) {
    const Bytes file = Riff({kFmt, Chunk("LIST", Bytes(5, 'y')),
                             Chunk("data", Samples16(std::vector<std::int16_t>(50, 7)))});
    // Tries every cut, from the empty file to one byte short. Each prefix is a vector of its own,
    // so a read past its end leaves the vector's contents instead of landing in the rest of the
    // file.
    for (std::size_t length = 0; length < file.size(); ++length) {
        const Bytes prefix(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(length));
        const plat::WaveChunks chunks = plat::FindWaveChunks(prefix);
        if (chunks.dataChunk) {
            // The chunk found is a view into the bytes passed in, so both its ends must lie within
            // the prefix.
            EXPECT_GE(chunks.dataChunk->data(), prefix.data());
            EXPECT_LE(chunks.dataChunk->data() + chunks.dataChunk->size(),
                      prefix.data() + prefix.size());
        }
        // The data chunk comes last and its 100 bytes need no pad byte, so losing even one byte
        // always cuts into the samples or something before them.
        EXPECT_FALSE(plat::ParseWave(prefix)) << "length " << length;
    }
    EXPECT_TRUE(plat::ParseWave(file));
}

TEST(WaveReader, FindsSoundFilesByGameNames) {
    const auto root =
        std::filesystem::temp_directory_path() /
        ("kvrn-wave-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(root / "Data" / "sound");
    // The content does not matter here, as only the lookup by name is tested.
    std::ofstream(root / "Data" / "sound" / "Rifle fire.wav") << "x";
    const std::string absolute = root.string() + "/data\\SOUND\\rifle fire.wav";
    const auto found = plat::FindSoundFile(absolute);
    ASSERT_TRUE(found);
    // The result carries the spelling found on disk, not the one asked for.
    EXPECT_EQ(*found, root / "Data" / "sound" / "Rifle fire.wav");
    EXPECT_FALSE(plat::FindSoundFile(root.string() + "/Data\\sound\\missing.wav"));
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(root / "Data");
    // A leading backslash does not mean the root of the file system here: the path is looked up
    // under the current directory, just like the relative one below.
    EXPECT_TRUE(plat::FindSoundFile("\\sound\\RIFLE FIRE.WAV"));
    EXPECT_TRUE(plat::FindSoundFile("sound/rifle fire.wav"));
    // The current directory belongs to the whole process, so it is restored before the tree is
    // deleted. Otherwise later tests would run in a directory that no longer exists.
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(root);
}

} // namespace
} // namespace wavetest
