// The map view's commands: the tool bar's buttons, the keys and the typed
// codes.

#include "engine/hunt/hunt_settings.h"
#include "engine/ui/button.h"
#include "engine/ui/button_states.h"
#include "hunt/map/map_layers.h"
#include "hunt/map/map_toolbar_dlg.h"
#include "hunt/map/map_view_wnd.h"
#include "ids/map_items.h"
#include "ids/remarks.h"
#include "plat/keys.h"
#include "world/hunter/hunter.h"
#include "world/map/hunting_map.h"

namespace {

// In map units: 100 units are about 4 pixels on the map picture.
constexpr double kTreeNear = 100;
constexpr int kCheatRemarkChance = 25;

} // namespace

// The move into the stand comes first because the area is worked out from where the hunter then
// is.
void GMapViewWnd::HuntHere() {
    GHuntingMap& map = *devices.map;
    if (map.ClosestFeatureType() == map_item::TreeStand)
        map_view::MoveHunterToStand(map);
    host.StartHunt(map_view::AreaAtHunter(map));
}

// Puts a bait or stand at the centre of the nearest tree, not at the hunter's feet. Success greys
// the button, so ToolUsable turns down a second one, and clears both refusals. Failure sets the
// refusal for this type and clears the other, so that the Draw at the end of OnCommand shows the
// matching picture.
void GMapViewWnd::PlaceAtTree(std::int32_t type, int buttonId) {
    GHuntingMap& map = *devices.map;
    const GHunter* hunter = map.Hunter();
    const GMapItem* tree = hunter ? map.NearestCover(hunter->position) : nullptr;
    // The null test must stay first: without a hunter, tree is null and the position is not read.
    // A distance of exactly 100 is already too far.
    const bool fits = tree != nullptr && Distance(tree->centre, hunter->position) < kTreeNear &&
                      map.TerrainAt(hunter->position) != map_item::HighGround;
    if (fits) {
        map.AddMapItem(tree->centre, type);
        if (GButton* b = toolbar ? toolbar->Button(buttonId) : nullptr)
            b->SetState(button_state::Disabled);
        standRefused = baitRefused = false;
    } else {
        standRefused = type == map_item::TreeStand;
        baitRefused = type == map_item::BearBait;
    }
}

void GMapViewWnd::OnCommand(int id) {
    // These are answered before the ToolUsable test, which would turn down the help command since
    // it has no button on the bar.
    switch (id) {
    case GMapToolbarDlg::huntHereId:
        HuntHere();
        return;
    case GMapToolbarDlg::lodgeId:
        host.RequestLodge(true);
        return;
    case GMapToolbarDlg::helpId:
        host.OpenHelp();
        return;
    default:
        break;
    }
    // A tool shown as not usable does nothing.
    if (!ToolUsable(id))
        return;
    GHuntingMap& map = *devices.map;
    switch (id) {
    case GMapToolbarDlg::baitId:
        PlaceAtTree(map_item::BearBait, id);
        break;
    case GMapToolbarDlg::standId:
        PlaceAtTree(map_item::TreeStand, id);
        break;
    case GMapToolbarDlg::markerId:
        // A marker needs no tree and does not grey its button, so several can be set.
        if (map.Hunter())
            map.AddMapItem(map.Hunter()->position, map_item::Marker);
        break;
    case GMapToolbarDlg::showAnimalsId:
        map.ShowAnimalsBriefly();
        break;
    default:
        return;
    }
    Draw();
}

// Feed gives a negative number until a code is complete. The codes are switches, so typing one
// again turns it back, but cheated is set either way.
void GMapViewWnd::OnCharacter(unsigned character) {
    const int code = codes.Feed(character);
    if (code < 0)
        return;
    GHuntingMap& map = *devices.map;
    GHunter* hunter = map.Hunter();
    switch (code) {
    case 0:
        map.showAllAnimals = !map.showAllAnimals;
        break;
    case 1:
        if (hunter)
            hunter->teleportSwitch = !hunter->teleportSwitch;
        break;
    case 2:
        if (hunter)
            hunter->exposureSwitch = !hunter->exposureSwitch;
        break;
    case 3:
        map.showTracks = !map.showTracks;
        break;
    default:
        return;
    }
    devices.settings->cheated = 1;
    host.Speak(remark::CheatUsed, kCheatRemarkChance);
    Draw();
}

void GMapViewWnd::OnKey(int key) {
    // During a drag Enter does what a second left click does: it walks to the current end of the
    // route. The walking test keeps a second Walk from starting inside the first.
    if (key == plat::vk::Return) {
        if (dragging) {
            if (!walking)
                Walk();
        } else {
            // The hunt starts in the area of the hunter's spot, as with the
            // hunt-here button (no area has been chosen before the first).
            HuntHere();
        }
    } else if (key == plat::vk::Escape) {
        if (dragging)
            CancelDrag();
        else
            host.RequestLodge(false);
    }
}
