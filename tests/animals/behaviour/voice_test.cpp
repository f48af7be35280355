// The animals' voices: panned to the side the animal stands on, fainter with
// distance, pitched round the sound's own rate however often they call, and
// heard only while the hunting view is shown.

#include "animals/species/bear.h"
#include "animals/species/moose.h"
#include "animals/species/ram.h"
#include "engine/sound/dx_sound.h"
#include "ids/animal_sounds.h"
#include "plat/audio.h"
#include "plat/audio_device.h"
#include "tests/animals/animal_fixture.h"

#include <cstring>

namespace animaltest {
namespace {

using namespace animal_action;

// Runs the animals against a real `GDXSound` with five sounds loaded. The animals reach it through
// `SoundHost`, which passes everything else on to the fixture's own host, and the helpers read
// back what a call did to a sound.
class Voices : public AnimalTest {
protected:
    void SetUp() override {
        AnimalTest::SetUp();
        const char* data = std::getenv("KVRN_DATA_DIR");
        // The skip leaves `SetUp` here and the test body does not run, but `TearDown` still does,
        // so it has to cope with a sound system that was not created.
        if (data == nullptr || !std::filesystem::exists(std::filesystem::path(data) / "sound"))
            GTEST_SKIP() << "no generated sounds";
        plat::SetAudioStreamOpener(nullptr);
        std::vector<GSoundEntry> table;
        auto add = [&](std::int32_t id, const char* name) {
            GSoundEntry e{};
            e.id = id;
            // The entry was zeroed, so copying one character less than the array holds leaves a
            // terminating zero even after a long name.
            std::strncpy(e.fileName, name, sizeof e.fileName - 1);
            table.push_back(e);
        };
        add(animal_sound::BearGrunt1, "Bear grunt 1.wav");
        add(animal_sound::BearGrunt2, "Bear grunt 2.wav");
        add(animal_sound::MooseGrunt, "Moose bull grunting.wav");
        add(animal_sound::RamWalking, "Ram walking.wav");
        add(animal_sound::RamRunning, "Ram running.wav");
        sound.SetDirectory(std::string(data) + "\\sound");
        ASSERT_EQ(
            sound.Create(table.data(), static_cast<int>(table.size()), GDXSound::kGameCapabilities),
            1);
        std::vector<std::int32_t> ids;
        for (const auto& e : table)
            ids.push_back(e.id);
        // The helpers read the sounds' buffers, so a failed load must end the test before its body
        // runs.
        ASSERT_EQ(sound.LoadSounds(ids.data(), static_cast<int>(ids.size())), 1);
        soundHost.base = &host;
        soundHost.sound = &sound;
        animals.SetHost(&soundHost);
        // The flag stays in the fixture's host and `SoundHost` reads it on each call, so a test
        // can leave the hunting view by changing it there.
        host.hunting = true;
        hunter.position = {5000, 5000};
        hunter.facingOctant = 2; // looking north
    }
    void TearDown() override {
        // The animals go first, while the sound system they play through is still up.
        made.clear();
        sound.Release();
        AnimalTest::TearDown();
    }

    std::int32_t Pan(std::int32_t id) {
        std::int32_t pan = 0;
        // `Find` is used without a check, so the id must be one of the five loaded in `SetUp`.
        sound.Find(id)->Buffer()->GetPan(&pan);
        return pan;
    }
    std::int32_t Volume(std::int32_t id) {
        std::int32_t volume = 0;
        sound.GetVolume(id, &volume);
        return volume;
    }
    std::uint32_t Rate(std::int32_t id) {
        std::uint32_t rate = 0;
        sound.GetFrequency(id, &rate);
        return rate;
    }

    // The test host with a sound system.
    struct SoundHost : AnimalHost {
        GDXSound* Sound() const override { return sound; }
        bool Hunting() const override { return base->hunting; }
        // Kills are passed on, so a test can still read `pendingKill` from the usual host.
        void SetPendingKill(GAnimal* a) override { base->pendingKill = a; }
        AnimalHost* base = nullptr;
        GDXSound* sound = nullptr;
    } soundHost;
    GDXSound sound;
};

TEST_F(Voices, AnAnimalOnTheLeftIsHeardOnTheLeft) {
    struct Case {
        GPoint at;
        int side; // -1 left, 0 ahead, +1 right
    };
    // Facing north, the hunter has smaller x on the left. The cases cover both diagonals, straight
    // ahead and both sides at a right angle.
    const Case cases[] = {{{4800, 5200}, -1},
                          {{5200, 5200}, 1},
                          {{5000, 5300}, 0},
                          {{4700, 5000}, -1},
                          {{5300, 5000}, 1}};
    for (const Case& c : cases) {
        GBear& bear = Make<GBear>(c.at);
        ASSERT_EQ(bear.PlaySoundAt(animal_sound::BearGrunt1, 0), 1);
        const std::int32_t pan = Pan(animal_sound::BearGrunt1);
        if (c.side < 0)
            EXPECT_LT(pan, -1000) << c.at.x;
        else if (c.side > 0)
            EXPECT_GT(pan, 1000) << c.at.x;
        else
            EXPECT_EQ(pan, 0);
        // The cases share one sound, so it is stopped before the next animal calls.
        sound.Stop(animal_sound::BearGrunt1);
    }
}

TEST_F(Voices, ThePitchVariesRoundTheSoundsOwnRateWithoutDrifting) {
    GMoose& moose = Make<GMoose>({5000, 5400});
    // Puts the sound back to its own rate first, so `own` is the true base and not a rate left by
    // an earlier call.
    sound.SetFrequency(animal_sound::MooseGrunt, plat::kFrequencyOriginal);
    const std::uint32_t own = Rate(animal_sound::MooseGrunt);
    ASSERT_GT(own, 0u);
    std::uint32_t lowest = own, highest = own;
    // If each call varied the rate left by the last one, the changes would add up over 300 calls
    // and leave the band checked below.
    for (int i = 0; i < 300; ++i) {
        moose.PlaySoundAt(animal_sound::MooseGrunt, 0);
        const std::uint32_t rate = Rate(animal_sound::MooseGrunt);
        lowest = std::min(lowest, rate);
        highest = std::max(highest, rate);
        sound.Stop(animal_sound::MooseGrunt);
    }
    // The extremes must stay within about 9 to 10 per cent of the sound's own rate and also come
    // close to those limits. For a rate of 22050 the lowest must fall in 19845 to 20065 and the
    // highest in 23814 to 24035.
    EXPECT_GE(lowest, own * 90 / 100);
    EXPECT_LE(lowest, own * 91 / 100);
    EXPECT_LE(highest, own * 109 / 100 + 1);
    EXPECT_GE(highest, own * 108 / 100);
}

TEST_F(Voices, FainterWithDistanceAndSilentOutsideTheHuntingView) {
    GBear& near = Make<GBear>({5000, 5100});
    GBear& far = Make<GBear>({5000, 6500});
    GBear& beyond = Make<GBear>({5000, 9000});
    near.PlaySoundAt(animal_sound::BearGrunt2, 0);
    const std::int32_t loud = Volume(animal_sound::BearGrunt2);
    far.PlaySoundAt(animal_sound::BearGrunt2, 0);
    const std::int32_t faint = Volume(animal_sound::BearGrunt2);
    beyond.PlaySoundAt(animal_sound::BearGrunt2, 0);
    const std::int32_t faintest = Volume(animal_sound::BearGrunt2);
    // The volume falls by 2 for each unit of distance: 100 units give -200 and 1500 give -3000. At
    // 4000 units the distance counts as 2000, which gives -4000 and not -8000.
    EXPECT_EQ(loud, -200);
    EXPECT_EQ(faint, -3000);
    EXPECT_EQ(faintest, -4000) << "held at 2000 units";

    // Stopped first, since a call still sounding would hide whether the refused one had started
    // anything.
    sound.Stop(animal_sound::BearGrunt2);
    host.hunting = false;
    EXPECT_EQ(near.PlaySoundAt(animal_sound::BearGrunt2, 0), 0);
    std::uint32_t status = 0;
    sound.GetStatus(animal_sound::BearGrunt2, &status);
    EXPECT_EQ(status, 0u);
}

TEST_F(Voices, TheRamsStepsLoopWhileItMovesAndStopWhenItDies) {
    GRam& ram = Make<GRam>({5000, 5500});
    auto playing = [&](std::int32_t id) {
        std::uint32_t status = 0;
        sound.GetStatus(id, &status);
        // The status is a set of flags, so the playing bit is tested on its own; a looping sound
        // may have others set.
        return (status & plat::kStatusPlaying) != 0;
    };
    ram.action = Walking;
    ram.MovementSound(&sound);
    EXPECT_EQ(ram.soundId, animal_sound::RamWalking);
    EXPECT_TRUE(playing(animal_sound::RamWalking));
    // Steps are much quieter than a call: at 500 units a call would be at -1000.
    EXPECT_EQ(Volume(animal_sound::RamWalking), -3000);
    ram.action = Running;
    // Changing gait must stop the old loop as well as start the new one, or both would be heard
    // together.
    ram.MovementSound(&sound);
    EXPECT_EQ(ram.soundId, animal_sound::RamRunning);
    EXPECT_FALSE(playing(animal_sound::RamWalking));
    EXPECT_TRUE(playing(animal_sound::RamRunning));
    // Dying silences the loop itself, with no further call to `MovementSound`.
    ram.Die();
    EXPECT_EQ(ram.soundId, 0);
    EXPECT_FALSE(playing(animal_sound::RamRunning));
    ram.action = Standing;
    // A standing animal has no movement sound, so `soundId` stays 0.
    ram.MovementSound(&sound);
    EXPECT_EQ(ram.soundId, 0);
}

} // namespace
} // namespace animaltest
