// Start-up to the lodge, the lodge's buttons and the way back from credits.

#include "engine/graphics/graphics.h"
#include "engine/graphics/palette.h"
#include "engine/graphics/sprite.h"
#include "engine/sound/dx_sound.h"
#include "game/tamber_game.h"
#include "plat/audio_player.h"
#include "plat/keys.h"
#include "plat/message_loop.h"
#include "tests/game/startup/startup_fixture.h"

namespace startup_test {
namespace {

namespace gs = game_state;

TEST_F(StartupFixture, KeysSkipStartAndSplashAndTheLodgeAppearsWithItsSounds) {
    MakeApp();
    ASSERT_TRUE(TurnUntil([&] { return game().startEntered != 0; }));
    EXPECT_NE(game().system, nullptr);
    backend->PressKey(plat::vk::Space);
    ASSERT_TRUE(TurnUntil([&] { return game().splashEntered != 0; }, 5));
    // The splash: its picture centred on black, its shot sound playing.
    ASSERT_TRUE(backend->LastFrame());
    auto splash = std::make_unique<GImage>();
    ASSERT_TRUE(splash->Load("\\Images\\splash.bmp"));
    const plat::Point at =
        GStartupSubsystems::SplashPosition(640, 480, splash->Width(), splash->Height());
    const auto& shown = *backend->LastFrame();
    EXPECT_EQ(shown.At(at.x + splash->Width() / 2, at.y + splash->Height() / 2),
              *splash->PixelAddress(splash->Width() / 2, splash->Height() / 2));
    EXPECT_TRUE(plat::SoundFilePlaying());

    backend->PressKey(plat::vk::Return);
    ASSERT_TRUE(TurnUntil([&] { return game().state == gs::Lodge && game().lodgeEntered; }, 5));
    Settle();
    // The sound system took over from the simple player.
    EXPECT_FALSE(plat::SoundFilePlaying());
    ASSERT_NE(game().sound, nullptr);
    EXPECT_EQ(game().sound->Count(), 105);
    EXPECT_TRUE(SoundPlaying(154)) << "the nightingale";
    const int greetings =
        SoundPlaying(211) + SoundPlaying(212) + SoundPlaying(213) + SoundPlaying(214);
    EXPECT_EQ(greetings, 1);
    EXPECT_EQ(game().greetPending, 0);

    // The lodge picture under its own palette, the five buttons showing.
    auto lodge = Resource(132);
    ASSERT_TRUE(backend->LastFrame());
    const auto& frame = *backend->LastFrame();
    EXPECT_TRUE(PageShows(frame, *lodge, {300, 420, 360, 470}));
    std::array<GColour, 256> colours{};
    lodge->GetColours(0, 256, colours.data());
    for (int i : {0, 40, 128, 255}) {
        EXPECT_EQ(frame.palette[i].red, colours[static_cast<std::size_t>(i)].red) << i;
        EXPECT_EQ(frame.palette[i].blue, colours[static_cast<std::size_t>(i)].blue) << i;
    }
    ASSERT_EQ(game().lodgeButtons.size(), 5u);
    const int ids[] = {30, 6, 34, 9, 7};
    for (std::size_t i = 0; i < 5; ++i) {
        GButton& button = *game().lodgeButtons[i];
        EXPECT_EQ(button.GetDialogControlId(), ids[i]);
        EXPECT_TRUE(button.IsWindowVisible());
        EXPECT_EQ(button.State(), 2);
    }
}

TEST_F(StartupFixture, LaterLodgeEntriesDoNotGreetAgain) {
    StartToLodge();
    game().sound->Stop(211), game().sound->Stop(212), game().sound->Stop(213),
        game().sound->Stop(214);
    backend->Click(OpaquePoint(*game().creditsSignButton).x,
                   OpaquePoint(*game().creditsSignButton).y);
    ASSERT_TRUE(TurnUntil([&] { return game().state == gs::Credits && game().creditsEntered; }));
    EXPECT_FALSE(SoundPlaying(154)) << "the credits stop the nightingale";
    backend->PressKey(plat::vk::Escape);
    ASSERT_TRUE(TurnUntil([&] { return game().state == gs::Lodge && game().lodgeEntered; }));
    Settle();
    EXPECT_FALSE(SoundPlaying(211) || SoundPlaying(212) || SoundPlaying(213) || SoundPlaying(214));
    EXPECT_TRUE(SoundPlaying(154));
    EXPECT_TRUE(PageShows(*backend->LastFrame(), *Resource(132), {300, 420, 360, 470}));
}

// Each lodge button: hovering focuses it with its sound, pressing shows the
// pressed frame with its sound, and only opaque pixels count as the button.
TEST_F(StartupFixture, LodgeButtonsFocusPressAndHitOnlyTheirPixels) {
    StartToLodge();
    for (GButton* button : game().lodgeButtons) {
        SCOPED_TRACE(button->GetDialogControlId());
        game().sound->Stop(140);
        game().sound->Stop(141);
        backend->MoveMouse(630, 470);
        Settle(3);
        if (const auto hole = TransparentPoint(*button)) {
            backend->MoveMouse(hole->x, hole->y);
            Settle(3);
            EXPECT_EQ(button->State(), 2) << "a transparent pixel focused the button";
            EXPECT_FALSE(SoundPlaying(140));
        }
        const plat::Point p = OpaquePoint(*button);
        const auto before = *backend->LastFrame();
        backend->MoveMouse(p.x, p.y);
        Settle(3);
        EXPECT_EQ(button->State(), 4);
        EXPECT_TRUE(SoundPlaying(140));
        EXPECT_EQ(game().focusedControl, button);
        // The focused frame replaced the normal one on the visible page.
        const plat::Rect r = button->SpriteRect();
        bool changed = false;
        for (int y = r.top; y < r.bottom && !changed; ++y) {
            for (int x = r.left; x < r.right && !changed; ++x) {
                changed = backend->LastFrame()->At(x, y) != before.At(x, y);
            }
        }
        EXPECT_TRUE(changed);
        // The sign buttons have no pressed frame: held down they stay
        // focused, with the press sound.
        backend->PressMouse(plat::input::MouseButton::Left);
        Settle(3);
        EXPECT_TRUE(button->IsPressed());
        EXPECT_EQ(button->State(), 4);
        EXPECT_TRUE(SoundPlaying(141));
        // Leave without releasing over it: no click.
        backend->MoveMouse(630, 470);
        backend->ReleaseMouse(plat::input::MouseButton::Left);
        Settle(3);
        EXPECT_EQ(button->State(), 2);
        EXPECT_EQ(game().state, gs::Lodge);
    }
}

TEST_F(StartupFixture, CreditsShowTheirPictureAndTheirButtonLeads_Back) {
    StartToLodge();
    const plat::Point sign = OpaquePoint(*game().creditsSignButton);
    backend->Click(sign.x, sign.y);
    ASSERT_TRUE(TurnUntil([&] { return game().state == gs::Credits && game().creditsEntered; }));
    Settle();
    for (GButton* button : game().lodgeButtons) {
        EXPECT_FALSE(button->IsWindowVisible());
    }
    ASSERT_NE(game().creditsButton, nullptr);
    GButton& back = *game().creditsButton;
    EXPECT_TRUE(back.IsWindowVisible());
    const plat::Rect r = back.SpriteRect();
    // Centred, 5 pixels above the bottom of the screen.
    EXPECT_EQ(r.left, 320 - r.Width() / 2);
    EXPECT_EQ(r.bottom, 475);
    auto credits = Resource(161);
    EXPECT_TRUE(PageShows(*backend->LastFrame(), *credits, {0, 0, 640, r.top}));

    const plat::Point p = OpaquePoint(back);
    backend->Click(p.x, p.y);
    ASSERT_TRUE(TurnUntil([&] { return game().state == gs::Lodge && game().lodgeEntered; }));
    Settle();
    EXPECT_EQ(game().creditsButton, nullptr);
    EXPECT_TRUE(PageShows(*backend->LastFrame(), *Resource(132), {300, 420, 360, 470}));
}

TEST_F(StartupFixture, EscapeAtTheLodgeQuitsWithExitCodeZero) {
    StartToLodge();
    backend->PressKey(plat::vk::Escape);
    EXPECT_EQ(game().Run(), 0);
    EXPECT_EQ(game().state, gs::Quit);
    EXPECT_TRUE(backend->MessageBoxes().empty());
}

// The pass that brings the smoke's new frame onto the screen, and nothing
// presented while the lodge stands still between frames.
TEST_F(StartupFixture, TheIdleLodgePresentsOnlyWhenTheSmokeMoves) {
    StartToLodge();
    Settle(40);
    GSprite* smoke = static_cast<GStartupSubsystems&>(game().Subsystems()).Chimney();
    ASSERT_NE(smoke, nullptr);
    ASSERT_GT(smoke->FrameCount(), 1);
    const int presents = backend->PresentCount();
    const int frame = smoke->FrameIndex();
    // Two seconds in 10 ms turns: about six new smoke frames.
    for (int i = 0; i < 200; ++i) {
        game().Turn();
        backend->AdvanceClock(10);
    }
    const int moved =
        (smoke->FrameIndex() - frame + smoke->FrameCount() * 10) % smoke->FrameCount();
    EXPECT_GT(moved, 0);
    const int shown = backend->PresentCount() - presents;
    EXPECT_GE(shown, 6);
    EXPECT_LE(shown, 2 * 7 + 2);
}

} // namespace
} // namespace startup_test

namespace startup_test {
namespace {

// The hunt is a screen the game cannot show yet: its button leads back to a
// whole lodge.
TEST_F(StartupFixture, ScreensThatCannotBeShownLeaveTheLodgeAsItWas) {
    StartToLodge();
    for (GButton* button : {game().huntButton.get()}) {
        SCOPED_TRACE(button->GetDialogControlId());
        const plat::Point p = OpaquePoint(*button);
        backend->Click(p.x, p.y);
        Settle(10);
        backend->MoveMouse(630, 470);
        ASSERT_TRUE(
            TurnUntil([&] { return game().state == game_state::Lodge && game().lodgeEntered; }));
        Settle();
        for (GButton* shown : game().lodgeButtons) {
            EXPECT_TRUE(shown->IsWindowVisible());
            EXPECT_EQ(shown->State(), 2);
        }
        EXPECT_EQ(game().inSetupDialog, 0);
        EXPECT_TRUE(PageShows(*backend->LastFrame(), *Resource(132), {300, 420, 360, 470}));
    }
}

} // namespace
} // namespace startup_test

#include "plat/keys.h"
#include "plat/profile.h"
#include "trophies/records/trophy_records.h"
#include "trophies/room/trophy_room_wnd.h"

namespace startup_test {
namespace {

// The trophy room opens from the lodge on its wall picture, writes the empty
// room's records and digest on the first visit, and Escape leads back.
TEST_F(StartupFixture, TheTrophyRoomOpensOnItsWallAndEscapeLeadsBack) {
    StartToLodge();
    const plat::Point p = OpaquePoint(*game().trophyButton);
    backend->Click(p.x, p.y);
    ASSERT_TRUE(TurnUntil(
        [&] { return game().state == game_state::TrophyRoom && game().trophyRoomEntered; }));
    Settle();
    auto* room = dynamic_cast<GTrophyRoomWnd*>(game().trophyRoom.get());
    ASSERT_NE(room, nullptr);
    EXPECT_TRUE(room->Active());
    EXPECT_TRUE(room->LeaveButton()->IsWindowVisible());
    EXPECT_TRUE(room->ClearButton()->IsWindowVisible());
    // Empty wall beside the cards, and under the buttons' row.
    EXPECT_TRUE(PageShows(*backend->LastFrame(), *Resource(146), {430, 300, 630, 420}));
    EXPECT_TRUE(GTrophyRecords(plat::ApplicationProfile()).RecordsValid());
    EXPECT_EQ(room->MountCount(), 0u);

    backend->PressKey(plat::vk::Escape);
    ASSERT_TRUE(
        TurnUntil([&] { return game().state == game_state::Lodge && game().lodgeEntered; }));
    EXPECT_FALSE(room->Active());
    EXPECT_FALSE(room->LeaveButton()->IsWindowVisible());
}

} // namespace
} // namespace startup_test

#include "engine/graphics/graphics.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/surface.h"
#include "plat/display.h"

namespace startup_test {
namespace {

// Both pages carry the sign buttons: the smoke's flips never alternate
// between the buttons and the picture's own painted signs.
TEST_F(StartupFixture, BothPagesShowTheSameSignsWhileTheSmokeFlips) {
    StartToLodge();
    for (int flip = 0; flip < 4; ++flip) {
        const int presents = backend->PresentCount();
        ASSERT_TRUE(TurnUntil([&] { return backend->PresentCount() > presents; }));
        Settle(3);
        const plat::Surface& back = *game().graphics->Back()->Raw();
        const plat::Surface& shown = *game().graphics->Primary()->Raw();
        for (GButton* button : game().lodgeButtons) {
            plat::Rect r{};
            button->Sprite()->GetRect(&r);
            int differing = 0;
            for (int y = r.top; y < r.bottom; ++y)
                for (int x = r.left; x < r.right; ++x)
                    differing += back.PixelAt(x, y) != shown.PixelAt(x, y);
            EXPECT_EQ(differing, 0) << "sign " << button->GetDialogControlId() << " flip " << flip;
        }
    }
}

} // namespace
} // namespace startup_test
