/*
 * Writes the course of a hunt to standard error by comparing the game's present state with what
 * was seen on the turn before. HuntBegins resets that memory and must come before the first Turn
 * of a hunt; Turn then reports changes: the weapon becoming ready, a shot leaving, an animal
 * dying. Map positions are turned into panorama pixels, wrapped at the panorama's seam, so that
 * aim and targets can be compared directly. The game is only read.
 */
#include "game/hunt_log/hunt_log.h"

#include "animals/animal.h"
#include "engine/graphics/scaled_sprite.h"
#include "engine/graphics/viewport.h"
#include "game/tamber_game.h"
#include "plat/verbose.h"
#include "weapons/hunting_weapon.h"
#include "world/hunter/hunter.h"
#include "world/map/hunting_map.h"
#include "world/scene/scene.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

constexpr int kPanoramaWidth = static_cast<int>(GScene::kPanoramaWidth);

// A death counts as soon as it is the animal's next action, before the current action has given
// way to it.
bool Dying(const GAnimal& a) {
    return a.action == animal_action::Dead || a.nextAction == animal_action::Dead;
}

// Brings any column into 0 to kPanoramaWidth - 1. The remainder of a negative number is negative
// in C++, hence the added width: -1 becomes the last column, and kPanoramaWidth becomes 0.
int WrapPanoramaX(int x) {
    return ((x % kPanoramaWidth) + kPanoramaWidth) % kPanoramaWidth;
}

// The species' name in lower case, as it reads in a sentence.
std::string Species(const GAnimal& a) {
    std::string name = a.Name();
    // The parameter is unsigned char because std::tolower is undefined for negative values other
    // than EOF.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

// The animal's place, distance and where it shows in the panorama: its feet
// by the scene's projection and, while its picture is shown, the middle of
// its vital zone (the point a shot should strike).
void ReportAnimal(const GTamberGame& game, const GAnimal& a) {
    // The hunter is used unchecked here, so callers must have made sure that there is one.
    const GPoint hunter = game.hunter->position;
    const double distance = Distance(a.position, hunter);
    std::string line = "kvrn:   " + Species(a);
    char text[160];
    std::snprintf(text, sizeof text, " at (%.0f, %.0f), %.0f units away", a.position.x,
                  a.position.y, distance);
    line += text;
    if (game.scene) {
        // The direction from the hunter to the animal, in radians, which the scene's projection
        // takes together with the distance.
        const double bearing = std::atan2(a.position.y - hunter.y, a.position.x - hunter.x);
        const GScene::ScreenPoint feet = game.scene->MapToScreen(bearing, distance);
        std::snprintf(text, sizeof text, ", feet at panorama (%d, %d)", WrapPanoramaX(feet.x),
                      feet.y);
        line += text;
    }
    const GScaledSprite* s = a.sprite;
    if (s != nullptr && s->CurrentFrame() != nullptr) {
        if (const auto zone = a.VitalZone(a.action, a.view, a.animKind)) {
            plat::Rect r{};
            s->GetRect(&r);
            int u = zone->CentreX();
            // The zone is given in the unmirrored picture, so a mirrored sprite needs its column
            // counted from the other side: in a picture 100 wide, column 30 becomes 69. At scale
            // 0.5 with the left edge at 200, that shows at 200 + 34 = 234.
            if (s->MirrorX()) {
                u = s->CurrentFrame()->rect.Width() - 1 - u;
            }
            std::snprintf(text, sizeof text, ", vital zone at panorama (%d, %d)",
                          WrapPanoramaX(r.left + static_cast<int>(u * s->Scale())),
                          r.top + static_cast<int>(zone->CentreY() * s->Scale()));
            line += text;
        }
    }
    if (Dying(a)) {
        line += ", dead";
    }
    std::fprintf(stderr, "%s\n", line.c_str());
}

// Gives null when the hunter has no weapon or one that is not a GHuntingWeapon. The hunter himself
// must exist.
const GHuntingWeapon* Weapon(const GTamberGame& game) {
    return dynamic_cast<const GHuntingWeapon*>(game.hunter->Weapon());
}

} // namespace

void GHuntLog::HuntBegins(const GTamberGame& game) {
    // The memory of the last hunt is cleared before the early return, so it is fresh whether or
    // not anything is reported.
    weaponReady = false;
    shotInFlight = false;
    reportedDead.clear();
    if (!plat::Verbose() || !game.hunter || !game.huntingMap) {
        return;
    }
    int centre = 0;
    if (game.fullViewport) {
        plat::Rect view{};
        game.fullViewport->GetViewRect(&view);
        centre = WrapPanoramaX((view.left + view.right) / 2);
    }
    std::fprintf(stderr,
                 "kvrn: hunt begins in area %d: hunter at (%.0f, %.0f), view centre at panorama "
                 "x %d\n",
                 game.area, game.hunter->position.x, game.hunter->position.y, centre);
    for (const auto& m : game.huntingMap->Animals()) {
        if (const auto* a = dynamic_cast<const GAnimal*>(m.get())) {
            ReportAnimal(game, *a);
            // Animals already dead at the start are noted here, or the first Turn would report
            // them as new deaths.
            if (Dying(*a)) {
                reportedDead.push_back(a);
            }
        }
    }
}

void GHuntLog::Turn(const GTamberGame& game) {
    if (!plat::Verbose() || !game.hunter || !game.huntingMap) {
        return;
    }
    const GHuntingWeapon* weapon = Weapon(game);
    const bool ready = game.hunter->WeaponReady() != 0 && weapon != nullptr;
    // Reports only on the change from not ready to ready, not on each turn the weapon stays up.
    if (ready && !weaponReady && weapon->Picture() != nullptr && game.fullViewport) {
        plat::Rect picture{};
        weapon->Picture()->GetRect(&picture);
        // The aim point as a rectangle of one pixel on the screen, which ScreenToSource converts
        // in place to panorama coordinates.
        plat::Rect aim{picture.left + weapon->AimOffsetX(), picture.top + weapon->AimOffsetY(), 0,
                       0};
        aim.right = aim.left + 1;
        aim.bottom = aim.top + 1;
        game.fullViewport->ScreenToSource(&aim);
        std::fprintf(stderr, "kvrn: weapon ready, aimed at panorama (%d, %d)\n",
                     WrapPanoramaX(aim.left), aim.top);
        for (const auto& m : game.huntingMap->Animals()) {
            const auto* a = dynamic_cast<const GAnimal*>(m.get());
            if (a != nullptr && a->IsNear()) {
                ReportAnimal(game, *a);
            }
        }
    }
    // Stored after the comparison above, since it is the previous value for the next turn.
    weaponReady = ready;
    const bool inFlight = weapon != nullptr && weapon->InFlight();
    if (inFlight && !shotInFlight) {
        std::fprintf(stderr, "kvrn: shot from panorama (%d, %d)\n",
                     WrapPanoramaX(weapon->Flight().probe.left), weapon->Flight().aimTop);
    }
    shotInFlight = inFlight;
    for (const auto& m : game.huntingMap->Animals()) {
        const auto* a = dynamic_cast<const GAnimal*>(m.get());
        // An animal stays on the map after its death, so the list keeps each one from being
        // reported again. Its pointers are compared, not followed.
        if (a == nullptr || !Dying(*a) ||
            std::find(reportedDead.begin(), reportedDead.end(), a) != reportedDead.end()) {
            continue;
        }
        reportedDead.push_back(a);
        std::fprintf(stderr, "kvrn: %s dies at (%.0f, %.0f), %.0f units from the hunter\n",
                     Species(*a).c_str(), a->position.x, a->position.y,
                     Distance(a->position, game.hunter->position));
    }
}

void GHuntLog::KillFound(const GTamberGame& game, const GAnimal& kill) {
    if (!plat::Verbose() || !game.hunter) {
        return;
    }
    std::fprintf(stderr, "kvrn: kill found: %s at (%.0f, %.0f), hunter at (%.0f, %.0f)\n",
                 Species(kill).c_str(), kill.position.x, kill.position.y, game.hunter->position.x,
                 game.hunter->position.y);
}

void GHuntLog::TrophyOffered(const GAnimal& kill, bool taken) {
    if (!plat::Verbose()) {
        return;
    }
    std::fprintf(stderr, "kvrn: trophy room: the %s is %s\n", Species(kill).c_str(),
                 taken ? "taken" : "too small, shown in the kill report");
}
