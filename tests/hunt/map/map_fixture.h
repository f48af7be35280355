/*
 * Stages the overhead map view for a test, which drives it with simulated mouse and key input and
 * then checks pixels, map features and the calls recorded by the fake host. A test calls LoadMap
 * first and Open second. The input helpers empty the message queue before they return, so the next
 * check sees their effect. The view gets its surfaces, map, random generator and settings through
 * the pointers SetUp puts into the host, so a test changes these objects in place.
 */
#pragma once
// The overhead map on the headless backend: a full-screen host window, the
// display device, the generated control and overhead sprite files and map
// picture (from the data directory CTest names), and a hunting map read
// from a map file written for the test, on a seeded generator.

#include "engine/graphics/graphics.h"
#include "engine/graphics/sprite_map.h"
#include "engine/graphics/surface.h"
#include "engine/hunt/hunt_settings.h"
#include "hunt/map/map_rules.h"
#include "hunt/map/map_toolbar_dlg.h"
#include "hunt/map/map_view_wnd.h"
#include "plat/headless_backend.h"
#include "plat/message_loop.h"
#include "plat/profile.h"
#include "plat/random.h"
#include "plat/resources.h"
#include "plat/window.h"
#include "tests/world/world_fixtures.h"
#include "tools/assetgen/resources/program_resources.h"
#include "world/map/map_file.h"

#include <array>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace hunt_map_test {

// What the map view asked of the game.
struct FakeMapHost : GMapViewHost {
    GMapViewDevices MapDevices() override { return devices; }
    void StartHunt(std::int32_t area) override { hunts.push_back(area); }
    void RequestLodge(bool endWeather) override { lodge.push_back(endWeather); }
    void OpenHelp() override { ++helps; }
    void Speak(int kind, int chance) override { spoken.push_back({kind, chance}); }
    void RestartFrameTimer() override { ++timerRestarts; }
    void ForwardToMainWindow(std::uint32_t message, plat::WParam, plat::LParam) override {
        forwarded.push_back(message);
    }
    // Holds pointers to the fixture's own members, so it must be filled before a view is made and
    // the members must outlive that view.
    GMapViewDevices devices;
    std::vector<std::int32_t> hunts;
    std::vector<bool> lodge;
    int helps = 0;
    std::vector<std::array<int, 2>> spoken;
    int timerRestarts = 0;
    std::vector<std::uint32_t> forwarded;
};

class MapFixture : public ::testing::Test {
protected:
    // A failed ASSERT here skips the test body, but TearDown still runs. That is why TearDown
    // hands an error code to its file calls instead of letting them throw.
    void SetUp() override {
        const char* data = std::getenv("KVRN_DATA_DIR");
        ASSERT_NE(data, nullptr) << "KVRN_DATA_DIR is not set";
        backend->SetClock(100000);
        plat::RegisterResources(KvrnResources());
        plat::RegisterWindowClass(plat::WindowClass{"MapHost", 0, {}, true});
        ASSERT_TRUE(window.CreateEx(0, "MapHost", "host", plat::ws::Popup | plat::ws::Visible,
                                    {0, 0, 640, 480}, nullptr, 0));
        ASSERT_TRUE(graphics.Initialize(&window, 640, 480, 8));
        // The sprite file is opened by a relative name, so the working directory must change
        // before the load. The old one is kept because the change holds for the whole process.
        oldDirectory = std::filesystem::current_path();
        std::filesystem::current_path(data);
        ASSERT_TRUE(controlSprites.Load("control.spf"));
        ASSERT_TRUE(controlSurface.CreateFromSpriteMap(&graphics, &controlSprites));
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The suite and test names form the directory name, as in
        // "MapViewTest.HuntHereBesideAStandClimbsIt", so two tests never share a profile file.
        dir = std::filesystem::temp_directory_path() / "hunt_map_tests" /
              (std::string(info->test_suite_name()) + "." + info->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        profile = std::make_unique<plat::ProfileStore>(dir / "profile.ini");
        map.SetProfile(profile.get());
        map.SetWildlife(&wildlife);
        // The map took the hunter's address when it was constructed; the link back can only be
        // made now that both exist.
        hunter.map = &map;
        settings = GHuntSettings{};
        host.devices = {&graphics, nullptr, &controlSurface, &controlSprites,
                        &window,   &map,    &random,         &settings};
    }
    void TearDown() override {
        // The view goes first, while the window system and the devices it points to still exist.
        view.reset();
        plat::ResetWindowSystem();
        std::error_code ignored;
        // Without this a relative data directory would be looked up from the wrong place by the
        // next test in the same process.
        std::filesystem::current_path(oldDirectory, ignored);
        std::filesystem::remove_all(dir, ignored);
    }

    // Reads a map of these records and puts the hunter at start.
    void LoadMap(const std::vector<world::MapRecord>& records, GPoint start = {5000, 5000}) {
        const auto bytes = world::EncodeMapFile(map_file::kMarker, records);
        ASSERT_EQ(map.LoadFromBytes(bytes), 1);
        // Setting the destination too leaves the hunter standing still, with no walk pending.
        hunter.position = hunter.destination = start;
    }
    // Makes the view and enters it.
    void Open() {
        view = std::make_unique<GMapViewWnd>(host);
        ASSERT_TRUE(view->EnsureCreated());
        ASSERT_TRUE(view->Enter());
        Drain();
    }
    static void Drain() {
        plat::Message m;
        while (plat::PeekMessage(&m)) {
            plat::TranslateMessage(m);
            plat::DispatchMessage(m);
        }
    }
    void MoveTo(plat::Point p) {
        backend->MoveMouse(p.x, p.y);
        Drain();
    }
    // The pointer arrives, and its messages are handled, before the button goes down. Two calls
    // make a route: one on the marker starts the drag, the next ends it.
    void ClickAt(plat::Point p) {
        MoveTo(p);
        backend->Click(p.x, p.y);
        Drain();
    }
    void ClickTool(int id) {
        GButton* b = view->Toolbar()->Button(id);
        ASSERT_NE(b, nullptr) << id;
        const plat::Rect r = b->GetWindowRect();
        ClickAt({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    }
    void Type(const std::string& text) {
        backend->TypeText(text);
        Drain();
    }
    std::uint8_t Primary(int x, int y) const { return graphics.Primary()->Raw()->PixelAt(x, y); }
    int Features(std::int32_t type) const {
        int n = 0;
        for (const auto& f : map.Features())
            n += f->type == type ? 1 : 0;
        return n;
    }

    std::filesystem::path oldDirectory;
    std::filesystem::path dir;
    // Installed by the initialiser so that the backend is in place before the window and graphics
    // members below are constructed.
    plat::HeadlessBackend* backend = &plat::InstallHeadlessBackend();
    plat::Window window;
    GGraphics graphics;
    GSpriteMap controlSprites;
    GSurface controlSurface;
    std::unique_ptr<plat::ProfileStore> profile;
    plat::Random random{4242};
    worldtest::FakeHost worldHost;
    worldtest::FakeWildlife wildlife;
    // Must stay above the map, whose initialiser takes its address.
    GHunter hunter{&worldHost, nullptr};
    GHuntingMap map{&worldHost, &hunter, random};
    GHuntSettings settings;
    FakeMapHost host;
    std::unique_ptr<GMapViewWnd> view;
};

} // namespace hunt_map_test
