/*
 * Builds a whole target range around a headless window system and lets tests drive it with
 * simulated input and time. SetUp loads the data files, fills the host's device table and creates
 * the range window; Enter then hands out a weapon, Aim raises it, and FireAndWait or FireAndHit
 * shoots. Input reaches the range through the message queue, which Drain empties, and Frame runs
 * one drawing pass and moves the clock on. Calls the range makes to its host end up in
 * RecordingHost, where tests read them. TearDown must run while the devices still exist.
 */
#pragma once
// The target range on the headless backend with the test clock: a main
// window, the display device with its two viewports and sprite lists, the
// generated control and range scene files, the game's sound table (no audio
// device: nothing pulls the mixer, so a started sound stays playing), a
// hunter and the scene, and a host that records what the range asks of the
// game.

#include "engine/graphics/graphics.h"
#include "engine/graphics/graphics_info.h"
#include "engine/graphics/scaled_sprite.h"
#include "engine/graphics/sprite_list.h"
#include "engine/graphics/sprite_map.h"
#include "engine/graphics/surface.h"
#include "engine/graphics/viewport.h"
#include "engine/hunt/hunt_settings.h"
#include "engine/sound/dx_sound.h"
#include "engine/ui/push_button.h"
#include "ids/sound_files.h"
#include "plat/audio_device.h"
#include "plat/headless_backend.h"
#include "plat/message_loop.h"
#include "plat/random.h"
#include "plat/resources.h"
#include "plat/window.h"
#include "range/target_control_bar_dlg.h"
#include "range/target_range_wnd.h"
#include "tests/weapons/weapon_devices.h"
#include "tools/assetgen/resources/program_resources.h"
#include "weapons/hunting_weapon.h"
#include "weapons/sound_wait.h"
#include "world/hunter/hunter.h"
#include "world/scene/scene.h"
#include "world/world_host.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace range_test {

// The least a hunter needs of its world: a frame is due whenever asked, and the other requests
// have no effect. Area 5 goes with the scene05 sprites loaded in SetUp.
class QuietWorld : public GWorldHost {
public:
    bool FrameDue() const override { return true; }
    std::int32_t Area() const override { return 5; }
    void Speak(int, int) override {}
    void RestartSound(int) override {}
    void ClearPendingKill() override {}
};

// Stands in for the game around the range. Requests are noted but not carried out, so after asking
// for the map or the lodge the range is still open and the test can go on using it.
class RecordingHost : public GTargetRangeHost {
public:
    GTargetRangeDevices RangeDevices() override { return devices; }
    void RequestMap() override { requests.push_back("map"); }
    void RequestLodge() override { requests.push_back("lodge"); }
    // Steps add up until Frame applies them to the viewport and zeroes them; until then
    // ScrollPending holds, unless the steps cancel out.
    void ScrollView(int dx, int dy) override {
        scrollX += dx;
        scrollY += dy;
    }
    bool ScrollPending() const override { return scrollX != 0 || scrollY != 0; }
    void AdvanceLoading(int steps) override { loadingSteps += steps; }
    void ForwardToMainWindow(std::uint32_t message, plat::WParam, plat::LParam) override {
        forwarded.push_back(message);
    }

    GTargetRangeDevices devices;
    std::vector<std::string> requests;
    std::vector<std::uint32_t> forwarded;
    int scrollX = 0;
    int scrollY = 0;
    int loadingSteps = 0;
};

class RangeFixture : public ::testing::Test {
protected:
    static constexpr std::uint32_t kFrameMs = 27;

    void SetUp() override {
        // A failed assertion in SetUp skips the test body, but TearDown still runs, so it has to
        // cope with a half-built fixture.
        const char* data = std::getenv("KVRN_DATA_DIR");
        ASSERT_NE(data, nullptr) << "KVRN_DATA_DIR is not set";
        backend->SetClock(100000);
        plat::RegisterResources(KvrnResources());
        ASSERT_TRUE(plat::RegisterWindowClass(plat::WindowClass{"RangeHost", 0, {}, true}));
        ASSERT_TRUE(mainWindow.CreateEx(0, "RangeHost", "main", plat::ws::Popup | plat::ws::Visible,
                                        {0, 0, 640, 480}, nullptr, 0));
        ASSERT_TRUE(graphics.Initialize(&mainWindow, 640, 480, 8));
        // The old directory is stored before the change because the loads that follow use names
        // relative to the data directory, and TearDown has to find its way back.
        oldDirectory = std::filesystem::current_path();
        std::filesystem::current_path(data);
        ASSERT_TRUE(controlMap.Load("control.spf"));
        ASSERT_TRUE(controlSurface.CreateFromSpriteMap(&graphics, &controlMap));
        ASSERT_TRUE(sceneMap.Load("scene05.spf"));
        sceneMap.SetKeyIndex(1);
        ASSERT_TRUE(sceneSurface.CreateFromSpriteMap(&graphics, &sceneMap));
        ASSERT_TRUE(weapontest::GiveHuntingViews(graphics, full, upper, background, overlay));

        ASSERT_EQ(weapontest::CreateGameSound(sound, data, kSoundFiles, &SoundFile::fileName), 1);

        // The settings are one global object shared by every test in the process; the reset drops
        // what an earlier test chose.
        GHuntSettings::Get() = GHuntSettings{};
        host.devices.graphics = &graphics;
        host.devices.sound = &sound;
        host.devices.controlSurface = &controlSurface;
        host.devices.controlSprites = &controlMap;
        host.devices.sceneSurface = &sceneSurface;
        host.devices.sceneSprites = &sceneMap;
        host.devices.fullViewport = &full;
        host.devices.backgroundSprites = &background;
        host.devices.hunter = &hunter;
        host.devices.scene = &scene;
        host.devices.random = &random;
        host.devices.parent = &mainWindow;
        // The device table is complete by now, so the range gets usable pointers whenever it asks
        // the host for them. It is handed out by value: later changes to host.devices do not reach
        // a copy already taken.
        range = std::make_unique<GTargetRangeWnd>(host);
        Drain();
    }

    void TearDown() override {
        // The range goes first, while its parent window, surfaces and sprite lists are still
        // there; resetting the window system before that would pull them from under it.
        range.reset();
        plat::ResetWindowSystem();
        std::error_code ignored;
        // The error code overload does not throw, which matters when SetUp stopped before
        // oldDirectory was stored and the path is empty.
        std::filesystem::current_path(oldDirectory, ignored);
    }

    // Messages posted by a handler during the loop are dispatched too, so on return the queue is
    // empty and the effects of the input are visible to the test.
    static void Drain() {
        plat::Message m;
        while (plat::PeekMessage(&m)) {
            plat::TranslateMessage(m);
            plat::DispatchMessage(m);
        }
    }

    // Sets both weapon settings alike; a test that needs them to differ sets them itself. The
    // assertions here leave only this helper, not the calling test.
    void Enter(std::int32_t weapon) {
        GHuntSettings::Get().chosenWeapon = weapon;
        GHuntSettings::Get().currentWeapon = weapon;
        ASSERT_TRUE(range->EnsureCreated());
        ASSERT_TRUE(range->Enter());
        Drain();
    }

    // One drawn frame as the game draws it: the dirty parts, the range's
    // frame, the weapon's step, the flip.
    void Frame() {
        // Scrolling requested since the last frame is applied before the redraw, so that the view
        // and the sprites are drawn at the same position.
        full.Scroll(host.scrollX, host.scrollY);
        host.scrollX = host.scrollY = 0;
        graphics.RedrawDirty();
        range->DrawFrame();
        if (hunter.Weapon() != nullptr) {
            hunter.Weapon()->Update();
        }
        graphics.Primary()->Flip();
        backend->AdvanceClock(kFrameMs);
        Drain();
    }

    void ClickButton(GButton* button) {
        ASSERT_NE(button, nullptr);
        const plat::Rect r = button->GetWindowRect();
        const int x = r.left + r.Width() / 2, y = r.top + r.Height() / 2;
        // The move is delivered on its own first, so the button has seen the mouse arrive before
        // the press.
        backend->MoveMouse(x, y);
        Drain();
        backend->Click(x, y);
        Drain();
    }

    // Takes the weapon up and waits until it is ready.
    void Aim() {
        ClickButton(range->ControlBar()->WeaponButton());
        ASSERT_TRUE(range->ControlBar()->Aiming());
        // The bound of 400 frames is 10.8 seconds of test time at 27 ms each; a weapon that never
        // gets ready fails the assertion below instead of hanging the run.
        for (int i = 0; i < 400 && !hunter.WeaponReady(); ++i) {
            Frame();
        }
        ASSERT_TRUE(hunter.WeaponReady());
    }

    // Fires, then sets the result to a hit on the given panorama point at
    // the distance of the target.
    void FireAndHit(int x, int y, int target) {
        // The shot is really fired, which makes it pending, and its result is then overwritten.
        // The range sees the chosen hit at its next DrawFrame, so no Frame call may come in
        // between.
        FireAndWait();
        GHuntingWeapon* weapon = range->Weapon();
        ASSERT_NE(weapon, nullptr);
        ShotResult& result = weapon->Result();
        result.kind = 0;
        result.x = x;
        result.y = y;
        // Depth is 500 times the table's distance, so this gives five times that distance: 40
        // becomes a depth of 20000 and a result of 200.
        result.distance =
            static_cast<int>(range->Targets()[static_cast<std::size_t>(target)]->Depth() / 100);
        result.sprite = range->Targets()[static_cast<std::size_t>(target)];
    }

    // Left button at the view's centre: the shot leaves while aiming and ready.
    void FireAndWait() {
        ASSERT_TRUE(hunter.WeaponReady());
        backend->PressMouse(plat::input::MouseButton::Left);
        Drain();
        backend->ReleaseMouse(plat::input::MouseButton::Left);
        Drain();
        ASSERT_TRUE(range->ShotPending());
    }

    // The bullseye point of a target, in panorama coordinates.
    plat::Point Bullseye(int target, int bx, int by) const {
        const GScaledSprite* t = range->Targets()[static_cast<std::size_t>(target)];
        plat::Rect r{};
        t->GetRect(&r);
        // Adding 0.5 before the cast rounds to the nearest pixel: bx 25 at scale 0.5 on a target
        // whose left edge is 100 gives 12.5, then 13, so x is 113.
        return {static_cast<int>(bx * t->Scale() + 0.5) + r.left,
                static_cast<int>(by * t->Scale() + 0.5) + r.top};
    }

    bool Playing(std::int32_t id) { return SoundPlaying(&sound, id); }
    // A started sound keeps playing here, so tests call this just before the frame they examine; a
    // remark heard afterwards must have been started by that frame.
    void StopRemarks() {
        for (std::int32_t id : {218, 219, 220, 221, 169}) {
            sound.Stop(id);
        }
    }

    std::filesystem::path oldDirectory;
    plat::HeadlessBackend* backend = &plat::InstallHeadlessBackend();
    plat::Window mainWindow;
    GGraphics graphics;
    GSpriteMap controlMap;
    GSurface controlSurface;
    GSpriteMap sceneMap;
    GSurface sceneSurface;
    GViewport full{&graphics};
    GViewport upper{&graphics};
    GSpriteList background;
    GSpriteList overlay;
    GDXSound sound;
    // A fixed seed makes the random choices the same on each run, which the test counting
    // reproaches depends on.
    plat::Random random{4242};
    QuietWorld world;
    GHunter hunter{&world, nullptr};
    GScene scene{&background, nullptr};
    RecordingHost host;
    // Declared last and thus destroyed first, should TearDown not have done it already: it uses
    // nearly everything above. For the same reason graphics precedes the viewports and world
    // precedes the hunter.
    std::unique_ptr<GTargetRangeWnd> range;
};

} // namespace range_test
