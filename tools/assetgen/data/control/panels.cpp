// The set-up screen's description panels (set 56), in the order the set-up
// dialog indexes them.
#include "tools/assetgen/core/quantise.h"
#include "tools/assetgen/data/control/control_sprites.h"
#include "tools/assetgen/data/ui/layout.h"
#include "tools/assetgen/data/ui/style.h"

namespace assetgen {

struct Description {
    const char* title;
    const char* text;
};

// Index i describes the control listed i-th: 25, 631, 632, 18, 15, 24, 20,
// 17, 19, 21, 22, 23, 8, 13, 28, 29, 33.
extern const Description kDescriptions[17];
const Description kDescriptions[17] = {
    {".44 Magnum Pistol", "A scoped revolver. Six shots, slow to reload. Best at short range."},
    {"Bear Bait", "Put out bait from the map to draw bears in. Needs a tree close by; "
                  "not on the high alpine ground."},
    {"Compound Bow", "Quiet, one arrow at a time. Get close before you draw."},
    {"Elk Bull Call", "A bugle that brings a bull elk in, ready to fight."},
    {"Bear Predator Call", "The squeal of a hurt animal. Hungry bears come to it."},
    {"Binoculars", "Look far ahead and judge a trophy before you shoot. Click to ask."},
    {"Cover Scent", "Hides your own smell from the animals downwind of you."},
    {"Elk Cow Call", "The soft mew of a cow elk. It draws elk closer."},
    {"Elk Scent", "Elk come to where this is sprayed."},
    {"Moose Call", "The call of a cow moose. Bulls come looking for her."},
    {"Moose Scent", "Moose come to where this is sprayed."},
    {"Game Finder", "On the map it shows the animals near you for a few seconds."},
    {"Map Markers", "Drop a marker on the map to find a place again."},
    {"Muzzle Loader", "Black powder and one heavy ball. Slow to reload, and it may misfire."},
    {"Hunting Rifle", "A scoped rifle: long range and accurate. Aim through the scope."},
    {"Pump Shotgun", "Five slugs, strong at short range. Pump between shots."},
    {"Tree Stand", "Put up a stand from the map and watch from above. Animals notice you less."},
};

namespace {

RgbaImage Panel(const Description& d, int index) {
    const ui::Size s = ui::kPanel;
    Canvas canvas(s.w, s.h);
    cairo_t* cr = canvas.cr();
    SetColour(cr, ui::C(26));
    cairo_rectangle(cr, 0, 0, s.w, s.h);
    cairo_fill(cr);
    ui::Parchment(cr, 2, 2, s.w - 4, s.h - 4, 400 + std::uint64_t(index));
    ui::Bevel(cr, 2, 2, s.w - 4, s.h - 4, true, 1);
    SetFont(cr, Face::SerifBold, 17);
    SetColour(cr, {110, 30, 14});
    DrawText(cr, d.title, 12, 22);
    SetFont(cr, Face::SansRegular, 13, true);
    SetColour(cr, {40, 24, 12});
    DrawWrapped(cr, d.text, 12, 28, s.w - 24, s.h - 32, 15, Align::Left);
    return canvas.image();
}

} // namespace

void AddPanelSets(SpriteFileBuilder& b) {
    for (int i = 0; i < 17; ++i)
        b.add(56, Panel(kDescriptions[i], i), SpriteColours(0), SuggestedFrameId(56, i, 17), {},
              std::string("description: ") + kDescriptions[i].title);
}

} // namespace assetgen
