// Buttons, items, weapons, options and tools of control.spf.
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

std::vector<Look> Looks(ButtonOrder order) {
    switch (order) {
    case ButtonOrder::FocusedNormal:
        return {Look::Focused, Look::Normal};
    case ButtonOrder::NormalPressed:
        return {Look::Normal, Look::Pressed};
    default:
        return {Look::Disabled, Look::Normal};
    }
}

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

void AddButton(SpriteFileBuilder& b, int set, ButtonOrder order, const std::string& name,
               const std::function<RgbaImage(Look)>& draw) {
    auto looks = Looks(order);
    for (std::size_t i = 0; i < looks.size(); ++i)
        b.add(set, draw(looks[i]), SpriteColours(0), SuggestedFrameId(set, int(i), 2), {},
              name + " " + LookName(looks[i]));
}

void AddLabelled(SpriteFileBuilder& b, int set, ButtonOrder order, ui::Size size,
                 const std::string& label, double textSize = 0) {
    AddButton(b, set, order, label,
              [&](Look look) { return ui::ButtonImage(size.w, size.h, label, look, textSize); });
}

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
    cairo_rectangle(cr, 12, s.h / 2.0 - 11, 22, 22);
    cairo_fill(cr);
    ui::Bevel(cr, 12, s.h / 2.0 - 11, 22, 22, true, 2);
    if (look == Look::Pressed) {
        SetColour(cr, {200, 20, 10});
        cairo_set_line_width(cr, 4);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_move_to(cr, 16, s.h / 2.0);
        cairo_line_to(cr, 22, s.h / 2.0 + 7);
        cairo_line_to(cr, 33, s.h / 2.0 - 10);
        cairo_stroke(cr);
    }
    icon(cr, 42, 6, 54, s.h - 12);
    SetFont(cr, Face::SerifBold, 18);
    SetColour(cr, {40, 24, 12});
    DrawText(cr, label, 104, s.h / 2.0 - 2);
    SetFont(cr, Face::SansBold, 10, true);
    SetColour(cr, look == Look::Pressed ? Colour{160, 20, 10} : Colour{110, 92, 64});
    DrawText(cr, look == Look::Pressed ? "TAKEN" : "click to take", 104, s.h / 2.0 + 16);
    return canvas.image();
}

struct Tile {
    int set;
    const char* name;
    const char* caption;
    ui::IconFn icon;
};

} // namespace

void AddButtonSets(SpriteFileBuilder& b) {
    using O = ButtonOrder;
    // The lodge's sign boards.
    for (const ui::LodgeBoard& board : ui::kLodgeBoards)
        AddButton(b, board.frameSet, O::FocusedNormal, board.label,
                  [&](Look look) { return ui::LodgeBoardImage(board, look); });

    AddLabelled(b, 3, O::FocusedNormal, ui::kBack, "Back");
    AddLabelled(b, 4, O::FocusedNormal, ui::kCancel, "Cancel");
    AddLabelled(b, 5, O::FocusedNormal, ui::kClearRoom, "Clear Room", 16);
    AddLabelled(b, 14, O::FocusedNormal, ui::kSetupOk, "OK");
    AddLabelled(b, 32, O::FocusedNormal, ui::kPlaqueOk, "OK");
    AddLabelled(b, 10, O::FocusedNormal, ui::kMapButton, "Hunt Here");
    AddLabelled(b, 11, O::FocusedNormal, ui::kMapButton, "Lodge");

    const Tile items[] = {
        {15, "bear predator call", "BEAR\nCALL", ui::IconPredatorCall},
        {17, "elk cow call", "COW\nCALL", ui::IconCowCall},
        {18, "elk bull call", "BULL\nCALL", ui::IconBugle},
        {19, "elk scent", "ELK\nSCENT", ui::IconScentBottle},
        {20, "cover scent", "COVER\nSCENT", ui::IconCoverScent},
        {21, "moose call", "MOOSE\nCALL", ui::IconMooseCall},
        {22, "moose scent", "MOOSE\nSCENT", ui::IconMooseScent},
        {23, "game finder", "GAME\nFINDER", ui::IconGameFinder},
        {24, "binoculars", "BINOC-\nULARS", ui::IconBinoculars},
        {8, "map markers", "MAP\nMARKERS", ui::IconMarkerFlags},
    };
    for (const Tile& t : items)
        AddTile(b, t.set, O::NormalPressed, ui::kItem, t.name, t.caption, t.icon);
    b.add(16, ui::TileImage(ui::kItem.w, ui::kItem.h, "EMPTY", Look::Normal, ui::IconEmptySlot),
          SpriteColours(0), 16, {}, "empty item slot");

    const Tile weapons[] = {
        {28, "rifle", "RIFLE", ui::IconRifle},
        {29, "shotgun", "SHOTGUN", ui::IconShotgun},
        {2, "bow", "BOW", ui::IconBow},
        {13, "muzzle loader", "MUZZLE LOADER", ui::IconMuzzleLoader},
        {25, "pistol", ".44 PISTOL", ui::IconPistol},
        {3000, "rocket launcher", "ROCKET LAUNCHER", ui::IconRocketLauncher},
    };
    for (const Tile& t : weapons)
        AddTile(b, t.set, O::NormalPressed, ui::kWeapon, t.name, t.caption, t.icon);

    AddButton(b, 33, O::NormalPressed, "tree stand option",
              [](Look look) { return ToggleImage("Tree Stand", ui::IconTreeStand, look); });
    AddButton(b, 1, O::NormalPressed, "bear bait option",
              [](Look look) { return ToggleImage("Bear Bait", ui::IconBait, look); });

    AddTile(b, 12, O::NormalPressed, ui::kBarMap, "map", "MAP", ui::IconMap);
    AddTile(b, 26, O::NormalPressed, ui::kRangeMap, "map (range)", "MAP", ui::IconMap);
    AddTile(b, 27, O::NormalPressed, ui::kClearHoles, "clear holes", "CLEAR HOLES",
            ui::IconClearHoles);

    AddTile(b, 35, O::DisabledNormal, ui::kTool, "put out bait", "BAIT", ui::IconBait);
    AddTile(b, 36, O::DisabledNormal, ui::kMarkerTool, "drop a marker", "MARK",
            ui::IconMarkerFlags);
    AddTile(b, 37, O::DisabledNormal, ui::kTool, "show animals", "ANIMALS", ui::IconShowAnimals);
    AddTile(b, 38, O::DisabledNormal, ui::kTool, "put up a stand", "STAND", ui::IconTreeStand);
}

} // namespace assetgen
