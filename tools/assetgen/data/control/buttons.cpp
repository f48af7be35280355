// Buttons, items, weapons, options and tools of control.spf.
#include "ids/control_sets.h"
#include "tools/assetgen/core/quantise.h"
#include "tools/assetgen/data/control/control_sprites.h"
#include "tools/assetgen/data/ui/icons.h"
#include "tools/assetgen/data/ui/layout.h"
#include "tools/assetgen/data/ui/lodge_board.h"
#include "tools/assetgen/data/ui/style.h"

#include <functional>
#include <string>

namespace assetgen {
namespace {

using ui::Look;

// The position of a look in this list becomes the frame's index within its set, so swapping two
// entries changes which picture each index shows. Each order yields exactly two looks, a count
// AddButton relies on.
std::vector<Look> Looks(ButtonOrder order) {
    switch (order) {
    case ButtonOrder::FocusedNormal:
        return {Look::Focused, Look::Normal};
    case ButtonOrder::NormalPressed:
        return {Look::Normal, Look::Pressed};
    // DisabledNormal lands here, and so would an enumerator added to ButtonOrder without a case of
    // its own.
    default:
        return {Look::Disabled, Look::Normal};
    }
}

// The word ends up only in the record's name, never in the picture. A look without its own case is
// named "disabled".
const char* LookName(Look look) {
    switch (look) {
    case Look::Normal:
        return "normal";
    case Look::Focused:
        return "focused";
    case Look::Pressed:
        return "pressed";
    default:
        return "disabled";
    }
}

// Calls `draw` once per look, before returning, so callers may pass lambdas that capture their
// locals by reference. Call it once per set: the index restarts at 0 each time, so a second call
// would repeat both frameIds.
void AddButton(SpriteFileBuilder& b, int set, ButtonOrder order, const std::string& name,
               const std::function<RgbaImage(Look)>& draw) {
    auto looks = Looks(order);
    // The literal 2 given to SuggestedFrameId must equal looks.size(). Set 7, for example, gets
    // frameIds 10700 and 10701; with a count of 1 it would get plain 7 instead. The 0 in
    // SpriteColours matches the key index AddControlSprites gives the builder.
    for (std::size_t i = 0; i < looks.size(); ++i)
        b.add(set, draw(looks[i]), SpriteColours(0), SuggestedFrameId(set, int(i), 2), {},
              name + " " + LookName(looks[i]));
}

// `label` is both the text on the button and the start of the record name, so "Back" gives "Back
// focused" and "Back normal".
void AddLabelled(SpriteFileBuilder& b, int set, ButtonOrder order, ui::Size size,
                 const std::string& label, double textSize = 0) {
    AddButton(b, set, order, label,
              [&](Look look) { return ui::ButtonImage(size.w, size.h, label, look, textSize); });
}

// Unlike AddLabelled, this keeps the two texts apart: `name` goes into the record, while `caption`
// is drawn and may hold line breaks.
void AddTile(SpriteFileBuilder& b, int set, ButtonOrder order, ui::Size size,
             const std::string& name, const std::string& caption, ui::IconFn icon) {
    AddButton(b, set, order, name,
              [&](Look look) { return ui::TileImage(size.w, size.h, caption, look, icon); });
}

// An option: a check box, its picture and its name; pressed = chosen.
RgbaImage ToggleImage(const std::string& label, ui::IconFn icon, Look look) {
    const ui::Size s = ui::kToggle;
    Canvas canvas(s.w, s.h);
    cairo_t* cr = canvas.cr();
    ui::TileFrame(cr, s.w, s.h, look == Look::Pressed ? Look::Normal : look);
    // The box.
    SetColour(cr, {250, 246, 234});
    // The box spans x 12 to 34 and is centred vertically, 11 pixels either side of the middle.
    cairo_rectangle(cr, 12, s.h / 2.0 - 11, 22, 22);
    cairo_fill(cr);
    ui::Bevel(cr, 12, s.h / 2.0 - 11, 22, 22, true, 2);
    // Being chosen shows only in this tick and the caption below. The tile frame was drawn as
    // Normal for Pressed, so a chosen option does not look pushed in.
    if (look == Look::Pressed) {
        SetColour(cr, {200, 20, 10});
        cairo_set_line_width(cr, 4);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        // The tick's three points are set relative to the box: x stays between 16 and 33, and y
        // between 10 above and 7 below the middle.
        cairo_move_to(cr, 16, s.h / 2.0);
        cairo_line_to(cr, 22, s.h / 2.0 + 7);
        cairo_line_to(cr, 33, s.h / 2.0 - 10);
        cairo_stroke(cr);
    }
    // The icon's column runs from x 42 to 96, which leaves 8 pixels before the text at 104.
    icon(cr, 42, 6, 54, s.h - 12);
    SetFont(cr, Face::SerifBold, 18);
    SetColour(cr, {40, 24, 12});
    DrawText(cr, label, 104, s.h / 2.0 - 2);
    SetFont(cr, Face::SansBold, 10, true);
    SetColour(cr, look == Look::Pressed ? Colour{160, 20, 10} : Colour{110, 92, 64});
    DrawText(cr, look == Look::Pressed ? "TAKEN" : "click to take", 104, s.h / 2.0 + 16);
    return canvas.image();
}

// One row of the tables in AddButtonSets, where each row becomes a two-frame set through AddTile.
struct Tile {
    int set;
    const char* name;
    const char* caption;
    ui::IconFn icon;
};

} // namespace

// Gives each set its frames in one go. The order inside a set matters, as file order is animation
// order.
void AddButtonSets(SpriteFileBuilder& b) {
    using O = ButtonOrder;
    // The lodge's sign boards.
    for (const ui::LodgeBoard& board : ui::kLodgeBoards)
        AddButton(b, board.frameSet, O::FocusedNormal, board.label,
                  [&](Look look) { return ui::LodgeBoardImage(board, look); });

    // In these sets frame 0 is the focused look and frame 1 the normal one.
    AddLabelled(b, control_set::Back, O::FocusedNormal, ui::kBack, "Back");
    AddLabelled(b, control_set::Cancel, O::FocusedNormal, ui::kCancel, "Cancel");
    AddLabelled(b, control_set::ClearRoom, O::FocusedNormal, ui::kClearRoom, "Clear Room", 16);
    AddLabelled(b, control_set::SetupOk, O::FocusedNormal, ui::kSetupOk, "OK");
    AddLabelled(b, control_set::PlaqueOk, O::FocusedNormal, ui::kPlaqueOk, "OK");
    AddLabelled(b, control_set::HuntHere, O::FocusedNormal, ui::kMapButton, "Hunt Here");
    AddLabelled(b, control_set::BackToLodge, O::FocusedNormal, ui::kMapButton, "Lodge");

    // Captions are broken by hand to fit the item tile, hence the hyphen in "BINOC-\nULARS"; the
    // names stay on one line.
    const Tile items[] = {
        {control_set::BearPredatorCall, "bear predator call", "BEAR\nCALL", ui::IconPredatorCall},
        {control_set::ElkCowCall, "elk cow call", "COW\nCALL", ui::IconCowCall},
        {control_set::ElkBullCall, "elk bull call", "BULL\nCALL", ui::IconBugle},
        {control_set::ElkScent, "elk scent", "ELK\nSCENT", ui::IconScentBottle},
        {control_set::CoverScent, "cover scent", "COVER\nSCENT", ui::IconCoverScent},
        {control_set::MooseCall, "moose call", "MOOSE\nCALL", ui::IconMooseCall},
        {control_set::MooseScent, "moose scent", "MOOSE\nSCENT", ui::IconMooseScent},
        {control_set::SightingAid, "game finder", "GAME\nFINDER", ui::IconGameFinder},
        {control_set::Binoculars, "binoculars", "BINOC-\nULARS", ui::IconBinoculars},
        {control_set::MarkerItem, "map markers", "MAP\nMARKERS", ui::IconMarkerFlags},
    };
    for (const Tile& t : items)
        AddTile(b, t.set, O::NormalPressed, ui::kItem, t.name, t.caption, t.icon);
    // An empty slot has one look, so it bypasses AddButton. Its frameId is the set's own number,
    // as SuggestedFrameId would give for a set of one.
    b.add(control_set::EmptyItemSlot,
          ui::TileImage(ui::kItem.w, ui::kItem.h, "EMPTY", Look::Normal, ui::IconEmptySlot),
          SpriteColours(0), control_set::EmptyItemSlot, {}, "empty item slot");

    const Tile weapons[] = {
        {control_set::Rifle, "rifle", "RIFLE", ui::IconRifle},
        {control_set::Shotgun, "shotgun", "SHOTGUN", ui::IconShotgun},
        {control_set::Bow, "bow", "BOW", ui::IconBow},
        {control_set::MuzzleLoader, "muzzle loader", "MUZZLE LOADER", ui::IconMuzzleLoader},
        {control_set::Pistol, "pistol", ".44 PISTOL", ui::IconPistol},
        {control_set::RocketLauncher, "rocket launcher", "ROCKET LAUNCHER", ui::IconRocketLauncher},
    };
    for (const Tile& t : weapons)
        AddTile(b, t.set, O::NormalPressed, ui::kWeapon, t.name, t.caption, t.icon);

    // For these two options, frame 0 is the open choice and frame 1 the taken one.
    AddButton(b, control_set::TreeStandOption, O::NormalPressed, "tree stand option",
              [](Look look) { return ToggleImage("Tree Stand", ui::IconTreeStand, look); });
    AddButton(b, control_set::BearBaitOption, O::NormalPressed, "bear bait option",
              [](Look look) { return ToggleImage("Bear Bait", ui::IconBait, look); });

    AddTile(b, control_set::BarMap, O::NormalPressed, ui::kBarMap, "map", "MAP", ui::IconMap);
    // Same caption and icon as the set above but a size of its own; the "(range)" in the name
    // tells the records apart.
    AddTile(b, control_set::RangeMap, O::NormalPressed, ui::kRangeMap, "map (range)", "MAP",
            ui::IconMap);
    AddTile(b, control_set::ClearHoles, O::NormalPressed, ui::kClearHoles, "clear holes",
            "CLEAR HOLES", ui::IconClearHoles);

    // For the tools, frame 0 is the disabled look and frame 1 the usable one, so index 0 does not
    // mean "normal" as it does for items and weapons.
    AddTile(b, control_set::PutOutBait, O::DisabledNormal, ui::kTool, "put out bait", "BAIT",
            ui::IconBait);
    AddTile(b, control_set::DropMarker, O::DisabledNormal, ui::kMarkerTool, "drop a marker", "MARK",
            ui::IconMarkerFlags);
    AddTile(b, control_set::ShowAnimals, O::DisabledNormal, ui::kTool, "show animals", "ANIMALS",
            ui::IconShowAnimals);
    AddTile(b, control_set::PutUpStand, O::DisabledNormal, ui::kTool, "put up a stand", "STAND",
            ui::IconTreeStand);
}

} // namespace assetgen
