/*
 * Draws the scenery and range pictures and packs them into sprite files, returned as encoded
 * bytes. Both encoders start a builder keyed on kSceneKey, add pictures under fixed set numbers
 * and finish with encode(). The area encoder hands one style to all its drawing calls, so a file's
 * pictures share one look.
 */
#include "tools/assetgen/art/scenery/scene_files.h"

#include "tools/assetgen/art/panorama/panorama_files.h"
#include "tools/assetgen/art/scenery/ground_shadow.h"
#include "tools/assetgen/art/scenery/range_targets.h"
#include "tools/assetgen/art/scenery/scenery_art.h"
#include "tools/assetgen/core/sprite_file.h"

namespace art {

namespace {

void AddSingle(assetgen::SpriteFileBuilder& b, int set, const assetgen::RgbaImage& image,
               const std::string& name) {
    b.add(set, image, SceneColours(kSceneKey), assetgen::SuggestedFrameId(set, 0, 1), {}, name);
}

} // namespace

assetgen::Bytes EncodeAreaScene(int area) {
    AreaStyle style = StyleOfArea(area);
    assetgen::SpriteFileBuilder b(kSceneKey);
    // The names follow TreeKind's order, because the same k picks both kind and name: k = 3 draws
    // Aspen, labels it "aspen" and fills sets 10 and 17.
    const char* treeNames[5] = {"spruce", "pine", "fir", "aspen", "snag"};
    // Sets in number order: 0 boulder, 1 shrub, 2 log, 3 stand rail, 4 outcrop,
    // 5 stump, 6 bait, 7-11 tree bases, 12 willows, 14-18 trees.
    std::vector<assetgen::RgbaImage> trees;
    // Trees are drawn before their bases, whose width comes from the finished tree; the same
    // images are added last, so tree and base agree.
    for (int k = 0; k < 5; ++k)
        trees.push_back(DrawTree(TreeKind(k), style));
    AddSingle(b, 0, WithGroundShadow(DrawBoulder(style), style), "boulder");
    AddSingle(b, 1, WithGroundShadow(DrawShrub(style), style), "shrub");
    AddSingle(b, 2, WithGroundShadow(DrawLog(style), style, 1.04), "fallen log");
    AddSingle(b, 3, DrawStandRail(style), "tree stand rail");
    AddSingle(b, 4, WithGroundShadow(DrawOutcrop(style), style, 1.06), "rock outcrop");
    AddSingle(b, 5, WithGroundShadow(DrawStump(style), style), "stump");
    AddSingle(b, 6, DrawBait(style), "bear bait");
    for (int k = 0; k < 5; ++k)
        AddSingle(b, 7 + k, DrawTreeBase(TreeKind(k), style, trees[k].width),
                  std::string(treeNames[k]) + " base");
    AddSingle(b, 12, WithGroundShadow(DrawWillows(style), style), "willows");
    for (int k = 0; k < 5; ++k)
        AddSingle(b, 14 + k, trees[k], treeNames[k]);
    return b.encode();
}

assetgen::Bytes EncodeRangeScene() {
    assetgen::SpriteFileBuilder b(kSceneKey);
    const assetgen::QuantiseOptions colours = SceneColours(kSceneKey);
    // Set 0: frame 0 is never shown; it repeats the arrow so that nothing odd
    // appears if it ever is. Frame 1 is the arrow the range uses.
    int arrow = b.add(0, DrawStuckArrow(), colours, assetgen::SuggestedFrameId(0, 0, 2), {},
                      "arrow in target (unused copy)");
    // The alias takes the value add returned for frame 0, so that call must come first.
    b.addAlias(arrow, 0, assetgen::SuggestedFrameId(0, 1, 2), "arrow in target");
    b.add(12, DrawBulletHole(), colours, assetgen::SuggestedFrameId(12, 0, 1), {}, "bullet hole");
    // Each target brings its own set number; 0 and 12 are already taken above.
    for (const TargetPicture& t : DrawTargets())
        b.add(t.set, t.image, colours, assetgen::SuggestedFrameId(t.set, 0, 1), {}, t.name);
    return b.encode();
}

} // namespace art
