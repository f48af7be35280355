#pragma once
// A small scene: a 2560-pixel wrapping panorama shown by a full-screen
// viewport on the back buffer, a sprite file with a few frames, and the
// background and overlay sprite lists handed to the device.

#include "engine/graphics/scaled_sprite.h"
#include "engine/graphics/sprite_list.h"
#include "engine/graphics/sprite_map.h"
#include "engine/graphics/viewport.h"
#include "fixtures.h"

namespace fixtures {

enum Sets { animalSet = 1, treeSet = 2, twoFrameSet = 3, arrowSet = 4 };

inline std::vector<FixtureFrame> SceneFrames() {
    return {
        {1, animalSet, 0, 0, {"A.AA", "AAAA", ".AA."}},
        {2, treeSet, 4, 0, {".T.", "TTT", "TTT", ".T."}},
        {31, twoFrameSet, 8, 0, {"XY"}, 1, 0},
        {32, twoFrameSet, 10, 0, {"Z"}, 0, 0},
        {4, arrowSet, 12, 0, {".bc", "..c"}},
    };
}

class SceneTest : public GraphicsTest {
protected:
    static constexpr char ground = 'g';
    void SetUp() override {
        GraphicsTest::SetUp();
        ASSERT_TRUE(map.LoadFromBytes(SpriteFile(16, 8, SceneFrames())));
        ASSERT_TRUE(sprites.CreateFromSpriteMap(&graphics, &map));
        ASSERT_TRUE(panorama.Create(&graphics, 2560, 60));
        panorama.Fill(nullptr, ground);
        view.SetWrap(true, false);
        const plat::Rect screen{0, 0, 640, 480};
        view.Attach(&panorama, graphics.Back(), &screen, 0, 0);
        GGraphicsInfo info;
        info.backgroundSprites = &background;
        info.overlaySprites = &overlay;
        info.fullViewport = &view;
        ASSERT_TRUE(graphics.SetInfo(&info));
        view.SetNotifier(background.Notifier());
    }

    // A sprite of the scene at panorama (x, y), drawn through the viewport.
    std::unique_ptr<GScaledSprite> Make(int set, int x, int y, int depth, int kind) {
        auto s = std::make_unique<GScaledSprite>(x, y, depth, &sprites, set, &map);
        s->AttachTo(&panorama, &view);
        s->SetSpriteKind(kind);
        s->SetViaViewport(true);
        return s;
    }

    // Runs passes until nothing is left to redraw.
    void Settle() {
        graphics.RedrawDirty();
        graphics.RedrawDirty();
    }

    char Back(int x, int y) { return static_cast<char>(graphics.Back()->Raw()->PixelAt(x, y)); }
    std::string BackRow(int y, int from, int to) { return Row(*graphics.Back(), y, from, to); }

    GSpriteMap map;
    GSurface sprites;
    GSurface panorama;
    GViewport view{&graphics};
    GSpriteList background;
    GSpriteList overlay;
};

} // namespace fixtures
