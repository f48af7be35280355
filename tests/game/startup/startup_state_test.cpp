// What the start-up leaves behind at the lodge, exactly: the sounds loaded and
// where each sign button stands on the screen, pixel by pixel.

#include "engine/graphics/frame.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/surface.h"
#include "engine/sound/dx_sound.h"
#include "engine/sound/dx_sound_buffer.h"
#include "game/sound_table.h"
#include "game/tamber_game.h"
#include "plat/cursor.h"
#include "plat/display.h"
#include "plat/keys.h"
#include "tests/game/startup/startup_fixture.h"

#include <set>

namespace startup_test {
namespace {

TEST_F(StartupFixture, TheStartUpLoadsTheButtonSoundsTheBirdAndTheGreetingsOnly) {
    StartToLodge();
    ASSERT_NE(game().sound, nullptr);
    std::set<int> loaded;
    for (const GSoundTableRow& row : SoundTable()) {
        const GDXSoundBuffer* buffer = game().sound->Find(row.id);
        ASSERT_NE(buffer, nullptr) << row.id;
        if (buffer->Loaded()) {
            loaded.insert(row.id);
        }
    }
    EXPECT_EQ(loaded, (std::set<int>{140, 141, 154, 211, 212, 213, 214}));
}

// Each sign's picture is drawn with its hotspot at its place: after the mouse
// has passed over it, every opaque pixel of its normal frame is on the visible
// page exactly there.
TEST_F(StartupFixture, EachLodgeButtonStandsAtItsPlaceToThePixel) {
    StartToLodge();
    struct Place {
        int id;
        int x, y;
    };
    const Place places[] = {
        {30, 98, 235}, {34, 89, 269}, {9, 123, 312}, {6, 109, 353}, {7, 89, 388}};
    for (const Place& place : places) {
        SCOPED_TRACE(place.id);
        GButton* button = nullptr;
        for (GButton* b : game().lodgeButtons) {
            if (b->GetDialogControlId() == place.id) {
                button = b;
            }
        }
        ASSERT_NE(button, nullptr);
        GSprite& sprite = *button->Sprite();
        EXPECT_EQ(sprite.AnchorX(), place.x);
        EXPECT_EQ(sprite.AnchorY(), place.y);
        const plat::Point over = OpaquePoint(*button);
        backend->MoveMouse(over.x, over.y);
        Settle(3);
        backend->MoveMouse(630, 470);
        Settle(3);
        ASSERT_EQ(button->State(), 2);
        ASSERT_TRUE(backend->LastFrame());
        const auto& page = *backend->LastFrame();
        const GFrame* frame = sprite.CurrentFrame();
        ASSERT_NE(frame, nullptr);
        const plat::Surface& source = *sprite.Source()->Raw();
        const int key = sprite.Source()->KeyIndex();
        const int left = place.x - frame->hotX;
        const int top = place.y - frame->hotY;
        EXPECT_EQ(button->SpriteRect().left, left);
        EXPECT_EQ(button->SpriteRect().top, top);
        int opaque = 0;
        int wrong = 0;
        for (int y = 0; y < frame->rect.Height(); ++y) {
            for (int x = 0; x < frame->rect.Width(); ++x) {
                const int value = source.PixelAt(frame->rect.left + x, frame->rect.top + y);
                if (value == key) {
                    continue;
                }
                ++opaque;
                wrong += page.At(left + x, top + y) != value;
            }
        }
        EXPECT_GT(opaque, 0);
        EXPECT_EQ(wrong, 0) << "pixels of the sign not where its frame puts them";
    }
}

// The game's own cursor is shown from the first picture on, over the main
// window and over the windows of its controls, before the mouse has moved.
TEST_F(StartupFixture, TheGamesCursorShowsOverEveryWindowOfTheGame) {
    MakeApp();
    ASSERT_TRUE(TurnUntil([&] { return game().startEntered != 0; }));
    EXPECT_EQ(backend->CursorShape(), plat::Cursor{104}) << "the main window";
    backend->PressKey(plat::vk::Space);
    ASSERT_TRUE(TurnUntil([&] { return game().splashEntered != 0; }));
    backend->PressKey(plat::vk::Space);
    ASSERT_TRUE(
        TurnUntil([&] { return game().state == game_state::Lodge && game().lodgeEntered; }));
    Settle();
    for (GButton* button : game().lodgeButtons) {
        SCOPED_TRACE(button->GetDialogControlId());
        const plat::Point p = OpaquePoint(*button);
        backend->MoveMouse(p.x, p.y);
        Settle(2);
        ASSERT_EQ(plat::WindowFromPoint(p), static_cast<plat::Window*>(button));
        EXPECT_EQ(backend->CursorShape(), plat::Cursor{104});
        backend->MoveMouse(630, 470);
        Settle(2);
        EXPECT_EQ(backend->CursorShape(), plat::Cursor{104});
    }
}

} // namespace
} // namespace startup_test
