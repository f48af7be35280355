/*
 * Builds the colour and growth settings that scenery painters such as Aspen read, from an area
 * number alone. StyleOfArea first fills in what the areas share, then a switch adds or overrides
 * the rest, and the finished struct is returned by value. No state is kept between calls, so the
 * same number gives the same style.
 */
#include "tools/assetgen/art/scenery/area_style.h"

namespace art {

AreaStyle StyleOfArea(int area) {
    AreaStyle s;
    s.area = area;
    // The cast comes before the multiplication so that a large or negative area wraps instead of
    // overflowing a signed int; area 2 gives 15838.
    s.seed = unsigned(area) * 7919u;
    s.barkDark = {40, 28, 20};
    s.bark = {96, 70, 48};
    s.barkLight = {150, 118, 86};
    s.rockDark = {60, 60, 62};
    s.rock = {122, 118, 112};
    s.rockLight = {188, 184, 176};
    // Needle, leaf, ground and shadow colours are not set above, so a new case must set them all;
    // bark comes only from the shared values.
    switch (area) {
    case 1: // valley meadow by the stream: lush, blue-green spruce, green aspen
        s.needleDark = {14, 40, 30};
        s.needle = {40, 88, 64};
        s.needleLight = {96, 144, 108};
        s.leafDark = {40, 84, 24};
        s.leaf = {86, 140, 44};
        s.leafLight = {156, 196, 88};
        s.leafGold = 0;
        s.groundDark = {40, 60, 20};
        s.ground = {88, 118, 44};
        s.groundLight = {150, 170, 84};
        // Only the middle rock tone changes here; the dark and light ones stay as set before the
        // switch.
        s.rock = {130, 124, 112};
        s.shadow = {46, 76, 30};
        s.shadowDeep = {30, 54, 22};
        s.treeSize = 0.95;
        break;
    case 2: // foothills: warm, dry, golden aspen, pale rock
        s.needleDark = {22, 44, 24};
        s.needle = {56, 92, 52};
        s.needleLight = {118, 148, 86};
        s.leafDark = {120, 90, 20};
        s.leaf = {200, 156, 40};
        s.leafLight = {246, 214, 96};
        s.leafGold = 0.7;
        s.groundDark = {70, 72, 34};
        s.ground = {128, 122, 66};
        s.groundLight = {196, 184, 116};
        s.rockDark = {86, 66, 50};
        s.rock = {160, 128, 98};
        s.rockLight = {214, 188, 156};
        s.shadow = {118, 102, 64};
        s.shadowDeep = {90, 78, 50};
        s.treeSize = 1.0;
        break;
    case 3: // high forest: dark, tall, dense
        s.needleDark = {8, 26, 18};
        s.needle = {28, 62, 42};
        s.needleLight = {74, 112, 80};
        s.leafDark = {90, 80, 16};
        s.leaf = {170, 150, 36};
        s.leafLight = {226, 206, 90};
        s.leafGold = 0.4;
        s.groundDark = {24, 40, 16};
        s.ground = {48, 66, 32};
        s.groundLight = {96, 104, 60};
        s.shadow = {32, 52, 22};
        s.shadowDeep = {20, 36, 16};
        s.treeSize = 1.08;
        break;
    // Also takes any number outside 1 to 3, while s.area keeps the number passed in.
    default: // alpine: snow, stunted wind-flagged trees, grey rock
        s.needleDark = {10, 30, 26};
        s.needle = {34, 66, 56};
        s.needleLight = {84, 112, 100};
        s.leafDark = {70, 60, 40};
        s.leaf = {120, 104, 74};
        s.leafLight = {170, 150, 116};
        s.leafGold = 0;
        s.groundDark = {150, 160, 184};
        s.ground = {206, 214, 230};
        s.groundLight = {246, 248, 252};
        s.rockDark = {52, 54, 62};
        s.rock = {110, 110, 118};
        s.rockLight = {176, 176, 184};
        s.shadow = {170, 184, 218};
        s.shadowDeep = {136, 152, 198};
        // Any value above 0 makes Aspen paint a bare winter tree, so it never uses the leaf
        // colours above.
        s.snow = 1.0;
        s.treeSize = 0.62;
        s.windBent = 1.0;
        break;
    }
    return s;
}

} // namespace art
