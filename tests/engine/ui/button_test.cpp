/*
 * Drives GButton with pointer moves, key messages, focus changes and direct state requests, then
 * checks its state, the pixels on the visible and back pages, the notices its dialog records and
 * the sounds that play. Many tests get a shown button in its normal state from ButtonTest::Make;
 * others build one directly on the host window. ButtonSoundTest adds a sound system over a
 * temporary directory and renders its output by hand. A button has to be destroyed before the
 * sound system it was given, and the fixtures tear down in that order.
 */
#include "engine/sound/dx_sound.h"
#include "engine/ui/button.h"
#include "engine/ui/game_cursor.h"
#include "plat/audio_device.h"
#include "plat/keys.h"
#include "plat/resources.h"
#include "tests/engine/sound/sound_fixture.h"
#include "ui_fixture.h"

#include <filesystem>
#include <fstream>

namespace {

using namespace uitest;
namespace bs = button_state;
namespace msg = plat::msg;
namespace vk = plat::vk;

constexpr int kFocusSound = 140;
constexpr int kDownSound = 141;

class ButtonTest : public DialogHostTest {
protected:
    void TearDown() override { button.reset(); }

    // A shown button on the dialog at (x, y), in its focus list.
    GButton& Make(int set = allStates, int states = 15, int x = 40, int y = 30, int id = 21) {
        // The assignment destroys the button of an earlier call, so Make can be called again
        // within a test, but a reference from the previous call is then dangling.
        button = std::make_unique<GButton>();
        EXPECT_TRUE(
            button->Create(&graphics, states, DialogSprite(set, x, y), &dialog, id, sounds, false));
        dialog.AddControl(button.get());
        button->ShowWindow(plat::sw::Show);
        button->SetState(bs::Normal);
        // Waiting messages are handled before the notices are cleared, so a test sees only the
        // notices that it causes itself.
        Drain();
        dialog.notices.clear();
        return *button;
    }

    // Null here, so Make builds buttons without a sound system unless a derived fixture sets this
    // first.
    GDXSound* sounds = nullptr;
    std::unique_ptr<GButton> button;
};

// Buttons made before the game's cursor is loaded show the arrow; those made
// after it, the game's cursor; without the resource, the arrow still.
TEST_F(ButtonTest, ButtonsShowTheGamesCursorOnceItIsLoaded) {
    static const std::uint8_t picture[] = {0};
    const plat::ResourceEntry entry{plat::ResourceKind::Cursor, 104, picture, sizeof picture};
    struct Case {
        bool registered;
        bool loaded;
        plat::Cursor shown;
    };
    const Case cases[] = {
        {true, false, plat::StandardArrowCursor()},
        {true, true, plat::Cursor{104}},
        {false, true, plat::StandardArrowCursor()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.registered << c.loaded);
        plat::ClearResources();
        if (c.registered) {
            plat::RegisterResources({&entry, 1});
        }
        // Each round starts with no loaded cursor; otherwise the one from the second case would
        // still be set in the third, where the resource is absent.
        ForgetGameCursor();
        if (c.loaded) {
            LoadGameCursor();
        }
        Make();
        // The pointer first goes outside the button and then enters it, so the shape read back is
        // the one this round's button asked for.
        Move(200, 200);
        Move(42, 31);
        EXPECT_EQ(backend->CursorShape(), c.shown);
        button.reset();
    }
    // The cursor and the resource table outlive the fixture, so they are emptied for the tests
    // that follow.
    ForgetGameCursor();
    plat::ClearResources();
}

// Either missing argument alone makes Create fail, and the object stays uncreated, with its state
// at None even after a state is requested.
TEST_F(ButtonTest, CreateNeedsStatesAndASprite) {
    GButton b;
    EXPECT_FALSE(b.Create(&graphics, 0, ScreenSprite(allStates, 0, 0), &host, 3, nullptr, false));
    EXPECT_FALSE(b.Create(&graphics, 15, nullptr, &host, 3, nullptr, false));
    EXPECT_FALSE(b.IsCreated());
    EXPECT_EQ(b.SetState(bs::Normal), 0); // no sprite: nothing happens
    EXPECT_EQ(b.State(), bs::None);
}

TEST_F(ButtonTest, CreateMakesAHiddenChildAtTheSpriteRectangle) {
    GButton b(&graphics, 15, ScreenSprite(allStates, 40, 30), &host, 9, nullptr, true);
    ASSERT_TRUE(b.IsCreated());
    EXPECT_FALSE(b.IsWindowVisible());
    EXPECT_EQ(b.GetWindowText(), "GButton Window");
    EXPECT_EQ(b.GetDialogControlId(), 9);
    // The right and bottom edges are exclusive: from 40, 30 to 46, 34 is a frame 6 pixels wide and
    // 4 high, whose last pixel is 45, 33.
    EXPECT_EQ(b.GetRectInParent(), (plat::Rect{40, 30, 46, 34}));
    EXPECT_EQ(b.SpriteRect(), (plat::Rect{40, 30, 46, 34}));
    EXPECT_NE(b.GetStyle() & plat::ws::Group, 0u);
    EXPECT_TRUE(b.Sprite()->ViaViewport());
    EXPECT_EQ(b.State(), bs::None);
    EXPECT_TRUE(b.PixelHit());
}

TEST_F(ButtonTest, StateChangesDrawTheFrameOnTheVisiblePage) {
    GButton b(&graphics, 15, ScreenSprite(allStates, 40, 30), &host, 9, nullptr, false);
    b.SetState(bs::Normal);
    EXPECT_EQ(Primary(40, 30), kFace); // hidden: not drawn
    b.ShowWindow(plat::sw::Show);
    const struct {
        int requested;
        char colour;
    } steps[] = {{bs::Focused, kFocused},
                 {bs::Pressed, kPressed},
                 {bs::Disabled, kDisabled},
                 {bs::Normal, kNormal}};
    // Each step is checked at the first and last pixel of the button and at 46, 33, one pixel past
    // its right edge. The back page must change along with the visible one.
    for (const auto& step : steps) {
        b.SetState(step.requested);
        EXPECT_EQ(b.State(), step.requested);
        EXPECT_EQ(Primary(40, 30), step.colour) << step.requested;
        EXPECT_EQ(Primary(45, 33), step.colour) << step.requested;
        EXPECT_EQ(Back(45, 33), step.colour) << step.requested;
        EXPECT_EQ(Primary(46, 33), kFace) << "only the button's rectangle is copied";
    }
    EXPECT_EQ(Back(46, 33), kFace) << "only the button's rectangle is redrawn";
}

TEST_F(ButtonTest, ShapedButtonsEraseTheirOldFrameFromThePictureBehind) {
    // The set 14 is Normal, Focused and Pressed, without Disabled.
    GButton b(&graphics, 14, ScreenSprite(shaped, 40, 30), &host, 9, nullptr, false);
    b.ShowWindow(plat::sw::Show);
    b.SetState(bs::Pressed);
    b.SetState(bs::Normal);
    // Transparent pixels of a new frame cover nothing, so the picture behind has to be put back
    // before the frame is drawn, or parts of the old one could stay visible.
    EXPECT_EQ(Primary(40, 30), kScreen); // a transparent corner shows the picture
    EXPECT_EQ(Primary(42, 30), kNormal);
}

// State reports the state that is shown, not the one requested. Make asks for Normal, so the first
// button is Focused from the start. The second has no focused frame and stays Normal when asked
// for Focused.
TEST_F(ButtonTest, MissingFramesAreStoodInForByOthers) {
    GButton& b = Make(focusedPressed, bs::Focused | bs::Pressed);
    EXPECT_EQ(b.State(), bs::Focused); // asked for normal
    EXPECT_EQ(Primary(40, 30), kFocused);
    GButton& c = Make(normalPressed, bs::Normal | bs::Pressed);
    c.SetState(bs::Focused);
    EXPECT_EQ(c.State(), bs::Normal);
    c.SetState(bs::Pressed);
    EXPECT_EQ(Primary(40, 30), kPressed);
}

// One point with the result expected while pixel testing is on. Without it, every point in the
// table is a hit.
struct HitCase {
    int x, y;
    bool shapedHit;
};

TEST_F(ButtonTest, HitTestFollowsTheSpriteShapeOrTheRectangle) {
    // The button stands at 100, 200 while the points run from 0, 0 to 5, 3, because HitTest takes
    // coordinates relative to the button's own corner.
    GButton b(&graphics, 14, ScreenSprite(shaped, 100, 200), &host, 9, nullptr, false);
    b.SetState(bs::Normal);
    const HitCase cases[] = {
        {0, 0, false}, {1, 0, false}, {2, 0, true}, {3, 0, true},  {5, 0, false}, {0, 1, false},
        {1, 1, true},  {0, 2, true},  {5, 2, true}, {0, 3, false}, {2, 3, true},  {5, 3, false},
    };
    for (const HitCase& c : cases)
        EXPECT_EQ(b.HitTest(c.x, c.y), c.shapedHit) << c.x << ", " << c.y;
    b.SetPixelHit(false);
    for (const HitCase& c : cases)
        EXPECT_TRUE(b.HitTest(c.x, c.y)) << c.x << ", " << c.y;
    // A button that was never created has no area to hit.
    GButton none;
    EXPECT_FALSE(none.HitTest(0, 0));
}

// Entering with the mouse also reports the focus, and leaving reports its loss. The press changes
// only the picture; the click is reported on release.
TEST_F(ButtonTest, MouseEntersPressesReleasesAndLeaves) {
    GButton& b = Make();
    Move(42, 31);
    EXPECT_EQ(b.State(), bs::Focused);
    EXPECT_TRUE(b.IsHover());
    Press();
    EXPECT_EQ(b.State(), bs::Pressed);
    EXPECT_EQ(Primary(42, 31), kPressed);
    Release();
    EXPECT_EQ(b.State(), bs::Focused);
    Move(60, 60);
    EXPECT_EQ(b.State(), bs::Normal);
    EXPECT_EQ(dialog.notices, (std::vector<Notice>{{21, plat::notify::SetFocus},
                                                   {21, plat::notify::Click},
                                                   {21, plat::notify::KillFocus}}));
}

// The press is remembered while the held mouse is away, so returning shows Pressed without a new
// press, and the release then still counts as a click.
TEST_F(ButtonTest, DraggedOffShowsNormalAndBackOnShowsPressed) {
    GButton& b = Make();
    Move(42, 31);
    Press();
    Move(60, 60); // held, off the button
    EXPECT_EQ(b.State(), bs::Normal);
    Move(43, 32); // back on, still held
    EXPECT_EQ(b.State(), bs::Pressed);
    Release();
    EXPECT_EQ(b.State(), bs::Focused);
    EXPECT_EQ(dialog.notices.back(), (Notice{21, plat::notify::Click}));
}

// A click needs both the press and the release on the button.
TEST_F(ButtonTest, ReleasingElsewhereGivesNoClick) {
    GButton& b = Make();
    Move(42, 31);
    Press();
    Move(60, 60);
    Release(); // over the host
    Move(42, 31);
    EXPECT_EQ(b.State(), bs::Focused);
    // The release over the host already ended the press, so this second one finds nothing to
    // complete.
    Release();
    for (const Notice& n : dialog.notices)
        EXPECT_NE(n.code, plat::notify::Click);
    // A drag that starts elsewhere and ends on the button is no click either.
    Move(60, 60);
    Press();
    Move(42, 31);
    EXPECT_EQ(b.State(), bs::Normal); // held, but not pressed on it: no change
    Release();
    for (const Notice& n : dialog.notices)
        EXPECT_NE(n.code, plat::notify::Click);
}

// In the top row of the shape the pixels at 0 and 1 are transparent and those at 2 and 3 opaque.
// With the button at 40, 30, the points 40 and 41 therefore miss and 42 hits, though all lie
// inside its rectangle.
TEST_F(ButtonTest, TransparentPixelsOfAShapedButtonDoNotReact) {
    GButton& b = Make(shaped, 14);
    Move(40, 30); // a transparent corner
    EXPECT_EQ(b.State(), bs::Normal);
    EXPECT_FALSE(b.IsHover());
    Press();
    Release();
    EXPECT_TRUE(dialog.notices.empty());
    Move(42, 30); // opaque
    EXPECT_EQ(b.State(), bs::Focused);
    Move(41, 30); // transparent again: the mouse has left the shape
    EXPECT_EQ(b.State(), bs::Normal);
}

TEST_F(ButtonTest, DisabledButtonIgnoresMouseAndFocus) {
    GButton& b = Make();
    b.SetState(bs::Disabled);
    Move(42, 31);
    Press();
    Release();
    b.SetFocus();
    EXPECT_EQ(b.State(), bs::Disabled);
    EXPECT_TRUE(dialog.notices.empty());
    // Losing the focus normally returns a button to Normal; a disabled one has to stay Disabled.
    b.SendMessage(msg::KillFocus);
    EXPECT_EQ(b.State(), bs::Disabled);
}

TEST_F(ButtonTest, FocusShowsTheFocusedFrameAndIsReported) {
    GButton& b = Make();
    b.SetFocus();
    EXPECT_EQ(b.State(), bs::Focused);
    // The hover flag follows the keyboard focus as well: it is set here although the mouse has not
    // moved.
    EXPECT_TRUE(b.IsHover());
    host.SetFocus();
    EXPECT_EQ(b.State(), bs::Normal);
    EXPECT_FALSE(b.IsHover());
    EXPECT_EQ(dialog.notices,
              (std::vector<Notice>{{21, plat::notify::SetFocus}, {21, plat::notify::KillFocus}}));
}

TEST_F(ButtonTest, EnterOrSpaceOnAFocusedButtonPressesThenClicks) {
    for (int key : {vk::Return, vk::Space}) {
        GButton& b = Make();
        b.SetFocus();
        // SetFocus adds a notice of its own, which is dropped so that the final comparison holds
        // just the click.
        dialog.notices.clear();
        b.SendMessage(msg::KeyDown, static_cast<plat::WParam>(key));
        EXPECT_EQ(b.State(), bs::Pressed) << key;
        EXPECT_EQ(Primary(40, 30), kPressed) << key;
        EXPECT_TRUE(dialog.notices.empty()) << key;
        // The key going down only shows the pressed frame. The click belongs to the key coming up,
        // as it does to the release of the mouse.
        b.SendMessage(msg::KeyUp, static_cast<plat::WParam>(key));
        EXPECT_EQ(b.State(), bs::Focused) << key;
        EXPECT_EQ(dialog.notices, (std::vector<Notice>{{21, plat::notify::Click}})) << key;
        EXPECT_TRUE(dialog.keys.empty()) << key;
    }
}

TEST_F(ButtonTest, KeysTheButtonDoesNotUseArePostedToItsParent) {
    GButton& b = Make(); // normal: Enter is not for it
    for (int key : {vk::Return, vk::Space, vk::Tab, vk::Shift, vk::Escape}) {
        b.SendMessage(msg::KeyDown, static_cast<plat::WParam>(key));
        b.SendMessage(msg::KeyUp, static_cast<plat::WParam>(key));
    }
    // Posted messages wait in the queue until Drain runs them, so the dialog has seen no key yet.
    EXPECT_TRUE(dialog.keys.empty()); // posted, not sent
    Drain();
    // Character messages that arrive with the keys are taken out, leaving the KeyDown and KeyUp
    // pairs to be compared in the order they were sent.
    dialog.keys.erase(std::remove_if(dialog.keys.begin(), dialog.keys.end(),
                                     [](const auto& k) { return k.first == msg::Char; }),
                      dialog.keys.end());
    const std::vector<std::pair<std::uint32_t, int>> expected = {
        {msg::KeyDown, vk::Return}, {msg::KeyUp, vk::Return}, {msg::KeyDown, vk::Space},
        {msg::KeyUp, vk::Space},    {msg::KeyDown, vk::Tab},  {msg::KeyUp, vk::Tab},
        {msg::KeyDown, vk::Shift},  {msg::KeyUp, vk::Shift},  {msg::KeyDown, vk::Escape},
        {msg::KeyUp, vk::Escape}};
    EXPECT_EQ(dialog.keys, expected);
    EXPECT_EQ(
        std::count(dialog.notices.begin(), dialog.notices.end(), Notice{21, plat::notify::Click}),
        0);
}

TEST_F(ButtonTest, EnterOnAButtonNotShowingFocusClosesTheDialogWithOk) {
    GButton& b = Make();
    b.SetState(bs::Disabled);
    b.SetFocus(); // the keyboard focus, without the focused frame
    ASSERT_EQ(plat::GetFocus(), &b);
    // This key goes through the backend to whichever window has the focus, here the button, which
    // passes it on to the dialog. The key going down does not close the dialog; the key coming up
    // does.
    backend->KeyDown(vk::Return);
    Drain();
    EXPECT_EQ(dialog.Result(), GDialog::resultNone);
    backend->KeyUp(vk::Return);
    Drain();
    EXPECT_EQ(dialog.Result(), GDialog::resultOk);
    EXPECT_EQ(b.State(), bs::Disabled);
}

TEST_F(ButtonTest, EnterWhileTheMouseHoldsTheButtonWaitsForTheMouse) {
    GButton& b = Make();
    Move(42, 31);
    Press();
    b.SendMessage(msg::KeyDown, vk::Return); // pressed already: to the parent
    b.SendMessage(msg::KeyUp, vk::Return);   // the mouse holds it: nothing
    EXPECT_EQ(b.State(), bs::Pressed);
    Release();
    EXPECT_EQ(dialog.notices.back(), (Notice{21, plat::notify::Click}));
    // One click in total: the key coming up gave none, and the mouse release gave the only one.
    EXPECT_EQ(
        std::count(dialog.notices.begin(), dialog.notices.end(), Notice{21, plat::notify::Click}),
        1);
}

// After a press released elsewhere, the keyboard still clicks the button.
TEST_F(ButtonTest, KeyboardClickWorksAfterAPressReleasedElsewhere) {
    GButton& b = Make();
    Move(42, 31);
    Press();
    Move(60, 60);
    // The release must end the press even though it lands off the button. If the button still
    // counted as held by the mouse, it would ignore the Enter key coming up below.
    Release();
    b.SetFocus();
    dialog.notices.clear();
    b.SendMessage(msg::KeyDown, vk::Return);
    b.SendMessage(msg::KeyUp, vk::Return);
    EXPECT_EQ(dialog.notices, (std::vector<Notice>{{21, plat::notify::Click}}));
    EXPECT_EQ(b.State(), bs::Focused);
}

// Adds a real sound system with two loaded waves, whose progress the tests control by rendering
// the output themselves.
class ButtonSoundTest : public ButtonTest {
protected:
    void SetUp() override {
        ButtonTest::SetUp();
        // With no stream opener there is no device pulling the output, so playback advances only
        // when Mixed renders frames.
        plat::SetAudioStreamOpener(nullptr);
        plat::SetAudioMuted(false);
        // The test's name is part of the path, so differently named tests do not share a
        // directory.
        root = std::filesystem::path(::testing::TempDir()) /
               ("kvrn-ui-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(root / "sound");
        // The two constant levels tell the sounds apart in the mixed output: 1000 is the focus
        // sound and 2000 the down sound. Each wave has 22050 frames at 22050 Hz, so it lasts one
        // second.
        Write("Button Focus.wav", soundtest::Level(1000));
        Write("Button Down.wav", soundtest::Level(2000));
        const GSoundEntry table[] = {soundtest::Entry(kFocusSound, "Button Focus.wav"),
                                     soundtest::Entry(kDownSound, "Button Down.wav")};
        system.SetDirectory(root.string() + "\\sound");
        ASSERT_EQ(system.Create(table, 2, GDXSound::kGameCapabilities), 1);
        const std::int32_t ids[] = {kFocusSound, kDownSound};
        ASSERT_EQ(system.LoadSounds(ids, 2), 1);
        sounds = &system;
    }
    void TearDown() override {
        // The button goes first because it was given the sound system, then the sounds are
        // released, and only then is their directory deleted.
        ButtonTest::TearDown();
        system.Release();
        std::filesystem::remove_all(root);
    }
    void Write(const std::string& name, const soundtest::Bytes& bytes) {
        std::ofstream(root / "sound" / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }
    bool Playing(std::int32_t id) {
        // Starting from zero makes a sound count as not playing if GetStatus writes nothing.
        std::uint32_t status = 0;
        system.GetStatus(id, &status);
        return (status & plat::kStatusPlaying) != 0;
    }
    std::uint32_t Position(std::int32_t id) {
        std::uint32_t at = 0;
        // The result of Find is used unchecked, so the id must belong to a loaded sound.
        system.Find(id)->Buffer()->GetPosition(&at);
        return at;
    }
    // The left channel of the last of `frames` frames mixed from the shared output.
    static int Mixed(std::size_t frames = 600) {
        auto mixer = plat::CurrentAudio();
        if (!mixer)
            return 0;
        std::vector<std::int16_t> out(frames * 2);
        mixer->Mix(out.data(), frames);
        // Left and right samples alternate, so for 600 frames the buffer holds 1200 values and the
        // last left one is at 1198. At least one frame must be requested.
        return out[2 * (frames - 1)];
    }
    void StopAll() {
        system.Stop(kFocusSound);
        system.Stop(kDownSound);
    }

    std::filesystem::path root;
    GDXSound system;
};

TEST_F(ButtonSoundTest, EachStateChangePlaysTheSoundOfTheRequestedState) {
    auto b = std::make_unique<GButton>();
    ASSERT_TRUE(
        b->Create(&graphics, 15, ScreenSprite(allStates, 40, 30), &host, 21, &system, false));
    EXPECT_TRUE(b->SetSound(bs::Focused, kFocusSound));
    EXPECT_TRUE(b->SetSound(bs::Pressed, kDownSound));
    // Zero names no state and so has no sound slot.
    EXPECT_FALSE(b->SetSound(0, kDownSound));
    b->ShowWindow(plat::sw::Show);

    b->SetState(bs::Focused); // the first state after creation: silent
    EXPECT_FALSE(Playing(kFocusSound));
    b->SetState(bs::Pressed);
    EXPECT_TRUE(Playing(kDownSound));
    EXPECT_FALSE(Playing(kFocusSound));
    // Both sounds are stopped so that a sound found playing later must have been started by a
    // later state change.
    StopAll();
    b->SetState(bs::Pressed); // no change: silent
    EXPECT_FALSE(Playing(kDownSound));
    b->SetState(bs::Normal); // no sound for normal
    EXPECT_FALSE(Playing(kDownSound) || Playing(kFocusSound));
    b->SetState(bs::Focused);
    EXPECT_TRUE(Playing(kFocusSound));
    // The level of 1000 also shows that the focus sound plays alone; together with the down sound
    // it would not come out at its own level.
    EXPECT_EQ(Mixed(), 1000);
}

TEST_F(ButtonSoundTest, ASoundStartsOverFromTheBeginning) {
    auto b = std::make_unique<GButton>();
    ASSERT_TRUE(
        b->Create(&graphics, 15, ScreenSprite(allStates, 40, 30), &host, 21, &system, false));
    b->SetSound(bs::Pressed, kDownSound);
    b->ShowWindow(plat::sw::Show);
    b->SetState(bs::Normal);
    b->SetState(bs::Pressed);
    // Rendering 4000 frames moves the sound past its start, which makes the later return to 0
    // meaningful.
    Mixed(4000);
    ASSERT_GT(Position(kDownSound), 0u);
    // The detour through Normal is needed because asking for Pressed again would be no change and
    // start nothing.
    b->SetState(bs::Normal);
    b->SetState(bs::Pressed);
    EXPECT_EQ(Position(kDownSound), 0u);
    EXPECT_TRUE(Playing(kDownSound));
}

TEST_F(ButtonSoundTest, AButtonWithoutAFocusedFramePlaysItsFocusSoundAnyway) {
    auto b = std::make_unique<GButton>();
    ASSERT_TRUE(b->Create(&graphics, bs::Normal | bs::Pressed, ScreenSprite(normalPressed, 40, 30),
                          &host, 21, &system, false));
    b->SetSound(bs::Focused, kFocusSound);
    b->ShowWindow(plat::sw::Show);
    // The first state after creation is silent, so Normal is set first to let the next request be
    // heard.
    b->SetState(bs::Normal);
    // The sound follows the requested state and the picture the state that can be shown: Focused
    // is asked for, Normal stays on screen, and the focus sound starts although the shown state
    // did not change.
    b->SetState(bs::Focused);
    EXPECT_EQ(b->State(), bs::Normal);
    EXPECT_EQ(Primary(40, 30), kNormal);
    EXPECT_TRUE(Playing(kFocusSound));
}

} // namespace
