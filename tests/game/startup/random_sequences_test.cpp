// The exact sounds the game's random draws choose, from a seeded generator:
// every ambient turn of each area for 300 turns (which sounds, their pan and
// volume), and the remarks of the kinds that branch on further draws. The
// expected values were worked out by hand from the rules (the C library
// generator; each ambient try draws its chance, then the pan, its sign and the
// volume), not taken from a run of the game, so a changed chance, order of
// tries, sign or extra draw shows up here.

#include "engine/sound/dx_sound.h"
#include "engine/sound/dx_sound_buffer.h"
#include "game/sound_table.h"
#include "game/tamber_game.h"
#include "plat/audio.h"
#include "plat/clock.h"
#include "plat/random.h"
#include "tests/game/startup/startup_fixture.h"

#include <algorithm>
#include <map>
#include <vector>

namespace startup_test {
namespace {

struct Play {
    int turn;
    int id;
    int pan;
    int volume;
    friend bool operator==(const Play&, const Play&) = default;
};

std::ostream& operator<<(std::ostream& os, const Play& p) {
    return os << "{turn " << p.turn << ", " << p.id << ", pan " << p.pan << ", volume " << p.volume
              << "}";
}

// FNV-1a over the 32-bit little-endian values of the plays in turn order and,
// within a turn, by ascending sound id.
std::uint32_t Digest(const std::vector<Play>& plays) {
    std::uint32_t h = 0x811C9DC5u;
    auto add = [&h](int value) {
        const auto v = static_cast<std::uint32_t>(value);
        for (int i = 0; i < 4; ++i) {
            h ^= (v >> (8 * i)) & 0xFFu;
            h *= 0x01000193u;
        }
    };
    for (const Play& p : plays) {
        add(p.turn), add(p.id), add(p.pan), add(p.volume);
    }
    return h;
}

// A present weather effect: only its presence matters to the ambient turn.
struct RainMarker {};

class RandomSequences : public StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        StartToLodge();
        sounds = &game().Sounds();
        // The hunting screens load their sounds when they open; here all are.
        for (const GSoundTableRow& row : SoundTable()) {
            ids.push_back(row.id);
        }
        game().sound->LoadSounds(ids.data(), static_cast<int>(ids.size()));
        StopAll();
    }
    void StopAll() {
        game().sound->Enable(false);
        game().sound->Enable(true);
    }
    void SetRainfall(bool present) {
        if (present) {
            game().rainfall.reset(reinterpret_cast<GRainfall*>(new RainMarker),
                                  [](GRainfall* p) { delete reinterpret_cast<RainMarker*>(p); });
        } else {
            game().rainfall.reset();
        }
    }
    // The one-shot sounds playing now, with their placement; each is then
    // stopped so that the next turn's plays stand out.
    std::vector<Play> TakePlays(int turn, int loop) {
        std::vector<Play> plays;
        for (std::int32_t id : ids) {
            if (id == loop || !SoundPlaying(id)) {
                continue;
            }
            std::int32_t pan = 0;
            std::int32_t volume = 0;
            game().sound->Find(id)->Buffer()->GetPan(&pan);
            game().sound->GetVolume(id, &volume);
            plays.push_back({turn, id, pan, volume});
            game().sound->Stop(id);
        }
        std::sort(plays.begin(), plays.end(),
                  [](const Play& a, const Play& b) { return a.id < b.id; });
        return plays;
    }
    // The sound each remark of a kind plays (0: none), one call after another.
    std::vector<int> Remarks(int kind, int calls) {
        std::vector<int> heard;
        for (int i = 0; i < calls; ++i) {
            StopAll();
            sounds->Speak(kind, 100);
            int played = 0;
            for (std::int32_t id : ids) {
                if (SoundPlaying(id)) {
                    EXPECT_EQ(played, 0) << "two remarks at once";
                    played = id;
                }
            }
            heard.push_back(played);
        }
        return heard;
    }

    GGameSounds* sounds = nullptr;
    std::vector<std::int32_t> ids;
};

TEST_F(RandomSequences, ThreeHundredAmbientTurnsOfEachArea) {
    struct Case {
        int area;
        bool rainfall; // a rainfall effect exists (no rain falls: the birds sing)
        std::map<int, int> counts;
        std::vector<Play> first;
        std::uint32_t stateAfter;
        std::uint32_t digest;
    };
    const Case cases[] = {
        {1,
         false,
         {{171, 35}, {172, 62}, {175, 60}, {178, 77}, {242, 6}, {261, 38}, {276, 47}, {286, 12}},
         {{0, 172, 6714, -415}, {1, 178, -398, -481}, {2, 178, -6646, -458}},
         0xBF8B90B8u,
         0x00F092D9u},
        {1,
         true,
         {{171, 34},
          {172, 72},
          {175, 56},
          {178, 73},
          {242, 3},
          {261, 44},
          {263, 5},
          {276, 39},
          {286, 15}},
         {{0, 172, 6714, -415}, {2, 171, 6548, -646}, {3, 171, -1483, -358}},
         0x4B3FE730u,
         0xE68B4804u},
        {2,
         false,
         {{154, 45}, {173, 74}, {175, 38}, {179, 90}, {242, 2}, {264, 45}, {277, 60}, {286, 6}},
         {{0, 173, -3808, -494}, {0, 179, 5556, -605}, {0, 277, 8816, -669}},
         0x4B44A30Fu,
         0xFA8120B5u},
        {3,
         true,
         {{171, 38}, {176, 52}, {242, 2}, {263, 7}, {278, 22}},
         {{1, 171, 4415, -769}, {4, 171, -6646, -458}, {5, 278, -1483, -358}},
         0x2FB0436Cu,
         0x69389897u},
        // Only the wind: not one draw.
        {4, true, {}, {}, 23u, 0x811C9DC5u},
        // The range has birds and distant shots but never thunder.
        {5,
         true,
         {{154, 34}, {171, 41}, {172, 43}, {173, 44}, {175, 42}, {178, 43}, {179, 52}, {242, 5}},
         {{0, 171, 5556, -605}, {0, 172, 8816, -669}, {0, 173, -3808, -494}},
         0x7BC7DBC7u,
         0xFA59D1D6u},
    };
    const std::map<int, int> loops = {{1, 180}, {2, 181}, {3, 181}, {4, 279}, {5, 180}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "area " << c.area << (c.rainfall ? " with rainfall" : ""));
        StopAll();
        SetRainfall(c.rainfall);
        game().area = c.area;
        game().ambientLoopOn = 0;
        game().ambientStamp = plat::GetTickCount();
        plat::Srand(23);
        const int loop = loops.at(c.area);
        std::vector<Play> plays;
        for (int turn = 0; turn < 300; ++turn) {
            backend->AdvanceClock(5001);
            sounds->AmbientTurn();
            const std::vector<Play> now = TakePlays(turn, loop);
            plays.insert(plays.end(), now.begin(), now.end());
        }
        std::map<int, int> counts;
        for (const Play& p : plays) {
            ++counts[p.id];
        }
        EXPECT_EQ(counts, c.counts);
        ASSERT_GE(plays.size(), c.first.size());
        EXPECT_EQ(std::vector<Play>(plays.begin(), plays.begin() + c.first.size()), c.first);
        EXPECT_EQ(plat::RandState(), c.stateAfter) << "the number of draws";
        EXPECT_EQ(Digest(plays), c.digest) << "every play, its pan and its volume";
        std::uint32_t status = 0;
        game().sound->GetStatus(loop, &status);
        EXPECT_EQ(status, plat::kStatusPlaying | plat::kStatusLooping) << "the area's loop";
    }
    SetRainfall(false);
}

// A turn comes only once more than 5000 ms have passed since the last one.
TEST_F(RandomSequences, AnAmbientTurnWaitsMoreThanFiveSeconds) {
    game().area = 5;
    game().ambientLoopOn = 0;
    game().ambientStamp = plat::GetTickCount();
    plat::Srand(23);
    backend->AdvanceClock(5000);
    sounds->AmbientTurn();
    EXPECT_EQ(plat::RandState(), 23u) << "a turn at exactly 5000 ms";
    EXPECT_EQ(game().ambientLoopOn, 0);
    backend->AdvanceClock(1);
    sounds->AmbientTurn();
    EXPECT_NE(plat::RandState(), 23u);
    EXPECT_EQ(game().ambientLoopOn, 1);
    EXPECT_EQ(game().ambientStamp, plat::GetTickCount());
    // The stamp moved: the next turn is again more than 5000 ms away.
    const std::uint32_t state = plat::RandState();
    backend->AdvanceClock(5000);
    sounds->AmbientTurn();
    EXPECT_EQ(plat::RandState(), state);
}

// "Nothing found": six choices, the fifth of which speaks only with a further
// 10 % chance (the woods, as no snow falls).
TEST_F(RandomSequences, NothingFoundRemarks) {
    plat::Srand(23);
    const std::vector<int> heard = Remarks(1, 300);
    std::map<int, int> counts;
    std::vector<int> woods;
    for (std::size_t i = 0; i < heard.size(); ++i) {
        ++counts[heard[i]];
        if (heard[i] == 226) {
            woods.push_back(static_cast<int>(i));
        }
    }
    EXPECT_EQ(counts,
              (std::map<int, int>{
                  {0, 33}, {208, 59}, {209, 52}, {210, 48}, {222, 58}, {226, 5}, {282, 45}}));
    EXPECT_EQ(woods, (std::vector<int>{56, 109, 121, 138, 161}));
    EXPECT_EQ(plat::RandState(), 0x4A633A75u);
}

// A cheat's scolding: 285, 284, 290 by the draw's remainder.
TEST_F(RandomSequences, CheatRemarksInTheirOrder) {
    plat::Srand(23);
    EXPECT_EQ(Remarks(8, 12),
              (std::vector<int>{290, 285, 284, 290, 284, 290, 284, 284, 285, 284, 285, 290}));
    EXPECT_EQ(plat::RandState(), 0x5B6A678Fu);
}

} // namespace
} // namespace startup_test
