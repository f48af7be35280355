#include "tools/assetgen/core/canvas.h"
#include "tools/assetgen/data/ui/icon_box.h"

#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>

namespace assetgen::ui {
namespace {

TEST(HardEdged, LaysTheDrawingOnWithNoPixelBlendedIntoTheBackground) {
    // A dark ring and a hairline on a light card: drawn soft, their edges
    // would blend into pale in-between colours (the halo round the cards).
    const Colour card{236, 222, 186}, ink{40, 30, 20};
    Canvas canvas(48, 48);
    cairo_t* cr = canvas.cr();
    SetColour(cr, card);
    cairo_paint(cr);
    {
        HardEdged edge(cr);
        cairo_arc(cr, 24.3, 23.7, 13.4, 0, 2 * M_PI);
        SetColour(cr, ink);
        cairo_set_line_width(cr, 3.3);
        cairo_stroke(cr);
        cairo_move_to(cr, 2.5, 45.2);
        cairo_line_to(cr, 45.5, 40.1);
        cairo_set_line_width(cr, 0.9);
        cairo_stroke(cr);
    }
    RgbaImage image = canvas.image();
    int inked = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            Rgba p = image.at(x, y);
            // (The layer is kept premultiplied: its colours may round by a step.)
            bool isInk = std::abs(p.r - ink.r) <= 2 && std::abs(p.g - ink.g) <= 2 &&
                         std::abs(p.b - ink.b) <= 2 && p.a == 255;
            bool isCard = p.r == card.r && p.g == card.g && p.b == card.b;
            ASSERT_TRUE(isInk || isCard) << "blended pixel at " << x << "," << y;
            inked += isInk;
        }
    // The drawing is all there: about the ring's area of ink.
    EXPECT_NEAR(inked, 2 * M_PI * 13.4 * 3.3 + 43, 40);
}

} // namespace
} // namespace assetgen::ui
