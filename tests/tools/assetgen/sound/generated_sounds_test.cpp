// Checks the sound directory the build wrote, file by file, against what the
// game needs of each sound: the exact file name, a wave file it can load,
// a length that fits how the sound is used, a full but unclipped level, and
// seamless joins where a sound loops.

#include "tests/tools/assetgen/sound/strict_wave_reader.h"
#include "tools/assetgen/sound/src/synth/filters.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace assetgen::sound {
namespace {

namespace fs = std::filesystem;
using testing::ParsedWave;

enum class Kind {
    Once,
    Loop,       // a pattern of events that loops (hooves)
    SteadyLoop, // a continuous loop (wind, water, rain): its level must hold at the join
    Remark,     // speech; its length is judged by the words in the file name
};

struct Row {
    const char* file;
    Kind kind;
    double minSeconds = 0;
    double maxSeconds = 0;
};

// Bounds come from how the game plays each sound: weapons wait for their
// reload sounds, the shotgun loads one shell a second only when the previous
// shell's sound has ended, the hammer sounds run beside a third-of-a-second
// animation, interface ticks must be short, loops long enough not to be heard
// repeating.
const Row kRows[] = {
    {"Shotgun pump open.wav", Kind::Once, 0.1, 0.6},
    {"Shotgun pump close.wav", Kind::Once, 0.1, 0.6},
    {"Shotgun fire.wav", Kind::Once, 0.5, 3.0},
    {"Shotgun reload.wav", Kind::Once, 0.2, 0.99},
    {"Slug impact.wav", Kind::Once, 0.05, 1.0},
    {"crow 2.wav", Kind::Once, 0.2, 1.5},
    {"crow 3.wav", Kind::Once, 0.2, 1.5},
    {"crow 4.wav", Kind::Once, 0.5, 3.0},
    {"crow 5.wav", Kind::Once, 0.8, 5.0},
    {"revolver reloading.wav", Kind::Once, 1.5, 6.0},
    {"revolver fire.wav", Kind::Once, 0.3, 3.0},
    {"revolver cocking.wav", Kind::Once, 0.15, 0.5},
    {"revolver decocking.wav", Kind::Once, 0.15, 0.5},
    {"Arrow released.wav", Kind::Once, 0.1, 1.5},
    {"Drawing arrow.wav", Kind::Once, 0.6, 3.0},
    {"Arrow hits tree.wav", Kind::Once, 0.1, 1.5},
    {"Rifle fire.wav", Kind::Once, 0.5, 3.0},
    {"Rifle reload.wav", Kind::Once, 0.6, 2.5},
    {"black powder ignite.wav", Kind::Once, 0.1, 1.0},
    {"black powder fire.wav", Kind::Once, 0.5, 4.0},
    {"black powder reload.wav", Kind::Once, 2.0, 8.0},
    {"Button Down.wav", Kind::Once, 0.02, 0.25},
    {"Button Focus.wav", Kind::Once, 0.01, 0.15},
    {"nightingale 3.wav", Kind::Once, 1.0, 6.0},
    {"Black Bird 1.wav", Kind::Once, 0.5, 6.0},
    {"Robin 5.wav", Kind::Once, 0.5, 6.0},
    {"Chipmunk 1.wav", Kind::Once, 0.3, 6.0},
    {"Crow 1.wav", Kind::Once, 0.3, 6.0},
    {"Eagle 1.wav", Kind::Once, 0.3, 6.0},
    {"Blue Jay 1.wav", Kind::Once, 0.3, 6.0},
    {"Skylark 2.wav", Kind::Once, 1.0, 8.0},
    {"Meadowlark 1.wav", Kind::Once, 0.5, 6.0},
    {"Grasshopper 1.wav", Kind::Once, 0.3, 6.0},
    {"House Sparrow 1.wav", Kind::Once, 0.3, 6.0},
    {"Woodpecker 1.wav", Kind::Once, 0.3, 6.0},
    {"Hawk 1.wav", Kind::Once, 0.5, 6.0},
    {"cyote2.wav", Kind::Once, 1.0, 8.0},
    {"Wind 2.wav", Kind::SteadyLoop, 4.0, 30.0},
    {"Distant Rifle fire.wav", Kind::Once, 0.5, 6.0},
    {"Stream 1.wav", Kind::SteadyLoop, 4.0, 30.0},
    {"Wind 1.wav", Kind::SteadyLoop, 4.0, 30.0},
    {"Rain 1.wav", Kind::SteadyLoop, 4.0, 30.0},
    {"Thunder Clap 1.wav", Kind::Once, 2.0, 10.0},
    {"Bear predator call.wav", Kind::Once, 0.3, 4.0},
    {"Elk Bull call.wav", Kind::Once, 0.5, 5.0},
    {"Elk Cow call.wav", Kind::Once, 0.3, 4.0},
    {"Moose cow call.wav", Kind::Once, 0.5, 5.0},
    {"Bear grunt 1.wav", Kind::Once, 0.3, 3.0},
    {"Bear grunt 2.wav", Kind::Once, 0.3, 3.0},
    {"Elk bull bugling 1.wav", Kind::Once, 1.0, 6.0},
    {"Elk bull bugling 2.wav", Kind::Once, 1.0, 6.0},
    {"Moose bull grunting.wav", Kind::Once, 0.2, 2.0},
    {"Ram running.wav", Kind::Loop, 0.8, 5.0},
    {"Ram walking.wav", Kind::Loop, 1.0, 6.0},
    {"bit on the small side.wav", Kind::Remark},
    {"not a bad looking elk.wav", Kind::Remark},
    {"not a bad looking bear.wav", Kind::Remark},
    {"not a bad looking ram.wav", Kind::Remark},
    {"not a bad looking moose.wav", Kind::Remark},
    {"theres a top notch trophy bear.wav", Kind::Remark},
    {"theres a top notch trophy elk.wav", Kind::Remark},
    {"theres a top notch trophy moose.wav", Kind::Remark},
    {"theres a top notch trophy ram.wav", Kind::Remark},
    {"boone and crocket here i come.wav", Kind::Remark},
    {"pope and young here i come.wav", Kind::Remark},
    {"thats a real monster there.wav", Kind::Remark},
    {"theres a hit.wav", Kind::Remark},
    {"i got him.wav", Kind::Remark},
    {"what a shot.wav", Kind::Remark},
    {"oh no.wav", Kind::Remark},
    {"i cant believe it.wav", Kind::Remark},
    {"nice shootin tex.wav", Kind::Remark},
    {"cant find a thing.wav", Kind::Remark},
    {"not my lucky day.wav", Kind::Remark},
    {"where are they at.wav", Kind::Remark},
    {"lets go find some big game.wav", Kind::Remark},
    {"Colorado great place for hunting.wav", Kind::Remark},
    {"great day for hunting.wav", Kind::Remark},
    {"so many game animals.wav", Kind::Remark},
    {"great looking trophy.wav", Kind::Remark},
    {"not a bad looking animal.wav", Kind::Remark},
    {"too small for trophy room.wav", Kind::Remark},
    {"theres a good shot.wav", Kind::Remark},
    {"thatd be a kill for sure.wav", Kind::Remark},
    {"not quite there yet.wav", Kind::Remark},
    {"id better keep practicing.wav", Kind::Remark},
    {"if a tree falls down.wav", Kind::Remark},
    {"weathers turning nasty.wav", Kind::Remark},
    {"it would start to rain.wav", Kind::Remark},
    {"snow so lovely and light.wav", Kind::Remark},
    {"the woods are lovely.wav", Kind::Remark},
    {"oh yeah baby.wav", Kind::Remark},
    {"come to papa.wav", Kind::Remark},
    {"evil laugh.wav", Kind::Once, 1.0, 4.0},
    {"boom theres a hit.wav", Kind::Remark},
    {"thats gotta hurt.wav", Kind::Remark},
    {"wont have to fire up the grill.wav", Kind::Remark},
    {"I think I wounded him.wav", Kind::Remark},
    {"I think I got him.wav", Kind::Remark},
    {"If you call them.wav", Kind::Remark},
    {"there he is.wav", Kind::Remark},
    {"i hope youre happy.wav", Kind::Remark},
    {"real hunter wouldnt cheat.wav", Kind::Remark},
    {"Attractant scent.wav", Kind::Once, 0.2, 2.0},
    {"Oh you wimp.wav", Kind::Remark},
    // The splash screen's own name for the rifle shot.
    {"rifle fire.wav", Kind::Once, 0.5, 3.0},
};

void PrintTo(const Row& row, std::ostream* os) {
    *os << row.file;
}

fs::path soundDirectory() {
    const char* data = std::getenv("KVRN_DATA_DIR");
    return fs::path(data != nullptr ? data : KVRN_CONFIGURED_DATA_DIR) / "sound";
}

int wordsIn(const std::string& file) {
    int words = 0;
    bool inWord = false;
    for (char c : file.substr(0, file.size() - 4)) {
        if (c != ' ' && !inWord)
            ++words;
        inWord = c != ' ';
    }
    return words;
}

double rmsOf(const std::vector<std::int16_t>& s, std::size_t from, std::size_t count) {
    double sum = 0.0;
    for (std::size_t i = from; i < from + count; ++i)
        sum += static_cast<double>(s[i]) * s[i];
    return std::sqrt(sum / static_cast<double>(count));
}

class GeneratedSound : public ::testing::TestWithParam<Row> {};

TEST_P(GeneratedSound, MeetsTheGamesNeeds) {
    const Row& row = GetParam();
    const fs::path path = soundDirectory() / row.file;
    ASSERT_TRUE(fs::is_regular_file(path)) << path << " is missing";
    std::string error;
    const auto wave = testing::parseWaveStrictly(testing::readFileBytes(path), &error);
    ASSERT_TRUE(wave) << row.file << ": " << error;
    const std::vector<std::int16_t>& s = wave->samples;

    double minSeconds = row.minSeconds, maxSeconds = row.maxSeconds;
    if (row.kind == Kind::Remark) {
        // Spoken at a natural pace: neither cut short nor dragged out.
        const int words = wordsIn(row.file);
        minSeconds = 0.12 * words + 0.15;
        maxSeconds = 0.55 * words + 0.5;
    }
    EXPECT_GE(wave->seconds(), minSeconds) << row.file;
    EXPECT_LE(wave->seconds(), maxSeconds) << row.file;
    ASSERT_GT(s.size(), 100u);

    // Full level (the game only ever turns sounds down), never clipped: no
    // sample at the limits and no flat top at the peak.
    int peak = 0;
    for (std::int16_t v : s)
        peak = std::max(peak, std::abs(int{v}));
    EXPECT_GE(peak, 29000) << row.file << " is not at full level";
    EXPECT_LT(peak, 32767) << row.file << " touches full scale";
    int run = 0, longestRun = 0;
    for (std::int16_t v : s) {
        run = std::abs(int{v}) == peak ? run + 1 : 0;
        longestRun = std::max(longestRun, run);
    }
    EXPECT_LT(longestRun, 3) << row.file << " has a flat top";
    const double rms = rmsOf(s, 0, s.size());
    EXPECT_GT(rms, 500.0) << row.file << " is all but silent";

    if (row.kind == Kind::Loop || row.kind == Kind::SteadyLoop) {
        int largestStep = 0;
        for (std::size_t i = 1; i < s.size(); ++i)
            largestStep = std::max(largestStep, std::abs(s[i] - s[i - 1]));
        EXPECT_LE(std::abs(s.back() - s.front()), largestStep) << row.file << " clicks at its join";
    }
    if (row.kind == Kind::SteadyLoop) {
        // The level just before the join matches the level just after it.
        const std::size_t window = 22050 / 5;
        const double end = rmsOf(s, s.size() - window, window);
        const double start = rmsOf(s, 0, window);
        EXPECT_NEAR(end / start, 1.0, 0.35) << row.file << " jumps in level at its join";
        // And the whole loop keeps going: no stretch of near silence.
        for (std::size_t at = 0; at + window <= s.size(); at += window)
            EXPECT_GT(rmsOf(s, at, window), 0.2 * rms) << row.file << " drops out at " << at;
    }
}

std::string rowName(const ::testing::TestParamInfo<Row>& info) {
    std::string name;
    for (char c : std::string(info.param.file))
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name + "_" + std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(SoundTable, GeneratedSound, ::testing::ValuesIn(kRows), rowName);

TEST(GeneratedSounds, DirectoryHoldsExactlyTheTablesFiles) {
    ASSERT_TRUE(fs::is_directory(soundDirectory())) << soundDirectory() << " was not generated";
    std::set<std::string> expected;
    for (const Row& row : kRows)
        expected.insert(row.file);
    EXPECT_EQ(expected.size(), 106u);
    std::set<std::string> found;
    for (const auto& entry : fs::directory_iterator(soundDirectory()))
        found.insert(entry.path().filename().string());
    EXPECT_EQ(found, expected);
}

TEST(GeneratedSounds, SplashShotIsTheRifleShot) {
    EXPECT_EQ(testing::readFileBytes(soundDirectory() / "rifle fire.wav"),
              testing::readFileBytes(soundDirectory() / "Rifle fire.wav"));
}

// The remarks must be understood on a laptop's small speakers: next to no
// energy where such speakers cannot play (below 150 Hz), and quiet between
// words, which reverberation and heavy compression would fill in. A gap is
// 30 ms or more at least 26 dB below the remark's loudest 10 ms.
TEST(GeneratedSounds, RemarksStayClearOnSmallSpeakers) {
    int boundaries = 0; // between the words of remarks of four words or more
    int gaps = 0;
    for (const Row& row : kRows) {
        if (row.kind != Kind::Remark) {
            continue;
        }
        SCOPED_TRACE(row.file);
        const auto wave = testing::parseWaveStrictly(
            testing::readFileBytes(soundDirectory() / row.file), nullptr);
        ASSERT_TRUE(wave);
        const std::vector<std::int16_t>& s = wave->samples;
        Biquad low = lowpass(150.0);
        double all = 0.0, below = 0.0;
        for (std::int16_t v : s) {
            const double x = v;
            const double l = low.process(static_cast<float>(x));
            all += x * x;
            below += l * l;
        }
        EXPECT_LT(below / all, 0.22) << "too much of the voice below 150 Hz";

        const std::size_t frame = 220;
        std::vector<double> levels;
        for (std::size_t at = 0; at + frame <= s.size(); at += frame) {
            levels.push_back(rmsOf(s, at, frame));
        }
        const double quiet =
            *std::max_element(levels.begin(), levels.end()) * std::pow(10.0, -26.0 / 20.0);
        int found = 0, run = 0;
        for (std::size_t i = 3; i + 3 < levels.size(); ++i) {
            if (levels[i] < quiet) {
                ++run;
                continue;
            }
            found += run >= 3;
            run = 0;
        }
        const int words = wordsIn(row.file);
        if (words >= 4) {
            boundaries += words - 1;
            gaps += found;
        }
    }
    ASSERT_GT(boundaries, 100);
    EXPECT_GE(static_cast<double>(gaps) / boundaries, 0.5)
        << gaps << " quiet gaps between the words of remarks, at " << boundaries
        << " word boundaries";
}

} // namespace
} // namespace assetgen::sound
