/*
 * Checks the WAVE encoder against literal header bytes and by feeding its output to the strict
 * reader, then checks that the reader refuses damaged input. The encoder supplies the good files
 * that the reader's tests alter byte by byte, so those tests depend on its fixed 44-byte header.
 */
#include "tests/tools/assetgen/sound/strict_wave_reader.h"
#include "tools/assetgen/sound/src/output/wave_file.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace assetgen::sound {
namespace {

using testing::parseWaveStrictly;

TEST(WaveFile, HeaderIsTheCanonical44BytePcmLayout) {
    const std::vector<std::uint8_t> bytes = encodeWave(Signal{0.0f, 0.5f, -0.5f});
    const std::vector<std::uint8_t> header = {
        'R',  'I',  'F', 'F', 42,   0,    0, 0, 'W', 'A', 'V', 'E', // 36 + 6 data bytes
        'f',  'm',  't', ' ', 16,   0,    0, 0, 1,   0,   1,   0,   // PCM, mono
        0x22, 0x56, 0,   0,   0x44, 0xAC, 0, 0, 2,   0,   16,  0,   // 22050 Hz, 44100 B/s
        'd',  'a',  't', 'a', 6,    0,    0, 0};
    // Must stop the test on a mismatch, since the next line takes iterators 44 bytes in. Three
    // samples of 2 bytes after the header make 50.
    ASSERT_EQ(bytes.size(), 50u);
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 44), header);
}

TEST(WaveFile, SamplesRoundTripWithRoundingAndLimits) {
    struct Case {
        float in;
        std::int16_t out;
    };
    // The expected values fit a scale of 32767 with rounding: 0.5 gives 16383.5, stored as 16384,
    // and -0.25 gives -8191.75, stored as -8192. Limiting happens at the 16-bit range and not at
    // 1.0, so -2.0 reaches -32768 while -1.0 stays at -32767. Values that are not finite become
    // silence.
    const Case cases[] = {{0.0f, 0},
                          {1.0f, 32767},
                          {-1.0f, -32767},
                          {1.5f, 32767},
                          {-2.0f, -32768},
                          {0.5f, 16384},
                          {-0.25f, -8192},
                          {1e-6f, 0},
                          {std::numeric_limits<float>::quiet_NaN(), 0},
                          {std::numeric_limits<float>::infinity(), 0}};
    Signal in;
    for (const Case& c : cases)
        in.push_back(c.in);
    std::string error;
    const auto parsed = parseWaveStrictly(encodeWave(in), &error);
    ASSERT_TRUE(parsed) << error;
    ASSERT_EQ(parsed->samples.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(parsed->samples[i], cases[i].out) << "input " << cases[i].in;
}

TEST(WaveFile, EmptySoundIsStillAValidFile) {
    std::string error;
    const auto parsed = parseWaveStrictly(encodeWave({}), &error);
    ASSERT_TRUE(parsed) << error;
    EXPECT_TRUE(parsed->samples.empty());
}

TEST(WaveFile, WritingIntoAMissingDirectoryFails) {
    EXPECT_THROW(writeWave("/nonexistent-dir-for-test/x.wav", Signal{0.1f}), std::runtime_error);
}

// The reader the data tests rely on must itself refuse damaged files.
TEST(StrictWaveReader, RefusesDamagedFiles) {
    const std::vector<std::uint8_t> good = encodeWave(Signal{0.1f, 0.2f, 0.3f, 0.4f});
    // Without this the refusals below would prove nothing. It also shows that a null error pointer
    // is accepted.
    ASSERT_TRUE(parseWaveStrictly(good, nullptr));
    struct Damage {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    auto with = [&](std::size_t at, std::uint8_t v) {
        auto b = good;
        b[at] = v;
        return b;
    };
    auto truncated = good;
    truncated.resize(good.size() - 2);
    auto extra = good;
    extra.push_back(0);
    // Offsets count from the file start: 16 is the fmt size, 20 the format tag, 22 the channels,
    // 24 the low byte of the rate, 34 the bits and 40 the data size. The true data size is 8, so a
    // size of 7 plus its pad still fits the file exactly and only the whole-sample rule can refuse
    // it.
    const Damage cases[] = {
        {"truncated data", truncated},
        {"trailing byte", extra},
        {"wrong form type", with(8, 'X')},
        {"stereo", with(22, 2)},
        {"8-bit", with(34, 8)},
        {"not PCM", with(20, 3)},
        {"other rate", with(24, 0x44)},
        {"fmt chunk size 18", with(16, 18)},
        {"data size odd", with(40, 7)},
    };
    for (const Damage& d : cases)
        EXPECT_FALSE(parseWaveStrictly(d.bytes, nullptr)) << d.what;
}

TEST(StrictWaveReader, SkipsUnknownChunksByTheirPaddedSize) {
    std::vector<std::uint8_t> b = encodeWave(Signal{0.5f});
    // Insert an odd-sized "LIST" chunk (3 bytes + 1 pad) between fmt and data.
    const std::vector<std::uint8_t> list = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
    // The fmt chunk ends at 36, which is 12 bytes of file header plus 8 and 16 of chunk.
    b.insert(b.begin() + 36, list.begin(), list.end());
    // Changing the low byte is enough because nothing carries: 38 + 12 = 50. Without it the reader
    // would refuse the file before reaching any chunk.
    b[4] = static_cast<std::uint8_t>(b[4] + list.size());
    std::string error;
    const auto parsed = parseWaveStrictly(b, &error);
    ASSERT_TRUE(parsed) << error;
    ASSERT_EQ(parsed->samples.size(), 1u);
    EXPECT_EQ(parsed->samples[0], 16384);
}

} // namespace
} // namespace assetgen::sound
