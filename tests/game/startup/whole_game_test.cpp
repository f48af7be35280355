// The whole game on the headless backend with the test clock and a seeded
// run, played as a person plays it: from the lodge through the set-up to the
// map, a walk to an animal, the hunt, shots until it is down, the kill found
// and taken into the trophy room with its card; a second, smaller kill of the
// same species shown in the kill report with the room unchanged; and the
// target range with a bullseye. The typed codes keep the animals calm and
// the sights still, as a player in a hurry would.

#include "animals/animal.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/scaled_sprite.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_list.h"
#include "engine/graphics/surface.h"
#include "engine/graphics/viewport.h"
#include "engine/hunt/hunt_settings.h"
#include "engine/sound/dx_sound.h"
#include "engine/ui/button.h"
#include "engine/ui/push_button.h"
#include "hunt/dialogs/hunt_control_bar.h"
#include "hunt/dialogs/hunt_setup_dlg.h"
#include "hunt/dialogs/kill_report_dlg.h"
#include "hunt/map/map_rules.h"
#include "hunt/map/map_toolbar_dlg.h"
#include "hunt/map/map_view_wnd.h"
#include "hunt/view/hunting_wnd.h"
#include "ids/areas.h"
#include "ids/map_items.h"
#include "ids/sounds.h"
#include "ids/weapons.h"
#include "plat/keys.h"
#include "plat/profile.h"
#include "plat/verbose.h"
#include "range/range_targets.h"
#include "range/target_control_bar_dlg.h"
#include "range/target_range_wnd.h"
#include "tests/game/startup/startup_fixture.h"
#include "trophies/records/trophy_records.h"
#include "trophies/room/trophy_room_wnd.h"
#include "weapons/hunting_weapon.h"
#include "weapons/sound_wait.h"
#include "world/hunter/hunter.h"
#include "world/map/hunting_map.h"
#include "world/map/map_item.h"

#include <cmath>
#include <regex>

namespace startup_test {
namespace {

namespace gs = game_state;

plat::Point Centre(plat::Window& control) {
    const plat::Rect r = control.GetWindowRect();
    return control.GetTopLevel()->ScreenToClient({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
}

class WholeGame : public StartupFixture {
protected:
    void Boot() {
        GRunOptions options;
        options.seed = 11;
        MakeApp({}, options);
        ASSERT_TRUE(TurnUntil([&] { return game().startEntered != 0; }));
        backend->PressKey(plat::vk::Space);
        ASSERT_TRUE(TurnUntil([&] { return game().splashEntered != 0; }));
        backend->PressKey(plat::vk::Space);
        ASSERT_TRUE(TurnUntil([&] { return game().state == gs::Lodge && game().lodgeEntered; }));
        Settle();
    }

    // The letters as key presses: the lodge's codes are read from the keys.
    void PressKeys(const std::string& letters) {
        for (char c : letters) {
            backend->PressKey(c);
            Settle(3);
        }
    }

    void Click(plat::Point p) {
        backend->MoveMouse(p.x, p.y);
        Settle(2);
        backend->Click(p.x, p.y);
    }

    // Go hunting from the lodge, OK in the set-up, on to the map.
    void ToTheMap() {
        ASSERT_EQ(game().state, gs::Lodge);
        backend->AtTime(backend->Milliseconds() + 200, [this] {
            ASSERT_TRUE(game().setupDialog);
            const plat::Point ok = Centre(*game().setupDialog->Controls()[0]);
            backend->MoveMouse(ok.x, ok.y);
            backend->Click(ok.x, ok.y);
        });
        const plat::Point p = OpaquePoint(*game().huntButton);
        backend->Click(p.x, p.y);
        ASSERT_TRUE(TurnUntil([&] { return game().state == gs::Map && game().mapEntered; }, 400))
            << "state " << game().state;
        Settle();
    }

    GMapViewWnd& Map() { return dynamic_cast<GMapViewWnd&>(*game().mapView); }
    GHunter& Hunter() { return *game().hunter; }

    // Drags a route on the map from the hunter's marker to the point and
    // waits for the walk to end.
    void WalkTo(const GPoint& to) {
        Click(map_view::MapToScreen(Hunter().position));
        Settle(2);
        Click(map_view::MapToScreen(to));
        ASSERT_TRUE(TurnUntil([&] { return Hunter().AtDestination(); }, 400));
        Settle(2);
    }

    // The animal nearest to the hunter.
    GAnimal* NearestAnimal() {
        GAnimal* best = nullptr;
        double bestDistance = 1e9;
        for (const auto& a : game().huntingMap->Animals()) {
            auto* animal = dynamic_cast<GAnimal*>(a.get());
            if (animal == nullptr || animal->action == animal_action::Dead) {
                continue;
            }
            const double d = Distance(animal->position, Hunter().position);
            if (d < bestDistance) {
                best = animal;
                bestDistance = d;
            }
        }
        return best;
    }

    // Walks up to about 150 units short of the animal, on the side the
    // hunter comes from.
    void Approach(GAnimal& animal) {
        for (int tries = 0; tries < 6 && Distance(animal.position, Hunter().position) > 230;
             ++tries) {
            const GPoint from = Hunter().position;
            const double d = Distance(animal.position, from);
            const GPoint to{animal.position.x + (from.x - animal.position.x) * 150 / d,
                            animal.position.y + (from.y - animal.position.y) * 150 / d};
            WalkTo(to);
        }
        ASSERT_LT(Distance(animal.position, Hunter().position), 300);
    }

    void HuntHere(GameState expected) {
        Click(Centre(*Map().Toolbar()->Button(GMapToolbarDlg::huntHereId)));
        ASSERT_TRUE(TurnUntil([&] { return game().state == expected; }, 400))
            << "state " << game().state;
        Settle(5);
    }

    GHuntingWeapon* Weapon() { return dynamic_cast<GHuntingWeapon*>(Hunter().Weapon()); }

    void RaiseWeapon(GButton& weaponButton) {
        Click(Centre(weaponButton));
        ASSERT_TRUE(TurnUntil([&] { return Hunter().WeaponReady() != 0; }, 400));
    }

    // Scrolls the view with the mouse until the weapon's aim point is over
    // the panorama point; false when it could not be brought there.
    bool AimAt(const std::function<std::optional<plat::Point>()>& target) {
        for (int step = 0; step < 40; ++step) {
            const std::optional<plat::Point> at = target();
            GHuntingWeapon* weapon = Weapon();
            if (!at || weapon == nullptr) {
                return false;
            }
            plat::Rect onScreen{at->x, at->y, at->x + 1, at->y + 1};
            game().fullViewport->SourceToScreen(&onScreen);
            plat::Rect picture{};
            weapon->Picture()->GetRect(&picture);
            const int dx = onScreen.left - (picture.left + weapon->AimOffsetX());
            const int dy = onScreen.top - (picture.top + weapon->AimOffsetY());
            if (std::abs(dx) <= 1 && std::abs(dy) <= 1) {
                return true;
            }
            backend->MoveMouse(320 + std::clamp(dx, -300, 300), 210 + std::clamp(dy, -200, 190));
            Settle(3);
        }
        return false;
    }

    void Fire() {
        backend->PressMouse(plat::input::MouseButton::Left);
        backend->ReleaseMouse(plat::input::MouseButton::Left);
        Settle(2);
    }

    // The panorama point in the middle of the animal's vital zone.
    static std::optional<plat::Point> VitalPoint(const GAnimal& animal) {
        const GScaledSprite* s = animal.sprite;
        if (s == nullptr || s->CurrentFrame() == nullptr) {
            return std::nullopt;
        }
        const auto zone = animal.VitalZone(animal.action, animal.view, animal.animKind);
        if (!zone) {
            return std::nullopt;
        }
        plat::Rect r{};
        s->GetRect(&r);
        int u = zone->CentreX();
        if (s->MirrorX()) {
            u = s->CurrentFrame()->rect.Width() - 1 - u;
        }
        return plat::Point{r.left + static_cast<int>(u * s->Scale()),
                           r.top + static_cast<int>(zone->CentreY() * s->Scale())};
    }

    // From the map: walk to the nearest animal, hunt there and shoot it
    // until it is down, then face it until the game finds it. An animal
    // that runs off or falls out of reach is followed on the map.
    GAnimal* HuntAndKill() {
        GAnimal* animal = NearestAnimal();
        EXPECT_NE(animal, nullptr);
        if (animal == nullptr) {
            return nullptr;
        }
        auto dead = [&] {
            return animal->action == animal_action::Dead ||
                   animal->nextAction == animal_action::Dead;
        };
        for (int visit = 0; visit < 5 && game().state != gs::TrophyRoom; ++visit) {
            if (visit > 0) {
                // The weapon down frees the mouse for the bar's map button.
                auto& view = dynamic_cast<GHuntingWnd&>(*game().huntingView);
                TurnUntil([&] { return Hunter().WeaponReady() != 0; }, 400);
                backend->PressKey(plat::vk::Escape);
                Settle(20);
                Click(Centre(*view.ControlBar()->MapButton()));
                if (!TurnUntil([&] { return game().state == gs::Map && game().mapEntered; }, 400)) {
                    break;
                }
                Settle(5);
            }
            Approach(*animal);
            HuntHere(gs::Hunting);
            if (visit == 0) {
                // The sights held still.
                backend->TypeText("QZMAPLES");
                Settle(60);
            }
            auto& view = dynamic_cast<GHuntingWnd&>(*game().huntingView);
            RaiseWeapon(*view.ControlBar()->WeaponButton());
            for (int shot = 0; shot < 8 && !dead(); ++shot) {
                TurnUntil([&] { return Hunter().WeaponReady() != 0; }, 400);
                if (!AimAt([&] { return VitalPoint(*animal); })) {
                    break; // out of sight: follow it on the map
                }
                Fire();
                Settle(20);
            }
            if (!dead()) {
                continue;
            }
            TurnUntil(
                [&] {
                    if (game().state == gs::TrophyRoom) {
                        return true;
                    }
                    AimAt([&] {
                        return animal->sprite != nullptr
                                   ? std::optional<plat::Point>(
                                         {animal->sprite->Left(), animal->sprite->Top()})
                                   : std::nullopt;
                    });
                    return false;
                },
                100);
        }
        EXPECT_EQ(game().state, gs::TrophyRoom);
        return animal;
    }

    // Whether the visible page shows the card's text in red, as the card of
    // the trophy just taken is painted.
    bool CardIsRed(const plat::Rect& card) {
        const auto& frame = *backend->LastFrame();
        int red = 0;
        for (int y = card.top; y < card.bottom; ++y) {
            for (int x = card.left; x < card.right; ++x) {
                const plat::PaletteEntry& c = frame.palette[frame.At(x, y)];
                red += c.red > 200 && c.green < 60 && c.blue < 60;
            }
        }
        return red > 20;
    }

    GTrophyRoomWnd& Room() { return dynamic_cast<GTrophyRoomWnd&>(*game().trophyRoom); }

    // Pixels of the screen inside the room's two buttons that differ from the
    // bare wall there.
    int ButtonPixelsOverTheWall() {
        const plat::Surface& wall = *game().fullViewport->Source()->Raw();
        const plat::Surface& shown = *game().graphics->Primary()->Raw();
        int differing = 0;
        for (GButton* button : {Room().LeaveButton(), Room().ClearButton()}) {
            plat::Rect r{};
            button->Sprite()->GetRect(&r);
            for (int y = r.top; y < r.bottom; ++y)
                for (int x = r.left; x < r.right; ++x)
                    differing += wall.PixelAt(x, y) != shown.PixelAt(x, y);
        }
        return differing;
    }
};

TEST_F(WholeGame, HuntATrophyThenASmallerOneThenPractiseAtTheRange) {
    Boot();
    // Elk only, so that both kills are of one species.
    PressKeys("QZMIDNIGHT");
    ToTheMap();
    // Animals that never notice the hunter.
    backend->TypeText("QZOCTAL");
    Settle(60);
    ASSERT_TRUE(Hunter().exposureSwitch);

    GAnimal* first = HuntAndKill();
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(
        TurnUntil([&] { return game().state == gs::TrophyRoom && game().trophyRoomEntered; }, 400));
    Settle(5);
    GTrophyRecords records(plat::ApplicationProfile());
    const GTrophyRecord taken = records.Read("Elk");
    EXPECT_EQ(taken.name, GHuntSettings::Get().hunterName);
    EXPECT_NE(taken.info, 0);
    EXPECT_TRUE(records.RecordsValid());
    // The elk's card, in red on the first painting.
    const plat::Rect elkCard{241, 189, 411, 289};
    EXPECT_TRUE(CardIsRed(elkCard));
    EXPECT_EQ(Room().MountCount(), 1u);
    EXPECT_EQ(game().pendingKill, nullptr);

    // An elk no kill can beat on the wall, then the second hunt.
    GTrophyRecord big = taken;
    big.info = static_cast<std::int32_t>((static_cast<std::uint32_t>(taken.info) & 0xFFFFu) |
                                         (0x7FFFu << 16));
    ASSERT_TRUE(records.Store("Elk", big));
    const GTrophyRecordSet before = records.Read();
    backend->PressKey(plat::vk::Escape);
    ASSERT_TRUE(TurnUntil([&] { return game().state == gs::Lodge && game().lodgeEntered; }));
    Settle();
    PressKeys("QZMIDNIGHT");
    ToTheMap();
    backend->TypeText("QZOCTAL");
    Settle(60);
    bool reportShown = false;
    int buttonPixelsLeft = -1;
    std::string reportText;
    // The report waits for its OK, which is pressed as soon as it is up.
    std::function<void()> pressOk = [&] {
        if (game().killReport && game().killReport->OkButton() != nullptr) {
            reportShown = game().killReport->IsWindowVisible();
            buttonPixelsLeft = ButtonPixelsOverTheWall();
            reportText = game().killReport->Text();
            const plat::Point ok = Centre(*game().killReport->OkButton());
            backend->MoveMouse(ok.x, ok.y);
            backend->Click(ok.x, ok.y);
        } else {
            backend->AtTime(backend->Milliseconds() + 100, pressOk);
        }
    };
    backend->AtTime(backend->Milliseconds() + 100, pressOk);
    GAnimal* second = HuntAndKill();
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(
        TurnUntil([&] { return game().state == gs::TrophyRoom && game().trophyRoomEntered; }, 400));
    Settle(5);
    EXPECT_TRUE(reportShown);
    // The room's buttons are hidden while the report is open: the wall shows
    // where they were.
    EXPECT_EQ(buttonPixelsLeft, 0);
    EXPECT_NE(reportText.find(GHuntSettings::Get().hunterName), std::string::npos) << reportText;
    EXPECT_EQ(records.Read(), before);
    EXPECT_TRUE(records.RecordsValid());
    EXPECT_EQ(game().killReport, nullptr);
    EXPECT_EQ(game().pendingKill, nullptr);
    EXPECT_TRUE(Room().Active());
    EXPECT_FALSE(CardIsRed(elkCard));

    // The range: a walk to its spot, hunt there, a bullseye on the nearest
    // target.
    backend->PressKey(plat::vk::Escape);
    ASSERT_TRUE(TurnUntil([&] { return game().state == gs::Lodge && game().lodgeEntered; }));
    Settle();
    ToTheMap();
    const GMapItem* rangeSpot = nullptr;
    for (const auto& f : game().huntingMap->Features()) {
        if (f->type == map_item::TargetRange) {
            rangeSpot = f.get();
        }
    }
    ASSERT_NE(rangeSpot, nullptr);
    WalkTo(rangeSpot->centre);
    HuntHere(gs::TargetRange);
    auto& range = dynamic_cast<GTargetRangeWnd&>(*game().targetRange);
    RaiseWeapon(*range.ControlBar()->WeaponButton());
    GScaledSprite* target = range.Targets()[5];
    const RangeTarget& t = RangeTargets()[5];
    ASSERT_TRUE(AimAt([&] {
        plat::Rect r{};
        target->GetRect(&r);
        return std::optional<plat::Point>({r.left + RangeNear(t.bullseyeX * target->Scale()),
                                           r.top + RangeNear(t.bullseyeY * target->Scale())});
    }));
    Fire();
    ASSERT_TRUE(TurnUntil([&] { return !range.ShotPending(); }, 200));
    EXPECT_EQ(range.Marks().size(), 1u);
    EXPECT_TRUE(SoundPlaying(t.remark));
}

// The --verbose account of a hunt is enough to shoot by: the view turned by
// the difference between the aim point and the vital zone it names sends the
// next shot from that very point, and the rocket kills; the death, the kill
// found and the trophy room's answer follow in the account.
TEST_F(WholeGame, TheVerboseAccountOfAHuntLeadsAShotToTheAnimal) {
    struct Quiet {
        ~Quiet() { plat::SetVerbose(false); }
    } quiet;
    plat::SetVerbose(true);
    Boot();
    PressKeys("QZMIDNIGHT");
    ToTheMap();
    backend->TypeText("QZOCTAL");
    Settle(60);
    GAnimal* animal = NearestAnimal();
    ASSERT_NE(animal, nullptr);
    // Straight to 80 units from it.
    const GPoint at = animal->position;
    const double d = Distance(at, Hunter().position);
    Hunter().position = Hunter().destination = {at.x + (Hunter().position.x - at.x) * 80 / d,
                                                at.y + (Hunter().position.y - at.y) * 80 / d};
    testing::internal::CaptureStderr();
    HuntHere(gs::Hunting);
    backend->TypeText("QZTIMPANISQZMAPLES");
    Settle(60);
    ASSERT_EQ(GHuntSettings::Get().currentWeapon, weapon_id::RocketLauncher);
    auto& view = dynamic_cast<GHuntingWnd&>(*game().huntingView);
    Click(Centre(*view.ControlBar()->WeaponButton()));
    ASSERT_TRUE(TurnUntil([&] { return Hunter().WeaponReady() != 0; }, 4000))
        << "weapon state " << Weapon()->State();
    Settle(5);
    std::string account = testing::internal::GetCapturedStderr();
    std::smatch aim;
    ASSERT_TRUE(std::regex_search(
        account, aim, std::regex(R"(weapon ready, aimed at panorama \((\d+), (\d+)\))")))
        << account;
    std::smatch zone;
    const std::string after = aim.suffix();
    ASSERT_TRUE(
        std::regex_search(after, zone, std::regex(R"(vital zone at panorama \((\d+), (\d+)\))")))
        << account;
    const int zoneX = std::stoi(zone[1]), zoneY = std::stoi(zone[2]);
    int dx = (zoneX - std::stoi(aim[1]) + 3840) % 2560 - 1280;
    int dy = zoneY - std::stoi(aim[2]);
    testing::internal::CaptureStderr();
    while (dx != 0 || dy != 0) {
        const int x = std::clamp(dx, -300, 300), y = std::clamp(dy, -200, 190);
        backend->MoveMouse(320 + x, 210 + y);
        Settle(3);
        dx -= x;
        dy -= y;
    }
    Fire();
    const bool inRoom = TurnUntil([&] { return game().state == gs::TrophyRoom; }, 3000);
    Settle(5);
    account = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(inRoom) << account;
    std::smatch shot;
    ASSERT_TRUE(
        std::regex_search(account, shot, std::regex(R"(shot from panorama \((\d+), (\d+)\))")))
        << account;
    EXPECT_EQ(std::stoi(shot[1]), zoneX) << account;
    EXPECT_EQ(std::stoi(shot[2]), zoneY) << account;
    for (const char* said :
         {"kvrn: elk dies at", "kvrn: kill found: elk", "kvrn: trophy room: the elk is taken"}) {
        EXPECT_NE(account.find(said), std::string::npos) << said << " in\n" << account;
    }
}

} // namespace
} // namespace startup_test
