// What the hunting view shows of an animal: the picture of its action and
// direction, only within 300 units and only in the hunting view, ten frames
// a second; a death seen plays to the animal lying dead, one unseen shows it
// lying dead at once; a species not loaded shows nothing.

#include "animals/species/bear.h"
#include "animals/species/elk.h"
#include "animals/species/moose.h"
#include "engine/graphics/scaled_sprite.h"
#include "engine/hunt/kill_sighting.h"
#include "tests/animals/species_pictures.h"

namespace animaltest {
namespace {

using namespace animal_action;

class Showing : public PicturesTest {
protected:
    void SetUp() override {
        PicturesTest::SetUp();
        hunter.position = {5000, 5000};
    }
};

TEST_F(Showing, WalkingStraightAwayShowsTheRearComingOnTheFront) {
    struct Case {
        GPoint from, to;
        std::int32_t view, kind;
    };
    const Case cases[] = {
        {{5000, 5100}, {5000, 5250}, animal_view::Away, animal_set::Rear},
        {{5000, 5250}, {5000, 5000}, animal_view::Towards, animal_set::Front},
        {{4900, 5150}, {5100, 5150}, animal_view::SideRight, animal_set::WalkingSideways},
    };
    for (const Case& c : cases) {
        GElk& elk = Make<GElk>(c.from);
        elk.destination = c.to;
        elk.action = elk.nextAction = Walking;
        RunUntil(
            elk, [&] { return elk.view == c.view && elk.animKind == c.kind; }, 400);
        EXPECT_EQ(elk.view, c.view) << c.to.y;
        EXPECT_EQ(elk.animKind, c.kind) << c.to.y;
        ASSERT_NE(elk.sprite, nullptr);
        EXPECT_FALSE(elk.sprite->MirrorX());
        elk.RemoveSprite();
    }
}

TEST_F(Showing, OnlyWithin300UnitsAndOnlyInTheHuntingView) {
    GMoose& moose = Make<GMoose>({5000, 5299});
    Frame(moose);
    EXPECT_TRUE(moose.IsNear());
    ASSERT_NE(moose.sprite, nullptr);
    EXPECT_TRUE(sprites.Contains(moose.sprite));
    EXPECT_EQ(moose.sprite->SpriteKind(), 2);

    moose.position = {5000, 5301};
    Frame(moose);
    EXPECT_FALSE(moose.IsNear());
    EXPECT_EQ(moose.sprite, nullptr);
    EXPECT_EQ(sprites.Count(), 0u);

    moose.position = {5000, 5200};
    host.hunting = false; // the overhead map is shown
    Frame(moose);
    EXPECT_TRUE(moose.IsNear());
    EXPECT_EQ(moose.sprite, nullptr);
}

TEST_F(Showing, FramesAdvanceTenTimesAGameSecondAndLoop) {
    GBear& bear = Make<GBear>({5000, 5100});
    bear.destination = {5400, 5100};
    bear.action = bear.nextAction = Walking;
    bear.view = bear.targetView = animal_view::SideRight;
    Frame(bear, 28, 1);
    ASSERT_NE(bear.sprite, nullptr);
    const int frames = bear.sprite->FrameCount();
    ASSERT_GT(frames, 1);
    std::vector<int> shown;
    for (int i = 0; i < 36 * 2; ++i) {
        Frame(bear, 28, 1);
        if (shown.empty() || shown.back() != bear.sprite->FrameIndex())
            shown.push_back(bear.sprite->FrameIndex());
    }
    // Two game seconds at real speed: about 20 changes of frame, in order,
    // starting again after the last.
    EXPECT_GE(shown.size(), 18u);
    EXPECT_LE(shown.size(), 21u);
    for (std::size_t i = 1; i < shown.size(); ++i)
        EXPECT_EQ(shown[i], (shown[i - 1] + 1) % frames);
}

TEST_F(Showing, ADeathSeenPlaysToTheAnimalLyingDeadOneUnseenShowsItAtOnce) {
    // Seen: the dying set from its first frame to its last, where it stays.
    GElk& seen = Make<GElk>({5000, 5150});
    Frame(seen);
    seen.Die();
    EXPECT_TRUE(seen.SeenDying());
    Frame(seen);
    ASSERT_NE(seen.sprite, nullptr);
    EXPECT_EQ(seen.animKind, animal_set::Dying);
    EXPECT_EQ(seen.sprite->FrameIndex(), 0);
    EXPECT_FALSE(seen.IsDeadAndSettled());
    const int last = seen.sprite->FrameCount() - 1;
    ASSERT_TRUE(RunUntil(
        seen, [&] { return seen.IsDeadAndSettled(); }, 36 * 10, 28, 1));
    EXPECT_EQ(seen.sprite->FrameIndex(), last);
    RunUntil(
        seen, [] { return false; }, 100, 28, 1);
    EXPECT_EQ(seen.sprite->FrameIndex(), last);
    EXPECT_TRUE(seen.Sighting().deathFinished);
    EXPECT_TRUE(seen.Sighting().seenDying);

    // Unseen: dead 1000 units away, then come upon.
    GElk& unseen = Make<GElk>({5000, 6000});
    Frame(unseen);
    unseen.Die();
    EXPECT_FALSE(unseen.SeenDying());
    RunUntil(
        unseen, [] { return false; }, 10);
    EXPECT_EQ(unseen.action, Dead);
    EXPECT_TRUE(unseen.IsDeadAndSettled()) << "no picture";
    hunter.position = {5000, 5800};
    Frame(unseen);
    ASSERT_NE(unseen.sprite, nullptr);
    EXPECT_EQ(unseen.animKind, animal_set::Dying);
    EXPECT_EQ(unseen.sprite->FrameIndex(), unseen.sprite->FrameCount() - 1);
}

TEST_F(Showing, WithOneSpeciesLoadedTheOthersLiveUnseen) {
    animals.Sprites().Load(
        {ids::Species::Moose, ids::Species::Elk, ids::Species::Bear, ids::Species::Ram}, 1,
        &graphics);
    EXPECT_TRUE(animals.Sprites().Loaded(ids::Species::Moose));
    EXPECT_FALSE(animals.Sprites().Loaded(ids::Species::Elk));
    EXPECT_FALSE(animals.Sprites().Loaded(ids::Species::Bear));
    GMoose& moose = Make<GMoose>({5000, 5100});
    GElk& elk = Make<GElk>({5000, 5100});
    elk.destination = moose.destination = {5200, 5300};
    elk.action = elk.nextAction = moose.action = moose.nextAction = Walking;
    for (int i = 0; i < 50; ++i) {
        Frame(moose);
        Frame(elk);
    }
    EXPECT_NE(moose.sprite, nullptr);
    EXPECT_EQ(elk.sprite, nullptr);
    EXPECT_TRUE(elk.IsNear());
    EXPECT_GT(Distance(elk.position, {5000, 5100}), 5) << "it walks on unseen";
}

} // namespace
} // namespace animaltest
