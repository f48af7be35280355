// The set-up screen's description panels (set 56), in the order the set-up
// dialog indexes them.
#include "ids/control_sets.h"
#include "tools/assetgen/core/quantise.h"
#include "tools/assetgen/data/control/control_sprites.h"
#include "tools/assetgen/data/ui/layout.h"
#include "tools/assetgen/data/ui/style.h"

namespace assetgen {

// Both pointers refer to string literals, which live as long as the program, so nothing has to be
// freed.
struct Description {
    const char* title;
    const char* text;
};

// Index i describes the control listed i-th: 25, 631, 632, 18, 15, 24, 20,
// 17, 19, 21, 22, 23, 8, 13, 28, 29, 33.
extern const Description kDescriptions[17];
// The extern declaration above gives the table external linkage, which a const at namespace scope
// would otherwise lack. The 17 is repeated in AddPanelSets, and an entry left out would hold null
// pointers that are then used as text.
const Description kDescriptions[17] = {
    {".44 Magnum Pistol", "A scoped revolver: six shots, slow to reload, short range."},
    {"Bear Bait", "Set out from the map near a tree to draw bears in."},
    {"Compound Bow", "Quiet, one arrow at a time. Get close before you draw."},
    {"Elk Bull Call", "A bugle that brings a bull elk in, ready to fight."},
    {"Bear Predator Call", "The squeal of a hurt animal. Hungry bears come to it."},
    {"Binoculars", "Look far and judge a trophy before you shoot."},
    {"Cover Scent", "Hides your own smell from the animals downwind."},
    {"Elk Cow Call", "The soft mew of a cow elk. It draws elk closer."},
    {"Elk Scent", "Elk come to where this is sprayed."},
    {"Moose Call", "The call of a cow moose. Bulls come looking for her."},
    {"Moose Scent", "Moose come to where this is sprayed."},
    {"Game Finder", "On the map it shows the animals near you for a moment."},
    {"Map Markers", "Drop a marker on the map to find a place again."},
    {"Muzzle Loader", "Black powder, one heavy ball. Slow, and it may misfire."},
    {"Hunting Rifle", "A scoped rifle: long range and accurate."},
    {"Pump Shotgun", "Five slugs, strong at short range. Pump between shots."},
    {"Tree Stand", "Put up from the map: watch from above, less easily seen."},
};

namespace {

RgbaImage Panel(const Description& d, int index) {
    const ui::Size s = ui::kPanel;
    Canvas canvas(s.w, s.h);
    cairo_t* cr = canvas.cr();
    // The whole panel is filled first and the parchment is then inset by one pixel, so this colour
    // remains as a thin border.
    SetColour(cr, ui::C(26));
    cairo_rectangle(cr, 0, 0, s.w, s.h);
    cairo_fill(cr);
    ui::Parchment(cr, 1, 1, s.w - 2, s.h - 2, 400 + std::uint64_t(index));
    SetFont(cr, Face::SansBold, 12, true);
    SetColour(cr, {120, 30, 14});
    DrawText(cr, d.title, 7, 14);
    // The line of text shrinks until it fits.
    double size = 12;
    // The font is set before size is lowered, so the last size tried stays in force for the
    // drawing below. It tries 12, 11.5 and so on; after 8.5, size becomes 8 and the loop ends, so
    // longer text is drawn at 8.5 even if too wide. The 14 is the left margin of 7 on both sides.
    do {
        SetFont(cr, Face::SansRegular, size, true);
        size -= 0.5;
    } while (TextWidth(cr, d.text) > s.w - 14 && size > 8);
    SetColour(cr, {40, 24, 12});
    DrawText(cr, d.text, 7, 29);
    return canvas.image();
}

} // namespace

// The table index is also the frame index, so reordering kDescriptions renumbers the frames.
void AddPanelSets(SpriteFileBuilder& b) {
    for (int i = 0; i < 17; ++i)
        b.add(control_set::DescriptionPanels, Panel(kDescriptions[i], i), SpriteColours(0),
              SuggestedFrameId(control_set::DescriptionPanels, i, 17), {},
              std::string("description: ") + kDescriptions[i].title);
}

} // namespace assetgen
