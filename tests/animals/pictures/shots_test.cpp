// Shots against the real species pictures: the heart-lung rectangle of the
// picture shown is vital at every scale and mirrored, the rest of the body
// is a wound, nothing but the animal's own live picture takes a hit, and a
// shot into the ground shadow under its feet passes.

#include "animals/picture/vital_zone.h"
#include "animals/species/bear.h"
#include "animals/species/elk.h"
#include "animals/species/moose.h"
#include "animals/species/ram.h"
#include "engine/graphics/frame.h"
#include "engine/graphics/scaled_sprite.h"
#include "engine/graphics/sprite_map.h"
#include "engine/graphics/surface.h"
#include "ids/animal_sounds.h"
#include "ids/weapons.h"
#include "tests/animals/species_pictures.h"

#include <cmath>

namespace animaltest {
namespace {

using namespace animal_action;

// Puts a chosen picture of an animal at a known place and fires at single pixels of it. Animal
// makes the target, Show sets up the picture and an unhurt animal, Over turns a frame pixel into
// the point to shoot at, and Vital fires and tells a vital hit from a wound by what the host was
// asked to play.
class Shots : public PicturesTest {
protected:
    // Makes a new animal on each call, which the fixture keeps until TearDown. Moose leaves the
    // switch by break, so the last return serves it and the function ends in a value for any
    // input.
    GAnimal& Animal(ids::Species s) {
        switch (s) {
        case ids::Species::Bear:
            return Make<GBear>({5000, 5100});
        case ids::Species::Ram:
            return Make<GRam>({5000, 5100});
        case ids::Species::Elk:
            return Make<GElk>({5000, 5100});
        case ids::Species::Moose:
            break;
        }
        return Make<GMoose>({5000, 5100});
    }

    // An action that shows the set: the front and rear sets as a standing
    // animal shows them.
    static std::int32_t ActionShowing(std::int32_t kind) {
        switch (kind) {
        case animal_set::RestingA:
        case animal_set::RestingB:
            return Resting;
        case animal_set::RunningToOrFrom:
        case animal_set::RunningSideways:
            return Running;
        case animal_set::WalkingSideways:
            return Walking;
        default:
            return Standing;
        }
    }

    // Shows set `kind`, frame `frame`, at `scale` with its top left at (300, 200).
    void Show(GAnimal& a, std::int32_t kind, int frame, double scale, bool mirrored) {
        // Action, health and mood are put back on each call, so one animal can be shot hundreds of
        // times without the wounds adding up.
        a.action = a.nextAction = ActionShowing(kind);
        a.health = 100;
        a.mood = GAnimal::kCalm;
        a.near = true;
        a.SetAnimation(kind, mirrored);
        // A failed ASSERT leaves only Show, not the test that called it, and it compiles only
        // because Show returns void.
        ASSERT_NE(a.sprite, nullptr);
        a.sprite->SetMirror(mirrored, false);
        ASSERT_TRUE(a.sprite->SetFrame(frame));
        a.sprite->SetScale(scale);
        a.sprite->MoveTo(300, 200);
    }

    // The panorama point over frame pixel (u, v) of the shown sprite.
    static std::pair<int, int> Over(const GScaledSprite& s, int u, int v) {
        // Aims at the middle of the pixel, so rounding down stays inside it when enlarged. With
        // the sprite at (300, 200), a frame 10 wide, scale 0.7 and mirrored, u = 3 becomes column
        // 6 and x = 300 + int(6.5 * 0.7) = 304; v = 2 gives y = 200 + int(2.5 * 0.7) = 201.
        plat::Rect r{};
        s.GetRect(&r);
        const int w = s.CurrentFrame()->rect.Width();
        const int column = s.MirrorX() ? w - 1 - u : u;
        return {r.left + static_cast<int>((column + 0.5) * s.Scale()),
                r.top + static_cast<int>((v + 0.5) * s.Scale())};
    }

    // A vital hit speaks and restarts no sound, a wound restarts a sound and speaks nothing. The
    // records are cleared first so that only this shot counts.
    bool Vital(GAnimal& a, int x, int y) {
        host.spoken.clear();
        host.sounds.clear();
        a.OnShot(a.sprite, x, y);
        const bool vital = !host.spoken.empty();
        // Fails when both happened or neither did, so a shot that passed the animal is not taken
        // for a wound.
        EXPECT_EQ(vital, host.sounds.empty());
        if (vital) {
            EXPECT_EQ(host.spoken.front(), (std::array<int, 2>{3, 100}));
        }
        return vital;
    }
};

TEST_F(Shots, AShotIntoTheGroundShadowPassesTheAnimal) {
    for (const ids::Species species :
         {ids::Species::Bear, ids::Species::Ram, ids::Species::Elk, ids::Species::Moose}) {
        SCOPED_TRACE(static_cast<int>(species));
        GAnimal& a = Animal(species);
        Show(a, animal_set::StandingSideways, 0, 1.0, false);
        const GFrame* f = a.sprite->CurrentFrame();
        GSurface* source = a.sprite->Source();
        ASSERT_NE(source, nullptr);
        int shadow = 0;
        for (int v = 0; v < f->rect.Height(); ++v)
            for (int u = 0; u < f->rect.Width(); ++u) {
                // The shadow is told from the body by its palette index in the source picture, so
                // the test does not lean on HitTest to find it.
                if (source->SpriteMap()->GetPixel(f->frameId, u, v, source) !=
                    animal_set::GroundShadowIndex)
                    continue;
                ++shadow;
                const auto [x, y] = Over(*a.sprite, u, v);
                EXPECT_FALSE(a.sprite->HitTest(x, y)) << u << "," << v;
            }
        // Without this count the test would pass on a picture that has no shadow pixels at all.
        EXPECT_GT(shadow, 0) << "the standing animal casts a shadow";
    }
}

TEST_F(Shots, TheRectangleOfThePictureShownIsVitalAndTheRestOfTheBodyIsNot) {
    const std::int32_t sets[] = {animal_set::RestingA,
                                 animal_set::RunningToOrFrom,
                                 animal_set::RunningSideways,
                                 animal_set::RestingB,
                                 animal_set::StandingSideways,
                                 animal_set::WalkingSideways,
                                 animal_set::Rear,
                                 animal_set::ThreeQuarterRear,
                                 animal_set::Front,
                                 animal_set::ThreeQuarterFront};
    int shots = 0;
    for (ids::Species species : ids::kAllSpecies) {
        GAnimal& a = Animal(species);
        for (std::int32_t kind : sets) {
            // The set is put up once here just to learn its frame count; Show then puts it up
            // again for the shots.
            a.RemoveSprite();
            a.near = true;
            a.SetAnimation(kind, false);
            ASSERT_NE(a.sprite, nullptr) << int(species) << " set " << kind;
            const int frames = a.sprite->FrameCount();
            const auto zone = vital_zone::OfSet(species, kind);
            ASSERT_TRUE(zone);
            // First, middle and last frame: 0, 4 and 7 of eight. A short set repeats some, as 0,
            // 1, 1 of two, which keeps the total below fixed.
            for (int frame : {0, frames / 2, frames - 1})
                for (double scale : {0.3, 0.7, 1.0, 1.2})
                    for (bool mirrored : {false, true}) {
                        SCOPED_TRACE(testing::Message()
                                     << "species " << int(species) << " set " << kind << " frame "
                                     << frame << " scale " << scale << " mirrored " << mirrored);
                        Show(a, kind, frame, scale, mirrored);
                        // The zone is given in unmirrored frame pixels; Over does the mirroring
                        // and scaling.
                        const auto [x, y] = Over(*a.sprite, zone->CentreX(), zone->CentreY());
                        EXPECT_TRUE(a.sprite->HitTest(x, y)) << "the heart lies on the body";
                        // This shot hurts or kills the animal, so it is shown afresh before the
                        // second one.
                        EXPECT_TRUE(Vital(a, x, y));

                        // A body pixel well clear of the rectangle: the lowest
                        // opaque pixel, in the legs.
                        Show(a, kind, frame, scale, mirrored);
                        const GFrame* f = a.sprite->CurrentFrame();
                        // Two panorama pixels, counted in frame pixels, and one more for rounding:
                        // 8 at scale 0.3, 3 at scale 1.2.
                        const int margin = static_cast<int>(std::ceil(2 / scale)) + 1;
                        bool found = false;
                        for (int v = f->rect.Height() - 1; v >= 0 && !found; v -= 1)
                            for (int u = 0; u < f->rect.Width() && !found; u += 1) {
                                // A pixel is passed over only when it lies within the widened
                                // rectangle both across and down; legs straight below the heart
                                // still count.
                                if (u > zone->left - margin && u < zone->right + margin &&
                                    v > zone->top - margin && v < zone->bottom + margin)
                                    continue;
                                const auto [bx, by] = Over(*a.sprite, u, v);
                                // Skips the pixels that take no hit, the ground shadow among them.
                                if (!a.sprite->HitTest(bx, by))
                                    continue;
                                found = true;
                                EXPECT_FALSE(Vital(a, bx, by)) << u << "," << v;
                                // A wound takes at most 80 of the 100 health that Show gives.
                                EXPECT_GE(a.health, 20u);
                            }
                        EXPECT_TRUE(found);
                        shots += 2;
                    }
        }
    }
    // Species, sets, frames, scales, mirrorings and shots: 1920 in all. A body pixel that was not
    // found adds nothing to the tally but is reported by its own check.
    EXPECT_EQ(shots, 4 * 10 * 3 * 4 * 2 * 2);
}

TEST_F(Shots, AWoundTakesAtMostThreeFifthsWithTheBowFourFifthsOtherwise) {
    GAnimal& elk = Animal(ids::Species::Elk);
    for (std::int32_t weapon : {weapon_id::Bow, weapon_id::Rifle}) {
        settings.currentWeapon = weapon;
        // Out of 100 health, three fifths lost to the bow leaves 40, four fifths leaves 20.
        const std::uint32_t keeps = weapon == weapon_id::Bow ? 40 : 20;
        std::uint32_t least = 100;
        for (int i = 0; i < 300; ++i) {
            Show(elk, animal_set::WalkingSideways, 0, 1.0, false);
            // The lowest row of the frame: the hooves.
            const auto [x, y] = Over(*elk.sprite, 0, elk.sprite->CurrentFrame()->rect.Height() - 1);
            // Over gave the left edge of the row; half the width moves the shot to its middle,
            // column 39 in a frame 80 wide.
            elk.OnShot(elk.sprite, x + elk.sprite->CurrentFrame()->rect.Width() / 2 - 1, y);
            least = std::min(least, elk.health);
            EXPECT_GT(elk.health, keeps - 1);
            EXPECT_EQ(elk.nextAction, Running) << "wounded, it flees";
        }
        // Over 300 wounds the lowest health must come below 45 with the bow and below 25 with the
        // rifle, so damage that stays far under its limit fails too.
        EXPECT_LT(least, keeps + 5) << "the whole range is drawn";
    }
}

TEST_F(Shots, OnlyTheAnimalsOwnLivePictureTakesAHit) {
    GAnimal& elk = Animal(ids::Species::Elk);
    GAnimal& other = Animal(ids::Species::Elk);
    Show(elk, animal_set::StandingSideways, 0, 1.0, false);
    Show(other, animal_set::StandingSideways, 0, 1.0, false);
    const auto zone = *vital_zone::OfSet(ids::Species::Elk, animal_set::StandingSideways);
    // Both elk show the same picture at the same place, so this point would be vital on the first
    // elk's own sprite as well. Only the sprite handed over differs.
    const auto [x, y] = Over(*other.sprite, zone.CentreX(), zone.CentreY());
    EXPECT_EQ(elk.OnShot(other.sprite, x, y), 0);
    EXPECT_EQ(elk.OnShot(nullptr, x, y), 0);
    // The 0 that OnShot returns proves nothing by itself, so health, next action, speech and
    // sounds are checked for having stayed as they were.
    EXPECT_EQ(elk.health, 100u);
    EXPECT_EQ(elk.nextAction, Standing);
    EXPECT_TRUE(host.spoken.empty());
    EXPECT_TRUE(host.sounds.empty());

    // The same shot on the dead animal's own picture does nothing either.
    elk.action = elk.nextAction = Dead;
    elk.health = 0;
    const auto [ex, ey] = Over(*elk.sprite, zone.CentreX(), zone.CentreY());
    EXPECT_EQ(elk.OnShot(elk.sprite, ex, ey), 0);
    EXPECT_EQ(elk.nextAction, Dead);
    EXPECT_TRUE(host.spoken.empty());
    EXPECT_TRUE(host.sounds.empty());
    EXPECT_EQ(elk.OnShot(other.sprite, x, y), 0) << "OnShot answers 0 even for a hit";
}

TEST_F(Shots, AVitalHitKillsOrLeavesLittleAndTheHunterSawItFall) {
    struct Case {
        ids::Species species;
        std::int32_t weapon;
        std::uint32_t most; // the most health a vital hit leaves an unhurt animal
        bool canDie;
    };
    // The bow leaves 15 more than the rifle for the same species: elk 29 against 14, ram 19
    // against 4, moose 34 against 19.
    const Case cases[] = {
        {ids::Species::Bear, weapon_id::Rifle, 14, true},
        {ids::Species::Elk, weapon_id::Rifle, 14, true},
        {ids::Species::Elk, weapon_id::Bow, 29, false},
        {ids::Species::Ram, weapon_id::Rifle, 4, true},
        {ids::Species::Ram, weapon_id::Bow, 19, false},
        {ids::Species::Moose, weapon_id::Rifle, 19, false},
        {ids::Species::Moose, weapon_id::Bow, 34, false},
    };
    // 100 units from where Animal puts its animals; the check that the death was seen depends on
    // this distance.
    hunter.position = {5000, 5000};
    for (const Case& c : cases) {
        settings.currentWeapon = c.weapon;
        GAnimal& a = Animal(c.species);
        const auto zone = *vital_zone::OfSet(c.species, animal_set::StandingSideways);
        int died = 0;
        std::uint32_t most = 0;
        for (int i = 0; i < 150; ++i) {
            // The same animal falls again and again, so the traces of an earlier death are wiped;
            // otherwise they would satisfy the checks for the next one.
            a.deathRecord.seenDying = 0;
            host.pendingKill = nullptr;
            Show(a, animal_set::StandingSideways, 0, 1.0, false);
            const auto [x, y] = Over(*a.sprite, zone.CentreX(), zone.CentreY());
            a.OnShot(a.sprite, x, y);
            most = std::max(most, a.health);
            if (a.health == 0) {
                ++died;
                EXPECT_EQ(a.nextAction, Dead);
                EXPECT_TRUE(a.SeenDying()) << "fell 100 units from the hunter in the hunting view";
                EXPECT_EQ(host.pendingKill, &a);
            } else {
                EXPECT_EQ(a.nextAction, Running);
            }
        }
        // An exact match: one of the 150 shots has to leave precisely this much, so a maximum that
        // is too low fails as well as one too high.
        EXPECT_EQ(most, c.most) << int(c.species) << " " << c.weapon;
        // Where canDie is set, one death in 150 shots is enough; elsewhere a single death fails
        // the case.
        EXPECT_EQ(died > 0, c.canDie) << int(c.species) << " " << c.weapon;
    }
}

} // namespace
} // namespace animaltest
