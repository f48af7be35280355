#include "tools/assetgen/data/overhead/animal_icons.h"

#include <array>
#include <string_view>

namespace assetgen {
namespace {

constexpr int kSize = 15;
using Grid = std::array<std::string_view, kSize>;

// Drawn pixel by pixel, in side view facing right. Letters pick the colour
// (table below); '.' is clear. The halo is added round whatever is drawn.
// The black bear: a round heavy body, no shoulder hump, round ears, a
// lighter muzzle, short thick legs.
constexpr Grid kBear = {
    "...............", //
    "...............", //
    "...............", //
    "...............", //
    "..........d.d..", //
    "....ddddd.dddd.", //
    "..dddddddddddmm", //
    ".ddddddddddddmm", //
    ".dddddddddddd..", //
    ".ddddddddddd...", //
    ".dddddddddd....", //
    "..dd.dd.dd.dd..", //
    "..dd.dd.dd.dd..", //
    "...............", //
    "...............", //
};
// The bull elk: a tan body with dark neck and legs, the pale rump, and a
// tall rack of long tines swept back over the body.
constexpr Grid kElk = {
    "....a..a.......", //
    ".....a..a.a....", //
    "......a..a.....", //
    ".......aaa.....", //
    ".........aa....", //
    ".........nnnn..", //
    "........nn..nn.", //
    "..ttttttnn.....", //
    ".wtttttttn.....", //
    ".wttttttt......", //
    "..ttttttt......", //
    "..n.n...n.n....", //
    "..n.n...n.n....", //
    "..n.n...n.n....", //
    "...............", //
};
// The bull moose: a dark body with high withers, long pale legs, a long
// drooping nose with the bell under the throat, and broad flat palms.
constexpr Grid kMoose = {
    "...............", //
    "......p.p.p....", //
    "......ppppp....", //
    ".......pppp.pp.", //
    "........p.ppp..", //
    "......MMMMM....", //
    "...MMMMMMMMMM..", //
    "..MMMMMMMMMMMMM", //
    "..MMMMMMMM.MM.M", //
    "..MMMMMMM..M...", //
    "...l.l..l.l....", //
    "...l.l..l.l....", //
    "...l.l..l.l....", //
    "...l.l..l.l....", //
    "...............", //
};
// The bighorn ram: a compact grey-brown body, white rump, and the heavy
// horn curling round the side of the head.
constexpr Grid kRam = {
    "...............", //
    "...............", //
    "...............", //
    "..........hhh..", //
    ".........h...h.", //
    ".........h.gggg", //
    "..........hhgg.", //
    "...ggggggggg...", //
    "..wggggggggg...", //
    "..wgggggggg....", //
    "...ggggggg.....", //
    "...g.g..g.g....", //
    "...g.g..g.g....", //
    "...............", //
    "...............", //
};

Rgba ColourOf(char c) {
    switch (c) {
    case 'd':
        return {30, 22, 18, 255}; // bear black
    case 'm':
        return {150, 110, 70, 255}; // bear muzzle, brown
    case 'a':
        return {214, 190, 140, 255}; // elk antler
    case 'n':
        return {84, 52, 28, 255}; // elk neck and legs
    case 't':
        return {176, 120, 62, 255}; // elk tan
    case 'w':
        return {246, 236, 206, 255}; // rump
    case 'M':
        return {48, 34, 26, 255}; // moose body, near black
    case 'p':
        return {206, 176, 124, 255}; // moose palms
    case 'l':
        return {128, 110, 92, 255}; // moose legs
    case 'h':
        return {232, 212, 160, 255}; // ram horn
    case 'g':
        return {120, 98, 74, 255}; // ram body
    default:
        return {};
    }
}

} // namespace

RgbaImage AnimalMapIcon(MapAnimal animal) {
    const Grid& grid = animal == MapAnimal::Bear    ? kBear
                       : animal == MapAnimal::Elk   ? kElk
                       : animal == MapAnimal::Moose ? kMoose
                                                    : kRam;
    RgbaImage img(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            img.at(x, y) = ColourOf(grid[y][x]);
    // A pale halo on the four sides of every drawn pixel lifts the icon off
    // the meadow, the forest and the rock alike; the elk's tines go without,
    // so the gaps between them stay open.
    RgbaImage out = img;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            if (img.at(x, y).a)
                continue;
            bool near = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    int nx = x + dx, ny = y + dy;
                    if ((dx || dy) && nx >= 0 && ny >= 0 && nx < kSize && ny < kSize &&
                        img.at(nx, ny).a && (dx == 0 || dy == 0) && grid[ny][nx] != 'a')
                        near = true;
                }
            if (near)
                out.at(x, y) = {250, 246, 234, 255};
        }
    return out;
}

} // namespace assetgen
