/*
 * Makes the finished Field Notes picture for one id: a scene in a thin brown frame on parchment,
 * with a title and a short text below. The layers go onto one canvas in a fixed order, parchment
 * first, then the scene, its frame and the words. The parchment is drawn with the map screen's own
 * panel numbers, shifted into the picture's coordinates, and the columns beyond that panel are
 * wiped at the end.
 */
#include "tools/assetgen/data/overhead/info_pictures.h"

#include "tools/assetgen/core/canvas.h"
#include "tools/assetgen/data/overhead/info_scenes.h"
#include "tools/assetgen/data/overhead/vignette.h"
#include "tools/assetgen/data/ui/style.h"

namespace assetgen {
namespace {

constexpr double kSceneX = 8, kSceneY = 8, kSceneW = vignette::kW, kSceneH = vignette::kH;
// Where the map screen (picture 144) puts the picture, and its parchment panel.
constexpr int kPanelPictureX = 439, kPanelPictureY = 28;
constexpr int kPanelX = 435, kPanelY = 24, kPanelW = 197, kPanelH = 383, kPanelSeed = 145;

struct Caption {
    const char* title;
    const char* text;
};

// An id without a case of its own gets the bait caption. In practice that is 64 alone:
// InformationPicture asks for the scene first, and that call throws for ids outside 41 to 64.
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
    default:
        return {"No bait here", "Bait needs a tree close by, below the alpine ground."};
    }
}

} // namespace

RgbaImage InformationPicture(int id) {
    Canvas canvas(kInfoWidth, kInfoHeight);
    cairo_t* cr = canvas.cr();
    // The map screen's own parchment, drawn in its coordinates, so that the
    // picture sits on the Field Notes panel without a seam.
    cairo_save(cr);
    // This moves the panel's corner from (435, 24) to (-4, -4), so the canvas cuts off its left
    // and top borders.
    cairo_translate(cr, -kPanelPictureX, -kPanelPictureY);
    ui::Parchment(cr, kPanelX, kPanelY, kPanelW, kPanelH, kPanelSeed);
    cairo_restore(cr);
    canvas.paint(InformationScene(id), kSceneX, kSceneY);
    SetColour(cr, {60, 40, 20});
    cairo_set_line_width(cr, 2);
    // The path runs one pixel outside the scene and the pen is two wide, so the stroke covers the
    // two pixels round the scene and none of the scene itself.
    cairo_rectangle(cr, kSceneX - 1, kSceneY - 1, kSceneW + 2, kSceneH + 2);
    cairo_stroke(cr);
    Caption c = CaptionFor(id);
    SetFont(cr, Face::SerifBold, 17);
    SetColour(cr, {110, 30, 14});
    DrawText(cr, c.title, kInfoWidth / 2.0, kSceneY + kSceneH + 26, Align::Centre);
    SetFont(cr, Face::SansRegular, 12, true);
    SetColour(cr, {40, 24, 12});
    DrawWrapped(cr, c.text, 10, kSceneY + kSceneH + 34, kInfoWidth - 20, kInfoHeight - kSceneH - 44,
                15);
    // Columns past the panel's right edge stay clear: the frame shows there.
    RgbaImage image = canvas.image();
    // 435 + 197 - 439 gives 193, so of the 195 columns the last two, 193 and 194, are cleared.
    // This works on the finished image, not the canvas, so it has to follow all the drawing.
    const int clearFrom = kPanelX + kPanelW - kPanelPictureX;
    for (int y = 0; y < image.height; ++y)
        for (int x = clearFrom; x < image.width; ++x)
            image.at(x, y) = {};
    return image;
}

} // namespace assetgen
