// The game sounds (ambient turns, remarks) and the scene files of the areas.

#include "engine/graphics/sprite_map.h"
#include "engine/sound/dx_sound.h"
#include "game/sound_table.h"
#include "game/tamber_game.h"
#include "plat/audio.h"
#include "plat/clock.h"
#include "plat/random.h"
#include "tests/game/startup/startup_fixture.h"

#include <set>

namespace startup_test {
namespace {

namespace fs = std::filesystem;

// Drives the remark, ambient and scene-loading calls of a running game and checks what they leave
// playing or loaded. Set-up goes to the lodge, loads every sound in the table and silences the
// lot, so each test starts quiet. The sound tests then seed the program-wide generator or move the
// test clock, make a call and read the result back by asking which ids are playing. The scene test
// works on the game's area fields and compares the sprite and surface objects held before and
// after each load.
class GameSounds : public StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        StartToLodge();
        sounds = &game().Sounds();
        // The hunting screens load their sounds when they open; here all are.
        std::vector<std::int32_t> ids;
        for (const GSoundTableRow& row : SoundTable()) {
            ids.push_back(row.id);
        }
        game().sound->LoadSounds(ids.data(), static_cast<int>(ids.size()));
        StopAll();
    }
    // Switching sound off ends whatever plays, an area's loop included; switching it on again lets
    // the next call be heard. Without this a sound from an earlier pass would be counted in the
    // next one.
    void StopAll() {
        game().sound->Enable(false);
        game().sound->Enable(true);
    }
    // Asks each id from 100 to 299 in turn, so a sound numbered outside that range would go
    // unnoticed here.
    std::set<int> Playing() {
        std::set<int> ids;
        for (int id = 100; id < 300; ++id) {
            if (SoundPlaying(id)) {
                ids.insert(id);
            }
        }
        return ids;
    }
    GGameSounds* sounds = nullptr;
};

TEST_F(GameSounds, RemarksOfEachKindComeFromTheirOwnSounds) {
    struct Case {
        int kind;
        std::set<int> sounds;
    };
    const Case cases[] = {
        {0, {211, 212, 213, 214}}, {1, {208, 209, 210, 222, 226, 282}},
        {2, {205, 206, 207}},      {3, {202, 203, 204}},
        {7, {215, 216}},           {8, {285, 284, 290}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        std::set<int> heard;
        // Fixed seeds keep the result repeatable. Sound 226 is one choice of six and then needs a
        // further 10 % chance, about one call in sixty, so a shorter range of seeds may never hear
        // it.
        for (std::uint32_t seed = 1; seed <= 60; ++seed) {
            StopAll();
            plat::Srand(seed);
            sounds->Speak(c.kind, 100);
            const std::set<int> now = Playing();
            // None is allowed as well as one, because kind 1 can stay silent even at a chance of
            // 100.
            EXPECT_LE(now.size(), 1u);
            heard.insert(now.begin(), now.end());
        }
        // Over many draws every sound of the kind is heard, and nothing else.
        EXPECT_EQ(heard, c.sounds);
    }
    for (int kind : {4, 5, 6, 9}) {
        StopAll();
        sounds->Speak(kind, 100);
        EXPECT_TRUE(Playing().empty()) << kind;
    }
}

TEST_F(GameSounds, TheChanceOfARemarkIsTheFirstDraw) {
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        StopAll();
        plat::Srand(seed);
        const bool expected = plat::Rand() % 100 < 30;
        // Seeding again rewinds the generator, so Speak draws the very number just tested: a
        // remainder of 29 speaks, 30 does not.
        plat::Srand(seed);
        sounds->Speak(3, 30);
        EXPECT_EQ(!Playing().empty(), expected) << seed;
    }
    StopAll();
    sounds->Speak(2, 0);
    EXPECT_TRUE(Playing().empty());
}

TEST_F(GameSounds, AnAmbientSoundIsPlacedAtRandomOnceItsChanceComes) {
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        StopAll();
        plat::Srand(seed);
        ASSERT_TRUE(sounds->PlayAmbient(171, 100));
        EXPECT_TRUE(SoundPlaying(171));
        // Starts outside the accepted range, so a volume that was never written fails the check
        // below.
        std::int32_t volume = 1;
        game().sound->GetVolume(171, &volume);
        EXPECT_LE(volume, 0);
        EXPECT_GT(volume, -1000);
    }
    StopAll();
    EXPECT_FALSE(sounds->PlayAmbient(171, 0));
    EXPECT_FALSE(SoundPlaying(171));
}

TEST_F(GameSounds, AmbientTurnsComeEveryFiveSecondsWithTheAreasLoop) {
    struct Case {
        int area;
        int loop;
        std::set<int> allowed; // random sounds the area may play
    };
    const Case cases[] = {
        {1, 180, {171, 178, 175, 172, 261, 276, 286, 242}},
        {2, 181, {179, 173, 175, 264, 154, 277, 286, 242}},
        {3, 181, {171, 176, 278, 242}},
        {4, 279, {}},
        {5, 180, {171, 173, 175, 154, 178, 172, 179, 242}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.area);
        StopAll();
        game().area = c.area;
        // With the loop flag cleared and the stamp set to now, the new area has to start its own
        // loop and wait its full five seconds.
        game().ambientLoopOn = 0;
        game().ambientStamp = plat::GetTickCount();
        sounds->AmbientTurn();
        EXPECT_TRUE(Playing().empty()) << "a turn before five seconds passed";
        std::set<int> heard;
        for (int turn = 0; turn < 30; ++turn) {
            // A turn needs more than 5000 ms since the last, so 5001 is the smallest step that
            // brings one every time.
            backend->AdvanceClock(5001);
            sounds->AmbientTurn();
            const std::set<int> now = Playing();
            heard.insert(now.begin(), now.end());
        }
        EXPECT_EQ(game().ambientLoopOn, 1);
        std::uint32_t status = 0;
        game().sound->GetStatus(c.loop, &status);
        EXPECT_EQ(status, plat::kStatusPlaying | plat::kStatusLooping);
        std::int32_t volume = 0;
        game().sound->GetVolume(c.loop, &volume);
        EXPECT_EQ(volume, -1250);
        // The loop plays on through the turns and was gathered with the rest; it is checked above
        // and is not among the allowed random sounds.
        heard.erase(c.loop);
        for (int id : heard) {
            EXPECT_TRUE(c.allowed.count(id)) << "unexpected sound " << id;
        }
        // No weather: never thunder.
        EXPECT_FALSE(heard.count(263));
        if (!c.allowed.empty()) {
            EXPECT_FALSE(heard.empty());
        }
    }
}

// Scenes: a copy of a real sprite file stands in for the areas' files.
TEST_F(GameSounds, TheSameAreaKeepsItsSceneAndAnotherAreaLoadsItsOwn) {
    const fs::path scenes = home / "scenes";
    fs::create_directories(scenes);
    fs::copy_file(dataDir / "control.spf", scenes / "scene01.spf");
    fs::copy_file(dataDir / "control.spf", scenes / "scene02.spf");
    fs::current_path(scenes);
    GTamberGame& g = game();

    g.area = 1;
    EXPECT_TRUE(g.huntSession->LoadScene());
    // The test records the loaded area itself. With area and loadedArea both 1, the next call must
    // keep the objects it finds.
    g.loadedArea = 1;
    ASSERT_NE(g.sceneSprites, nullptr);
    ASSERT_NE(g.sceneSurface, nullptr);
    EXPECT_EQ(g.sceneSprites->KeyIndex(), 1);
    GSpriteMap* map = g.sceneSprites.get();
    GSurface* surface = g.sceneSurface.get();
    EXPECT_TRUE(g.huntSession->LoadScene());
    EXPECT_EQ(g.sceneSprites.get(), map);
    EXPECT_EQ(g.sceneSurface.get(), surface);

    g.area = 2;
    EXPECT_TRUE(g.huntSession->LoadScene());
    EXPECT_NE(g.sceneSprites.get(), map);
    EXPECT_NE(g.sceneSurface, nullptr);
    g.loadedArea = 2;

    // An area without its file: no scene pictures, the hunt goes on.
    g.area = 3;
    // Area 2's sprites are still held at this point, so the null check after it shows that a
    // failed load drops them.
    EXPECT_FALSE(g.huntSession->LoadScene());
    EXPECT_EQ(g.sceneSprites, nullptr);
}

} // namespace
} // namespace startup_test
