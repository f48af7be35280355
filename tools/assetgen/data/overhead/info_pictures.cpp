/*
 * Draws an illustrated card for a numbered subject: a framed scene above a title and a wrapped
 * line of text. InformationPicture lays the parchment, clips to the scene box and calls Scene,
 * then lifts the clip for the frame and the caption from CaptionFor. Scene and CaptionFor are
 * parallel switches over the same ids, 41 to 64, so a new subject needs a case in both. The scene
 * helpers place things from the shared box constants and rely on the clip to trim whatever runs
 * over the edge.
 */
#include "tools/assetgen/data/overhead/info_pictures.h"

#include "tools/assetgen/core/canvas.h"
#include "tools/assetgen/data/pictures/landscape.h"
#include "tools/assetgen/data/ui/icons.h"
#include "tools/assetgen/data/ui/style.h"
#include "tools/assetgen/map/random.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace assetgen {
namespace {

constexpr double kPi = std::numbers::pi;
// The width leaves a margin of 8 on both sides of the card. The captions are placed from the box's
// lower edge, so a change of height moves them too.
constexpr double kSceneX = 8, kSceneY = 8, kSceneW = kInfoWidth - 16, kSceneH = 140;

// The numeric values seed the speckles in Backdrop, so reordering these changes the pictures.
enum class Ground { Meadow, Forest, Snow, Mud };

void Backdrop(cairo_t* cr, Ground g) {
    switch (g) {
    case Ground::Snow:
        FillVertical(cr, kSceneX, kSceneY, kSceneW, kSceneH, {214, 222, 236}, {250, 250, 252});
        break;
    case Ground::Mud:
        FillVertical(cr, kSceneX, kSceneY, kSceneW, kSceneH, {120, 92, 60}, {86, 62, 40});
        break;
    case Ground::Forest:
        FillVertical(cr, kSceneX, kSceneY, kSceneW, kSceneH, {60, 90, 50}, {40, 60, 34});
        break;
    default:
        FillVertical(cr, kSceneX, kSceneY, kSceneW, kSceneH, {130, 156, 72}, {90, 120, 48});
        break;
    }
    // Seeding from the ground kind gives the same speckles on each run and for each card with that
    // ground: 7 for meadow, 8 for forest, 9 for snow, 10 for mud.
    Random rng(std::uint64_t(g) + 7);
    // Faint 2 by 1 specks of nearly transparent black roughen the smooth gradient. One that starts
    // at the right edge runs over it and is trimmed by the clip.
    for (int i = 0; i < 220; ++i) {
        double x = kSceneX + rng.uniform() * kSceneW, y = kSceneY + rng.uniform() * kSceneH;
        SetColour(cr, {0, 0, 0}, 0.08);
        cairo_rectangle(cr, x, y, 2, 1);
        cairo_fill(cr);
    }
}

// Two upright ellipses side by side, turned together about (x, y). At size 14 their centres lie
// 4.48 either side with a half-width of 3.92, which leaves a gap of about 1.1 between the toes.
void Hoof(cairo_t* cr, double x, double y, double size, double angle, Colour c) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    SetColour(cr, c);
    for (double s : {-1.0, 1.0}) {
        cairo_save(cr);
        cairo_translate(cr, s * size * 0.32, 0);
        cairo_scale(cr, size * 0.28, size * 0.6);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        // Drops the toe's own shift and scale before the next toe is placed. The path has already
        // been recorded, so the fill still gets the ellipse.
        cairo_restore(cr);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// Six prints climb from the lower left to the upper right, at y 128, 108, 88, 68, 48 and 28. Odd
// ones are pushed 10 to the right, which staggers the line like left and right feet.
void PrintTrail(cairo_t* cr, Colour c, double size) {
    for (int i = 0; i < 6; ++i) {
        double t = i / 5.0;
        double x = kSceneX + 24 + t * (kSceneW - 48) + (i % 2) * 10;
        double y = kSceneY + kSceneH - 20 - t * (kSceneH - 40);
        Hoof(cr, x, y, size, -0.6, c);
    }
}

// Here x is the trunk's left edge, not its middle, so callers pass the centre less half the width.
// The trunk fills the scene from top to bottom and darkens towards the right.
void Tree(cairo_t* cr, double x, double w) {
    cairo_pattern_t* g = cairo_pattern_create_linear(x, 0, x + w, 0);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.45, 0.32, 0.20);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.22, 0.14, 0.08);
    cairo_set_source(cr, g);
    cairo_rectangle(cr, x, kSceneY, w, kSceneH);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// Gives the icon the scene box less 20 on each side, which leaves a height of 100.
void Animal(cairo_t* cr, ui::IconFn icon) {
    icon(cr, kSceneX + 20, kSceneY + 20, kSceneW - 40, kSceneH - 40);
}

// Both diagonals go into one path, the second cairo_move_to keeping them apart, and are stroked
// once. It has to be called after the icon it strikes out.
void Cross(cairo_t* cr) {
    SetColour(cr, {220, 20, 10});
    cairo_set_line_width(cr, 9);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, kSceneX + 40, kSceneY + 30);
    cairo_line_to(cr, kSceneX + kSceneW - 40, kSceneY + kSceneH - 30);
    cairo_move_to(cr, kSceneX + kSceneW - 40, kSceneY + 30);
    cairo_line_to(cr, kSceneX + 40, kSceneY + kSceneH - 30);
    cairo_stroke(cr);
}

// Expects the caller to have clipped to the scene box, since some shapes run past it. Each case
// paints its backdrop first, because that covers the whole box.
void Scene(cairo_t* cr, int id) {
    const double cx = kSceneX + kSceneW / 2, cy = kSceneY + kSceneH / 2;
    switch (id) {
    case 41:
        Backdrop(cr, Ground::Forest);
        ui::IconTreeStand(cr, kSceneX + 30, kSceneY + 10, kSceneW - 60, kSceneH - 20);
        break;
    case 42:
        Backdrop(cr, Ground::Mud);
        PrintTrail(cr, {50, 32, 18}, 14);
        break;
    case 43:
        Backdrop(cr, Ground::Meadow);
        SetColour(cr, {150, 120, 80});
        cairo_set_line_width(cr, 12);
        cairo_move_to(cr, kSceneX, kSceneY + kSceneH - 10);
        // The path begins and ends on the side edges, so the clip cuts its 12 wide stroke off
        // flush there.
        cairo_curve_to(cr, cx - 20, cy + 20, cx + 20, cy - 20, kSceneX + kSceneW, kSceneY + 20);
        cairo_stroke(cr);
        break;
    case 44:
        Backdrop(cr, Ground::Forest);
        Tree(cr, cx - 8, 16);
        SetColour(cr, {236, 220, 180});
        // Uses the same x and width as the trunk, so the bare patch spans it fully, from y 68 to
        // 114.
        cairo_rectangle(cr, cx - 8, cy - 10, 16, 46);
        cairo_fill(cr);
        break;
    case 45:
        Backdrop(cr, Ground::Snow);
        PrintTrail(cr, {90, 100, 130}, 12);
        break;
    case 46:
        Backdrop(cr, Ground::Mud);
        for (int i = 0; i < 7; ++i) {
            SetColour(cr, {50, 30, 16});
            // The remainder steps the heights 0, 6, 12 and round again, so the seven clods make an
            // uneven heap instead of a row.
            cairo_arc(cr, cx - 30 + i * 10, cy + 20 + (i % 3) * 6, 7, 0, 2 * kPi);
            cairo_fill(cr);
        }
        break;
    case 47:
        Backdrop(cr, Ground::Forest);
        Tree(cr, cx - 22, 44);
        SetColour(cr, {236, 210, 170});
        cairo_set_line_width(cr, 3);
        // Four slashes, each leaning 6 to the left over a drop of 50. They stay within the 44 wide
        // trunk and are stroked together after the loop.
        for (int i = 0; i < 4; ++i) {
            cairo_move_to(cr, cx - 12 + i * 8, cy - 30);
            cairo_line_to(cr, cx - 18 + i * 8, cy + 20);
        }
        cairo_stroke(cr);
        break;
    case 48:
        Backdrop(cr, Ground::Forest);
        ui::IconBait(cr, kSceneX + 40, kSceneY + 20, kSceneW - 80, kSceneH - 40);
        break;
    case 49:
        Backdrop(cr, Ground::Snow);
        ui::IconTreeStand(cr, kSceneX + 30, kSceneY + 10, kSceneW - 60, kSceneH - 20);
        Cross(cr);
        break;
    case 50:
        Backdrop(cr, Ground::Meadow);
        Animal(cr, ui::IconMoose);
        break;
    case 51:
        Backdrop(cr, Ground::Mud);
        SetColour(cr, {70, 90, 100});
        cairo_save(cr);
        cairo_translate(cr, cx, cy + 10);
        cairo_scale(cr, 60, 26);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        // The restore comes before the fill so that the stretched transform does not carry over to
        // the prints, which are drawn across the wallow.
        cairo_restore(cr);
        cairo_fill(cr);
        PrintTrail(cr, {50, 32, 18}, 10);
        break;
    case 52:
        Backdrop(cr, Ground::Meadow);
        Animal(cr, ui::IconElk);
        break;
    case 53:
        Backdrop(cr, Ground::Meadow);
        // The drops climb to the right by 11 across and 6.5 up each time, from y 126 to 41.5.
        // Their radius cycles through 2.5, 3.5 and 4.5.
        for (int i = 0; i < 14; ++i) {
            SetColour(cr, {170, 10, 10});
            cairo_arc(cr, kSceneX + 18 + i * 11, kSceneY + kSceneH - 22 - i * 6.5, 2.5 + (i % 3), 0,
                      2 * kPi);
            cairo_fill(cr);
        }
        break;
    case 54:
        Backdrop(cr, Ground::Meadow);
        paint::TreeLine(cr, kSceneX + kSceneW, kSceneY + 60, 40, {40, 80, 50}, 54, 22);
        break;
    case 55:
        Backdrop(cr, Ground::Meadow);
        for (int i = 0; i < 16; ++i) {
            SetColour(cr, {60, 40, 20});
            // Remainder and integer quotient lay the pellets out in rows of five. Sixteen of them
            // make three full rows and a single one at y 112.
            cairo_arc(cr, cx - 20 + (i % 5) * 9, cy + 10 + (i / 5) * 8, 3.5, 0, 2 * kPi);
            cairo_fill(cr);
        }
        break;
    case 56:
        Backdrop(cr, Ground::Forest);
        Animal(cr, ui::IconBear);
        break;
    case 57:
        Backdrop(cr, Ground::Snow);
        Animal(cr, ui::IconRam);
        break;
    case 58:
        Backdrop(cr, Ground::Snow);
        for (int i = 0; i < 3; ++i) {
            SetColour(cr, {150, 140, 120});
            cairo_save(cr);
            // The remainder drops the middle stone 20 below its two neighbours.
            cairo_translate(cr, cx - 40 + i * 40, cy + (i % 2) * 20);
            cairo_scale(cr, 20, 10);
            cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
            cairo_restore(cr);
            cairo_fill(cr);
        }
        break;
    case 59:
        Backdrop(cr, Ground::Meadow);
        for (int i = 0; i < 5; ++i) {
            double x = kSceneX + 20 + i * 34;
            SetColour(cr, {110, 90, 50});
            cairo_set_line_width(cr, 2);
            cairo_move_to(cr, x, kSceneY + kSceneH - 10);
            cairo_line_to(cr, x + 4, kSceneY + 40);
            cairo_stroke(cr);
            SetColour(cr, {70, 120, 50});
            // With y pointing down, an arc from 0 to pi is the lower half of the circle. The fill
            // closes it along the flat top, so the leaves hang from the tip of the stem.
            cairo_arc(cr, x + 4, kSceneY + 40, 10, 0, kPi);
            cairo_fill(cr);
        }
        break;
    case 60:
        Backdrop(cr, Ground::Meadow);
        // Largest first, or the bigger discs would hide the smaller. The radii 50, 30 and 10 are
        // red and 40 and 20 white, so both the outer ring and the centre are red.
        for (int r = 50; r > 0; r -= 10) {
            cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
            SetColour(cr, (r / 10) % 2 ? Colour{220, 20, 10} : Colour{250, 250, 250});
            cairo_fill(cr);
        }
        break;
    case 61:
        Backdrop(cr, Ground::Meadow);
        SetColour(cr, {60, 110, 150});
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, 60, 30);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
        cairo_fill(cr);
        break;
    // The braces are required: without them the later case labels would jump past the initialised
    // arrays, which C++ does not allow.
    case 62: {
        Backdrop(cr, Ground::Meadow);
        // The icon and name arrays are paired by index and must keep the same order.
        const ui::IconFn icons[4] = {ui::IconBear, ui::IconElk, ui::IconMoose, ui::IconRam};
        const char* names[4] = {"Bear", "Elk", "Moose", "Ram"};
        for (int i = 0; i < 4; ++i) {
            // Rows are 33 apart and start at y 14, 47, 80 and 113. The last disc ends at 142,
            // inside the scene's lower edge at 148.
            double y = kSceneY + 6 + i * 33;
            SetColour(cr, {250, 246, 234});
            cairo_arc(cr, kSceneX + 30, y + 15, 14, 0, 2 * kPi);
            cairo_fill(cr);
            icons[i](cr, kSceneX + 18, y + 5, 24, 20);
            SetFont(cr, Face::SansBold, 14, true);
            SetColour(cr, {20, 20, 20});
            DrawText(cr, names[i], kSceneX + 56, y + 20);
        }
        break;
    }
    case 63:
        Backdrop(cr, Ground::Meadow);
        ui::IconMarkerFlags(cr, kSceneX + 40, kSceneY + 20, kSceneW - 80, kSceneH - 40);
        break;
    case 64:
        Backdrop(cr, Ground::Snow);
        ui::IconBait(cr, kSceneX + 40, kSceneY + 20, kSceneW - 80, kSceneH - 40);
        Cross(cr);
        break;
    default:
        // An id without a scene stops here, before its caption is looked up.
        throw std::invalid_argument("no information picture " + std::to_string(id));
    }
}

// Holds pointers to string literals, so a Caption can be returned by value with nothing to free.
struct Caption {
    const char* title;
    const char* text;
};

Caption CaptionFor(int id) {
    switch (id) {
    case 41:
        return {"Tree stand", "Your stand is close by."};
    case 42:
        return {"Hoof prints", "Fresh prints of elk or moose in the mud."};
    case 43:
        return {"Game trail", "A well-used path through the grass."};
    case 44:
        return {"Rubbed sapling", "A bull elk has rubbed his antlers here."};
    case 45:
        return {"Tracks in snow", "A wounded animal went this way."};
    case 46:
        return {"Dug-up ground", "Bear scat and turned earth: a bear feeds here."};
    case 47:
        return {"Claw marks", "A bear has marked this tree."};
    case 48:
        return {"Bear bait", "Your bait is close by."};
    case 49:
        return {"No stand here", "A stand needs a tree close by, below the alpine ground."};
    case 50:
        return {"Your moose", "Your moose is down close by."};
    case 51:
        return {"Elk wallow", "Elk roll in this muddy hollow."};
    case 52:
        return {"Your elk", "Your elk is down close by."};
    case 53:
        return {"Blood trail", "A wounded animal went this way."};
    case 54:
        return {"Nothing of note", "No sign of game here. Keep walking."};
    case 55:
        return {"Droppings", "Fresh droppings of elk or moose."};
    case 56:
        return {"Your bear", "Your bear is down close by."};
    case 57:
        return {"Your ram", "Your ram is down close by."};
    case 58:
        return {"Bedding ground", "Bighorn rams rest on this ledge."};
    case 59:
        return {"Browsed willows", "A moose has fed on these willows."};
    case 60:
        return {"Target range", "Hunt here to practise your shooting."};
    case 61:
        return {"Water hole", "Animals come to drink here."};
    case 62:
        return {"Animals in sight", "The animals you could see from here."};
    case 63:
        return {"Your marker", "A place you marked."};
    // This is the text for 64. An unknown id would get it as well, but InformationPicture calls
    // Scene first, and that throws for such an id.
    default:
        return {"No bait here", "Bait needs a tree close by, below the alpine ground."};
    }
}

} // namespace

RgbaImage InformationPicture(int id) {
    Canvas canvas(kInfoWidth, kInfoHeight);
    cairo_t* cr = canvas.cr();
    // Adding the id gives each card its own value, 541 to 564 for the known ids.
    ui::Parchment(cr, 0, 0, kInfoWidth, kInfoHeight, 500 + std::uint64_t(id));
    cairo_save(cr);
    cairo_rectangle(cr, kSceneX, kSceneY, kSceneW, kSceneH);
    cairo_clip(cr);
    // Runs between the save and restore so that the clip ends with the scene; the frame and
    // caption lie outside the box and would otherwise be cut away.
    Scene(cr, id);
    cairo_restore(cr);
    SetColour(cr, {60, 40, 20});
    cairo_set_line_width(cr, 2);
    cairo_rectangle(cr, kSceneX - 1, kSceneY - 1, kSceneW + 2, kSceneH + 2);
    cairo_stroke(cr);
    Caption c = CaptionFor(id);
    SetFont(cr, Face::SerifBold, 17);
    SetColour(cr, {110, 30, 14});
    // The title is centred on the card with y 174, which is 26 below the scene.
    DrawText(cr, c.title, kInfoWidth / 2.0, kSceneY + kSceneH + 26, Align::Centre);
    SetFont(cr, Face::SansRegular, 12, true);
    SetColour(cr, {40, 24, 12});
    // Starting at 10 and taking 20 off the width leaves equal side margins.
    DrawWrapped(cr, c.text, 10, kSceneY + kSceneH + 34, kInfoWidth - 20, kInfoHeight - kSceneH - 44,
                15);
    return canvas.image();
}

} // namespace assetgen
