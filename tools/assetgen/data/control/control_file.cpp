#include "tools/assetgen/data/control/control_sprites.h"
#include "tools/assetgen/data/data_set.h"

#ifdef KVRN_HAVE_ART_WEAPONS
#include "tools/assetgen/art/weapon_sets.h"
#endif

namespace assetgen {

void AddInterfaceSets(SpriteFileBuilder& control) {
    AddButtonSets(control);
    AddInstrumentSets(control);
    AddWeatherSets(control);
    AddPanelSets(control);
    AddMountSet(control);
}

void AddControlSprites(DataSet& out) {
    SpriteFileBuilder control(0);
    AddInterfaceSets(control);
#ifdef KVRN_HAVE_ART_WEAPONS
    // The weapons seen from behind and their effects: sets 39, 41, 44, 46,
    // 49, 50, 51, 52, 54, 55 and 57, drawn by the art part.
    art::AddWeaponSets(control);
#endif
    out.push_back({"control.spf", control.encode()});
}

} // namespace assetgen
