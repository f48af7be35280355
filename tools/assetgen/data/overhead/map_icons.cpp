#include "tools/assetgen/data/overhead/map_icons.h"

#include <array>
#include <span>
#include <stdexcept>
#include <string_view>

namespace assetgen {
namespace {

constexpr int kSize = 15;
using Grid = std::array<std::string_view, kSize>;
using Rows = std::span<const std::string_view>;

// Drawn pixel by pixel, in side view facing right. Letters pick the colour
// (table below); '.' is clear. The halo is added round whatever is drawn.
// The black bear: a heavy body rising to the shoulders, the head carried
// low in front with a round ear and a lighter muzzle, four thick legs, the
// far pair a shade lighter.
constexpr Grid kBear = {
    "...............", //
    "...............", //
    "...............", //
    "........dd.....", //
    "...dddddddd.d..", //
    "..dddddddddddd.", //
    ".ddddddddddddmm", //
    ".ddddddddddddm.", //
    ".ddddddddddd...", //
    "..ddddddddd....", //
    "..ddDD..DDdd...", //
    "..ddDD..DDdd...", //
    "..ddDD..DDdd...", //
    "...............", //
    "...............", //
};
// The bull elk: a tan body with dark neck and legs, the pale rump, and the
// rack: a main beam swept back from the head with its tines rising off it.
constexpr Grid kElk = {
    ".......e..e....", //
    ".......ee.e.e..", //
    "........eeee...", //
    ".........eee.e.", //
    "..........eee..", //
    "..........nnn..", //
    ".........nnnnnn", //
    "..ttttttnnn....", //
    ".wtttttttn.....", //
    ".wttttttt......", //
    "..ttttttt......", //
    "..nn....nn.....", //
    "..n.n...n.n....", //
    "..n.n...n.n....", //
    "...............", //
};
// The bull moose: a dark body with a high hump over the withers and a
// lighter belly, long pale legs, a long
// drooping nose with the bell under the throat, and broad flat palms.
constexpr Grid kMoose = {
    "...............", //
    ".........p...p.", //
    ".........pp.pp.", //
    ".....MMM..ppp..", //
    "..MMMMMMM.MMM..", //
    ".MMMMMMMMMMMMM.", //
    ".MMMMMMMMMMMMMM", //
    ".MMMMMMMMMM.MMM", //
    "..VVVVVVV..M..M", //
    "..L.L..L.L.M...", //
    "..L.L..L.L.M...", //
    "..L.L..L.L.....", //
    "..l.l..l.l.....", //
    "..l.l..l.l.....", //
    "...............", //
};
// The bighorn ram: a compact grey-brown body, white rump and muzzle, dark
// legs, and the heavy horn curling round the side of the head and forward
// under the eye, the face standing out in front of it.
constexpr Grid kRam = {
    "...............", //
    "...............", //
    "........HHHH...", //
    ".......HhhhhH..", //
    ".......HhgggHg.", //
    ".......Hhgggggv", //
    "........HhHHgv.", //
    "...ggggggggg...", //
    "..wggggggggg...", //
    "..wggggggggg...", //
    "...ggggggggg...", //
    "...T.T..T.T....", //
    "...T.T..T.T....", //
    "...T.T..T.T....", //
    "...............", //
};

// The features, 13 x 13.
// Bear bait: the grey pail of honey on its handle, the honey heaped over
// the rim and running down its side, as on the bait button.
constexpr std::string_view kBait[] = {
    "....iiiii....", //
    "...i.....i...", //
    "..iOOOOOOOi..", //
    ".NsOOOOOOOEN.", //
    ".NsOEEOEEOEN.", //
    "..sOEEOEEEN..", //
    "..sEEEOEEEN..", //
    "..sEEEEEEEN..", //
    "...sEEEEEN...", //
    "...sEEEEEN...", //
    "...NNNNNNN...", //
    ".............", //
    ".............", //
};
// Tree stand: a ladder up to the seat and its rail, against a trunk.
constexpr std::string_view kStand[] = {
    "........GG...", //
    ".......GuuGG.", //
    "......GuuGGGG", //
    ".....GuGGGGGG", //
    ".qqqqqqqqGGGG", //
    ".q.....q.GbGG", //
    ".qqqqqqqqqb..", //
    "..i...i...b..", //
    "..iiiii...b..", //
    "..i...i...b..", //
    "..iiiii...b..", //
    "..i...i...b..", //
    "..iiiii..bbb.", //
};
// A blood trail: small ragged splashes of red left by a wounded animal
// along its way, each with a fleck or two thrown off it.
constexpr std::string_view kTrack[] = {
    "..........X..", //
    ".........XXx.", //
    "........XXX.X", //
    ".........xX..", //
    ".............", //
    "......X......", //
    ".....XXx.....", //
    "....X.x......", //
    ".............", //
    "..X..........", //
    ".XXx.........", //
    "..x..........", //
    ".............", //
};
// The target range: a bullseye on the splayed legs of its stand.
constexpr std::string_view kTarget[] = {
    ".............", //
    "...WWWWWWW...", //
    "..WBBBBBBBW..", //
    "..WBUUUUUBW..", //
    "..WBURRRUBW..", //
    "..WBURYRUBW..", //
    "..WBURRRUBW..", //
    "..WBUUUUUBW..", //
    "..WBBBBBBBW..", //
    "...WWWWWWW...", //
    "...b.....b...", //
    "..b.......b..", //
    ".b.........b.", //
};
// The hunter's marker: a yellow pennant on a staff, its cloth folded
// across, the lower half in shade.
constexpr std::string_view kMarker[] = {
    ".............", //
    "..bYY........", //
    "..bYYYY......", //
    "..bYYYyYY....", //
    "..bYYyyYYYY..", //
    "..byyyYYY....", //
    "..byyyy......", //
    "..byy........", //
    "..b..........", //
    "..b..........", //
    "..b..........", //
    ".bbb.........", //
    ".............", //
};

// The trees, 5 x 7, their trunks under the middle.
constexpr std::string_view kTrees[4][7] = {
    {"..S..", ".zSS.", ".zSS.", "zSSSS", ".zSS.", "zzSSS", "..b.."}, // spruce: a dark spire
    {".uPP.", "uuPPP", "uPuPP", ".PPP.", "..b..", "..b..", "....."}, // pine: a round tuft
    {"..F..", ".FfF.", ".FfF.", "FfFfF", "FfFfF", "..b..", "....."}, // fir: a broad cone
    {".AA..", "AAaA.", "AaAaA", ".AaA.", "..w..", "..w..", "....."}, // aspen: gold, white trunk
};

struct Ink {
    char letter;
    Rgba colour;
};

const Ink kInks[] = {
    {'d', {30, 22, 18, 255}},    // bear black
    {'D', {70, 56, 46, 255}},    // the bear's far legs, a shade lighter
    {'m', {150, 110, 70, 255}},  // bear muzzle, brown
    {'e', {214, 190, 140, 255}}, // elk antler
    {'n', {84, 52, 28, 255}},    // elk neck and legs
    {'t', {176, 120, 62, 255}},  // elk tan
    {'w', {246, 236, 206, 255}}, // rump, aspen bark
    {'M', {48, 34, 26, 255}},    // moose body, near black
    {'p', {206, 176, 124, 255}}, // moose palms
    {'l', {128, 110, 92, 255}},  // moose legs, pale below
    {'L', {72, 56, 44, 255}},    // moose legs, dark above
    {'V', {96, 74, 56, 255}},    // moose belly, lighter
    {'h', {150, 120, 78, 255}},  // ram horn, its dark edge
    {'H', {210, 184, 128, 255}}, // ram horn
    {'g', {120, 98, 74, 255}},   // ram body
    {'v', {186, 170, 146, 255}}, // ram muzzle
    {'T', {78, 62, 46, 255}},    // ram legs, darker than the body
    {'k', {60, 26, 12, 255}},    // drum bands and top
    {'K', {36, 18, 8, 255}},     // the dark inside of the drum
    {'r', {176, 78, 30, 255}},   // rusty drum
    {'o', {226, 128, 56, 255}},  // the drum's lit side
    {'E', {150, 150, 156, 255}}, // the bait pail
    {'N', {82, 82, 90, 255}},    // the pail's shadowed side and rim
    {'s', {206, 206, 212, 255}}, // the pail's lit side
    {'O', {200, 124, 22, 255}},  // honey, dark amber
    {'R', {220, 30, 20, 255}},   // bullseye red
    {'W', {250, 250, 250, 255}}, // target rings: white
    {'B', {30, 30, 30, 255}},    // black
    {'U', {40, 110, 210, 255}},  // blue
    {'q', {96, 66, 36, 255}},    // stand seat and rail
    {'i', {70, 70, 74, 255}},    // steel ladder
    {'b', {70, 44, 20, 255}},    // trunk, staff
    {'G', {40, 96, 48, 255}},    // crown of the stand's tree
    {'X', {224, 20, 12, 255}},   // blood
    {'x', {120, 8, 4, 255}},     // blood, dark
    {'Y', {250, 204, 0, 255}},   // pennant, the target's gold
    {'y', {196, 148, 0, 255}},   // the pennant's shaded fold
    {'S', {18, 52, 30, 255}},    // spruce
    {'z', {44, 88, 56, 255}},    // spruce, lit
    {'P', {46, 100, 42, 255}},   // pine
    {'u', {84, 136, 60, 255}},   // pine, lit
    {'F', {26, 70, 52, 255}},    // fir
    {'f', {54, 104, 76, 255}},   // fir, lit
    {'A', {206, 162, 40, 255}},  // aspen gold
    {'a', {246, 214, 96, 255}},  // aspen gold, lit
};

Rgba ColourOf(char c) {
    for (const Ink& ink : kInks)
        if (ink.letter == c)
            return ink.colour;
    return {};
}

// Paints the rows in their colours and puts the pale halo on the four sides
// of every drawn pixel, except round the letters in `bare` (thin parts whose
// gaps must stay open).
RgbaImage Paint(Rows rows, std::string_view bare = {}) {
    const int h = int(rows.size()), w = int(rows[0].size());
    for (std::string_view row : rows)
        if (int(row.size()) != w)
            throw std::logic_error("map icon rows differ in length");
    RgbaImage out(w, h);
    auto drawn = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < w && y < h && ColourOf(rows[y][x]).a != 0;
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (drawn(x, y)) {
                out.at(x, y) = ColourOf(rows[y][x]);
                continue;
            }
            const int dx[4] = {1, -1, 0, 0}, dy[4] = {0, 0, 1, -1};
            for (int k = 0; k < 4; ++k) {
                int nx = x + dx[k], ny = y + dy[k];
                if (drawn(nx, ny) && bare.find(rows[ny][nx]) == std::string_view::npos)
                    out.at(x, y) = {250, 246, 234, 255};
            }
        }
    return out;
}

} // namespace

RgbaImage AnimalMapIcon(MapAnimal animal) {
    const Grid& grid = animal == MapAnimal::Bear    ? kBear
                       : animal == MapAnimal::Elk   ? kElk
                       : animal == MapAnimal::Moose ? kMoose
                                                    : kRam;
    // The elk's tines and the moose's legs go without a halo, so the gaps
    // between them stay open.
    return Paint(grid, "eLl");
}

RgbaImage FeatureMapIcon(MapFeature feature) {
    switch (feature) {
    case MapFeature::Bait:
        return Paint(kBait);
    case MapFeature::TreeStand:
        return Paint(kStand, "i");
    case MapFeature::TrackMark:
        return Paint(kTrack);
    case MapFeature::TargetRange:
        return Paint(kTarget);
    case MapFeature::Marker:
        return Paint(kMarker);
    }
    return Paint(kMarker);
}

RgbaImage TreeMapIcon(int type) {
    // Thousands of them are drawn, so they go without a halo.
    return Paint(kTrees[type & 3], "SzPuFfAawb");
}

} // namespace assetgen
