// control.spf against what the game asks of it: every frame set with its
// frame count and order, sizes that leave the neighbouring controls free,
// unique frameIds, the compass by frameId, lens windows in index 2.
#include "tests/tools/assetgen/data/generated_data.h"
#include "tools/assetgen/core/palette.h"
#include "tools/assetgen/core/sprite_file.h"

#include <map>
#include <set>

namespace assetgen {
namespace {

using testing::ReadGenerated;

const DecodedSpriteFile& Control() {
    static const DecodedSpriteFile file = [] {
        std::string why;
        auto decoded = CheckSpriteFile(ReadGenerated("control.spf"), &why);
        EXPECT_TRUE(decoded) << why;
        return decoded.value_or(DecodedSpriteFile{});
    }();
    return file;
}

struct SetRule {
    int set;
    int frames; // exact count, or at least -frames when negative
    int maxW, maxH;
    const char* what;
};

// Button sets have exactly the frames of their states; the limits keep each
// picture clear of its neighbours on the screen that shows it.
const SetRule kInterfaceSets[] = {
    {1, 2, 240, 90, "bear-bait option"},
    {2, 2, 160, 57, "bow button"},
    {3, 2, 128, 45, "back"},
    {4, 2, 120, 48, "cancel"},
    {5, 2, 200, 48, "clear room"},
    {6, 2, 250, 35, "lodge: credits"},
    {7, 2, 250, 35, "lodge: quit"},
    {8, 2, 54, 57, "item 8"},
    {9, 2, 250, 35, "lodge: help"},
    {10, 2, 150, 51, "hunt here"},
    {11, 2, 138, 51, "back to the lodge"},
    {12, 2, 75, 61, "map (hunt)"},
    {13, 2, 160, 57, "muzzle loader button"},
    {14, 2, 130, 45, "set-up OK"},
    {15, 2, 54, 57, "bear call"},
    {16, 1, 54, 57, "empty slot"},
    {17, 2, 54, 57, "elk cow call"},
    {18, 2, 54, 57, "elk bull call"},
    {19, 2, 54, 57, "elk scent"},
    {20, 2, 54, 57, "cover scent"},
    {21, 2, 54, 57, "moose call"},
    {22, 2, 54, 57, "moose scent"},
    {23, 2, 54, 57, "item 23"},
    {24, 2, 54, 57, "binoculars"},
    {25, 2, 160, 57, "pistol button"},
    {26, 2, 95, 73, "map (range)"},
    {27, 2, 100, 73, "clear holes"},
    {28, 2, 160, 57, "rifle button"},
    {29, 2, 160, 57, "shotgun button"},
    {30, 2, 250, 34, "lodge: go hunting"},
    {32, 2, 62, 48, "plaque OK"},
    {33, 2, 240, 90, "tree-stand option"},
    {34, 2, 250, 35, "lodge: trophy room"},
    {35, 2, 60, 63, "bait tool"},
    {36, 2, 50, 63, "marker tool"},
    {37, 2, 60, 63, "show-animals tool"},
    {38, 2, 60, 63, "stand tool"},
    {40, 6, 152, 100, "loading steps"},
    {42, -1, 63, 90, "chimney smoke"},
    {43, 9, 82, 65, "compass"},
    {47, 1, 15, 15, "map marker"},
    {48, -1, 100, 530, "lightning"},
    {53, 3, 1, 80, "rain"},
    {56, 17, 360, 39, "description panels"},
    {58, 3, 5, 5, "snow"},
    {59, 4, 236, 330, "trophy mounts"},
    {60, 9, 74, 63, "wind gauge"},
    {61, 1, 640, 425, "binocular frame"},
    {3000, 2, 160, 57, "rocket launcher button"},
};

#ifdef KVRN_HAVE_ART_WEAPONS
const SetRule kWeaponSets[] = {
    {39, 1, 800, 1000, "arrow in flight"}, {41, 2, 640, 480, "bow"},
    {44, -3, 800, 1000, "explosion"},      {46, -3, 640, 480, "shotgun"},
    {49, -7, 640, 480, "pistol"},          {50, 1, 800, 1000, "rocket"},
    {51, -12, 640, 480, "muzzle loader"},  {52, 10, 800, 1000, "black-powder smoke"},
    {54, 1, 640, 480, "scoped rifle"},     {55, -2, 640, 480, "rocket launcher"},
    {57, 3, 800, 1000, "muzzle puff"},
};
#endif

void CheckRule(const DecodedSpriteFile& file, const SetRule& rule) {
    auto frames = file.set(rule.set);
    if (rule.frames > 0)
        EXPECT_EQ(int(frames.size()), rule.frames) << rule.what;
    else
        EXPECT_GE(int(frames.size()), -rule.frames) << rule.what;
    for (const DecodedFrame* f : frames) {
        EXPECT_LE(f->width, rule.maxW) << rule.what << ": " << f->name;
        EXPECT_LE(f->height, rule.maxH) << rule.what << ": " << f->name;
    }
}

TEST(ControlFile, TrophyMountsStayOnTheScreenAndClearOfTheRoomsButtons) {
    // Bear, elk, moose and ram hang where the trophy room puts them; none may
    // reach off the screen or touch its edges (the moose hangs in the top left
    // corner), nor reach over the leave (right) and clear (left) buttons or
    // over the text cards the room writes the trophies' records on.
    const int kEdge = 4;
    const auto& file = Control();
    auto mounts = file.set(59);
    ASSERT_EQ(mounts.size(), 4u);
    auto leave = file.set(3), clear = file.set(5);
    ASSERT_FALSE(leave.empty());
    ASSERT_FALSE(clear.empty());
    struct Box {
        int l, t, r, b;
    };
    const Box buttons[] = {{635 - leave[0]->width, 475 - leave[0]->height, 635, 475},
                           {5, 475 - clear[0]->height, 5 + clear[0]->width, 475},
                           {448, 42, 618, 142},
                           {241, 189, 411, 289},
                           {241, 42, 411, 142},
                           {241, 339, 411, 439}};
    const int at[4][2] = {{422, 146}, {21, 135}, {0, 0}, {53, 335}};
    for (std::size_t i = 0; i < mounts.size(); ++i) {
        const auto& img = mounts[i]->image;
        int outside = 0, covering = 0;
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x) {
                if (img.at(x, y) == file.keyIndex)
                    continue;
                int sx = at[i][0] + x, sy = at[i][1] + y;
                outside += sx < kEdge || sy < kEdge || sx >= 640 - kEdge || sy >= 480 - kEdge;
                for (const Box& b : buttons)
                    covering += sx >= b.l && sx < b.r && sy >= b.t && sy < b.b;
            }
        EXPECT_EQ(outside, 0) << mounts[i]->name;
        EXPECT_EQ(covering, 0) << mounts[i]->name;
    }
}

TEST(ControlFile, HoldsEveryInterfaceSetWithItsFramesAndSizes) {
    const auto& file = Control();
    EXPECT_EQ(file.keyIndex, 0) << "the outside of the zoom frames must be see-through";
    EXPECT_EQ(file.palette, MasterPalette());
    for (const SetRule& rule : kInterfaceSets)
        CheckRule(file, rule);
#ifdef KVRN_HAVE_ART_WEAPONS
    for (const SetRule& rule : kWeaponSets)
        CheckRule(file, rule);
#endif
}

TEST(ControlFile, FrameIdsAreUniqueAndButtonFramesComeInStateOrder) {
    const auto& file = Control();
    std::map<int, int> seen;
    for (const auto& f : file.frames)
        EXPECT_EQ(seen[f.frameId]++, 0) << "frameId " << f.frameId << " repeats (" << f.name << ")";
    // The names record the looks; the order is the button's state order.
    struct Order {
        std::vector<int> sets;
        const char* first;
        const char* second;
    };
    const Order orders[] = {
        {{3, 4, 5, 6, 7, 9, 10, 11, 14, 30, 32, 34}, "focused", "normal"},
        {{1, 2, 8, 12, 13, 15, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 33, 3000},
         "normal",
         "pressed"},
        {{35, 36, 37, 38}, "disabled", "normal"},
    };
    for (const Order& o : orders)
        for (int set : o.sets) {
            auto frames = file.set(set);
            ASSERT_EQ(frames.size(), 2u) << set;
            EXPECT_NE(frames[0]->name.find(o.first), std::string::npos) << set;
            EXPECT_NE(frames[1]->name.find(o.second), std::string::npos) << set;
            EXPECT_NE(frames[0]->image, frames[1]->image) << "set " << set << " shows no change";
        }
}

TEST(ControlFile, CompassGoesByFrameIdAndWindGaugeByIndex) {
    const auto& file = Control();
    std::set<int> ids;
    for (const DecodedFrame* f : file.set(43))
        ids.insert(f->frameId);
    EXPECT_EQ(ids, (std::set<int>{0, 155, 156, 157, 158, 159, 160, 161, 162}));
    EXPECT_EQ(file.set(43).front()->frameId, 0) << "no direction comes first";
    // The wind gauge's frames are told apart by their names in index order.
    const char* wind[9] = {"octant 0", "octant 2", "octant 1", "octant 3", "octant 6",
                           "octant 7", "octant 5", "octant 4", "calm"};
    auto frames = file.set(60);
    ASSERT_EQ(frames.size(), 9u);
    for (int i = 0; i < 9; ++i)
        EXPECT_NE(frames[std::size_t(i)]->name.find(wind[i]), std::string::npos) << i;
}

// The set-up dialog shows panel i for the i-th control of its list 25, 631,
// 632, 18, 15, 24, 20, 17, 19, 21, 22, 23, 8, 13, 28, 29, 33.
TEST(ControlFile, DescriptionPanelsComeInTheSetUpDialogsOrder) {
    const char* subjects[17] = {
        "Pistol",      "Bear Bait",     "Bow",       "Elk Bull Call", "Predator",    "Binoculars",
        "Cover Scent", "Elk Cow Call",  "Elk Scent", "Moose Call",    "Moose Scent", "Game Finder",
        "Map Markers", "Muzzle Loader", "Rifle",     "Shotgun",       "Tree Stand"};
    auto panels = Control().set(56);
    ASSERT_EQ(panels.size(), 17u);
    for (int i = 0; i < 17; ++i)
        EXPECT_NE(panels[std::size_t(i)]->name.find(subjects[i]), std::string::npos)
            << "panel " << i << " is " << panels[std::size_t(i)]->name;
}

TEST(ControlFile, ParticlesHaveTheSizesTheZoomCullsThemBy) {
    const auto& file = Control();
    auto rain = file.set(53), snow = file.set(58);
    ASSERT_EQ(rain.size(), 3u);
    ASSERT_EQ(snow.size(), 3u);
    const int rainLength[3] = {30, 60, 80}, flake[3] = {1, 3, 5};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(rain[std::size_t(i)]->width, 1);
        EXPECT_EQ(rain[std::size_t(i)]->height, rainLength[i]);
        EXPECT_EQ(snow[std::size_t(i)]->width, flake[i]);
        EXPECT_EQ(snow[std::size_t(i)]->height, flake[i]);
    }
}

// Index 2 is the lens: the zoom draws the enlarged scene into the lens window
// and lets it through where the frame is 2, so every 2 lies inside the window
// and most of the window is 2. Nothing else uses 2, and index 1 (the scene
// key) would show as a stray colour.
TEST(ControlFile, LensesFillTheirWindowsAndReservedEntriesStayOutOfOtherFrames) {
    const auto& file = Control();
    struct Lens {
        int set, left, top, right, bottom;
    };
    std::vector<Lens> lenses = {{61, 130, 80, 538, 240}};
#ifdef KVRN_HAVE_ART_WEAPONS
    lenses.push_back({54, 9, 9, 92, 93});
    lenses.push_back({49, 18, 2, 49, 31});
#endif
    for (const Lens& lens : lenses)
        for (const DecodedFrame* f : file.set(lens.set)) {
            ASSERT_GE(f->width, lens.right) << f->name;
            ASSERT_GE(f->height, lens.bottom) << f->name;
            int inside = 0, outside = 0;
            for (int y = 0; y < f->height; ++y)
                for (int x = 0; x < f->width; ++x) {
                    if (f->image.at(x, y) != pal::kLens)
                        continue;
                    bool in = x >= lens.left && x < lens.right && y >= lens.top && y < lens.bottom;
                    (in ? inside : outside)++;
                }
            int window = (lens.right - lens.left) * (lens.bottom - lens.top);
            EXPECT_EQ(outside, 0) << f->name << ": lens pixels outside the window";
            EXPECT_GT(inside, window * 4 / 10) << f->name << ": the lens leaves the window dark";
            EXPECT_EQ(f->image.at(0, 0), pal::kBlack) << f->name << ": the outside must be 0";
        }
    for (const auto& f : file.frames) {
        bool lensSet = f.frameSet == 61 || f.frameSet == 54 || f.frameSet == 49;
        for (std::uint8_t v : f.image.pixels) {
            if (v == pal::kKey || (!lensSet && v == pal::kLens)) {
                ADD_FAILURE() << f.name << " uses reserved index " << int(v);
                break;
            }
        }
    }
}

TEST(ControlFile, InstrumentsAndPanelsUseTheirWholeFrame) {
    // Hotspot (0, 0) wherever the game places the picture by its corner, and
    // no frame that is empty.
    const auto& file = Control();
    for (const auto& f : file.frames) {
        if (f.frameSet == 47)
            continue; // the map marker is centred on its position
#ifdef KVRN_HAVE_ART_WEAPONS
        if (f.frameSet == 39 || f.frameSet == 41 ||
            (f.frameSet >= 44 && f.frameSet <= 57 && f.frameSet != 47 && f.frameSet != 48 &&
             f.frameSet != 53 && f.frameSet != 56))
            continue; // weapons and their effects have their own anchors
#endif
        EXPECT_EQ(f.hotspot, (Hotspot{0, 0})) << f.name;
        int opaque = 0;
        for (std::uint8_t v : f.image.pixels)
            opaque += v != file.keyIndex;
        EXPECT_GT(opaque, 0) << f.name << " is empty";
    }
    auto marker = file.set(47);
    ASSERT_EQ(marker.size(), 1u);
    EXPECT_EQ(marker[0]->hotspot, (Hotspot{marker[0]->width / 2, marker[0]->height / 2}));
}

} // namespace
} // namespace assetgen
