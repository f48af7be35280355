// The weapon pictures of the generated control file against the shared ids
// the weapons aim by: frame counts and hotspots, the aim point on the screen
// wherever the ready weapon sways, and inside the lens of the scoped ones.

#include "engine/graphics/sprite.h"
#include "ids/weapon_frames.h"
#include "ids/weapons.h"
#include "weapon_fixture.h"

namespace weapontest {
namespace {

struct Gun {
    const char* name;
    std::int32_t id;
    weapon_frames::Picture picture;
};

const Gun kGuns[] = {
    {"rifle", weapon_id::Rifle, weapon_frames::Rifle},
    {"shotgun", weapon_id::Shotgun, weapon_frames::Shotgun},
    {"bow", weapon_id::Bow, weapon_frames::Bow},
    {"muzzle loader", weapon_id::MuzzleLoader, weapon_frames::MuzzleLoader},
    {"pistol", weapon_id::Pistol, weapon_frames::Pistol},
    {"rocket launcher", weapon_id::RocketLauncher, weapon_frames::RocketLauncher},
};

TEST_F(WeaponTest, TheControlFileHoldsEveryWeaponPictureAsTheIdsSay) {
    for (const weapon_frames::Picture& p : weapon_frames::kAll) {
        SCOPED_TRACE(p.set);
        std::list<std::unique_ptr<GFrame>> frames;
        ASSERT_TRUE(controlMap.GetFrames(p.set, frames));
        EXPECT_EQ(static_cast<int>(frames.size()), p.frames);
    }
    // The weapons themselves keep one hotspot over all their frames.
    for (const Gun& g : kGuns) {
        SCOPED_TRACE(g.name);
        std::list<std::unique_ptr<GFrame>> frames;
        ASSERT_TRUE(controlMap.GetFrames(g.picture.set, frames));
        for (const auto& f : frames) {
            EXPECT_EQ(f->hotX, g.picture.hotspot.x);
            EXPECT_EQ(f->hotY, g.picture.hotspot.y);
            EXPECT_GT(f->rect.Width(), g.picture.aim.x);
            EXPECT_GT(f->rect.Height(), g.picture.aim.y);
        }
    }
}

TEST_F(WeaponTest, EveryAimPointIsOnTheScreenAndInsideTheScopeWhenReady) {
    const plat::Rect view{0, 0, 640, 407};
    for (const Gun& g : kGuns) {
        SCOPED_TRACE(g.name);
        GHuntingWeapon& w = Make(g.id);
        RaiseToReady();
        // Wherever it sways, still and while the view scrolls.
        for (bool scroll : {false, true}) {
            scrolling = scroll;
            for (int i = 0; i < 200; ++i) {
                Frame();
                plat::Rect r{};
                w.Picture()->GetRect(&r);
                const int x = r.left + w.AimOffsetX(), y = r.top + w.AimOffsetY();
                ASSERT_TRUE(view.Contains(x, y)) << x << ", " << y;
            }
        }
        if (g.picture.HasLens()) {
            // The aim point lies in the window and amid the lens pixels that
            // show the magnified scene (the reticle may cover the point itself).
            EXPECT_TRUE(g.picture.lens.Contains(g.picture.aim));
            const plat::Rect& f = w.Picture()->CurrentFrame()->rect;
            plat::Rect lens{1000, 1000, -1, -1};
            for (int y = 0; y < f.Height(); ++y)
                for (int x = 0; x < f.Width(); ++x)
                    if (controlSprites.Raw()->PixelAt(f.left + x, f.top + y) ==
                        weapon_frames::kLensIndex)
                        lens = {std::min(lens.left, x), std::min(lens.top, y),
                                std::max(lens.right, x + 1), std::max(lens.bottom, y + 1)};
            EXPECT_TRUE(lens.Contains(g.picture.aim.x, g.picture.aim.y));
            const auto& window = g.picture.lens;
            EXPECT_GE(lens.left, window.left);
            EXPECT_GE(lens.top, window.top);
            EXPECT_LE(lens.right, window.right);
            EXPECT_LE(lens.bottom, window.bottom);
        }
        TearDown();
    }
}

} // namespace
} // namespace weapontest
