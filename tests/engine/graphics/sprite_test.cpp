#include "scene_fixture.h"

#include <gtest/gtest.h>

namespace {

using fixtures::SceneTest;

TEST_F(SceneTest, TheListKeepsDepthOrderAndTheRedrawDrawsFarToNear) {
    auto older5 = Make(fixtures::animalSet, 10, 5, 5, 2);
    auto three = Make(fixtures::treeSet, 11, 5, 3, 2);
    auto newer5 = Make(fixtures::twoFrameSet, 11, 5, 5, 2); // "XY", hotspot (1, 0): X at 10
    background.Add(older5.get());
    background.Add(three.get());
    background.Add(newer5.get());
    const std::vector<GSprite*> order(background.Sprites().begin(), background.Sprites().end());
    EXPECT_EQ(order, (std::vector<GSprite*>{three.get(), newer5.get(), older5.get()}));
    auto pointer = Make(fixtures::twoFrameSet, 13, 6, 100, 10); // overlays come last, any depth
    overlay.Add(pointer.get());
    graphics.RedrawRect(nullptr);
    // The older 5 is drawn first, the newer 5 over it, the 3 over both.
    EXPECT_EQ(BackRow(5, 10, 14), "XYTA");
    EXPECT_EQ(BackRow(6, 10, 14), "ATXY");
    overlay.Remove(pointer.get());
    // Changing a depth re-sorts the list.
    three->SetDepth(9);
    EXPECT_EQ(background.Sprites().back(), three.get());
}

TEST_F(SceneTest, UnchangedPositionsAndFramesReportNothing) {
    auto s = Make(fixtures::twoFrameSet, 20, 5, 5, 2);
    background.Add(s.get());
    Settle();
    ASSERT_TRUE(graphics.NextList().IsEmpty());
    s->MoveTo(20, 5);
    EXPECT_TRUE(s->SetFrame(0));
    EXPECT_TRUE(graphics.NextList().IsEmpty());
    EXPECT_TRUE(graphics.AfterNextList().IsEmpty());
    EXPECT_FALSE(s->SetFrame(2));
    EXPECT_FALSE(s->SetFrame(-1));
    // A new frame takes its own hotspot: the corner stays, the anchor moves.
    EXPECT_TRUE(s->SetFrame(1));
    EXPECT_EQ(s->Left(), 19);
    EXPECT_EQ(s->AnchorX(), 19);
    EXPECT_FALSE(graphics.NextList().IsEmpty());
    EXPECT_TRUE(s->SelectFrameById(31));
    EXPECT_EQ(s->FrameIndex(), 0);
    EXPECT_FALSE(s->SelectFrameById(77));
}

TEST(DirtyList, RectanglesMergeIntoTheFirstTheyOverlapAndNeverLater) {
    GDirtyList list;
    list.Add({0, 0, 10, 10});
    list.Add({5, 5, 15, 15}); // overlaps: becomes the union
    list.Add({20, 20, 30, 30});
    list.Add({15, 0, 20, 5}); // only touches the first: stored apart
    const std::list<plat::Rect> stored(list.Rects());
    EXPECT_EQ(stored, (std::list<plat::Rect>{{15, 0, 20, 5}, {20, 20, 30, 30}, {0, 0, 15, 15}}));
    // Merged into the first it meets (from the front); the grown rectangle now
    // overlaps another, and they stay apart.
    list.Add({14, 4, 21, 21});
    EXPECT_EQ(list.Rects(),
              (std::list<plat::Rect>{{14, 0, 21, 21}, {20, 20, 30, 30}, {0, 0, 15, 15}}));
}

TEST_F(SceneTest, AMoveIsRedrawnIntoBothPagesByTwoConsecutivePasses) {
    auto s = Make(fixtures::animalSet, 100, 2, 5, 2);
    background.Add(s.get());
    graphics.RedrawDirty();
    graphics.Display()->Flip();
    graphics.RedrawDirty();
    graphics.Display()->Flip();
    // A mark outside every dirty rectangle must survive the passes.
    const plat::Rect mark{600, 10, 601, 11};
    graphics.Primary()->Fill(&mark, 'z');
    graphics.Back()->Fill(&mark, 'z');
    s->MoveTo(200, 2);
    ASSERT_FALSE(graphics.NextList().IsEmpty());
    graphics.RedrawDirty();
    EXPECT_FALSE(graphics.NextList().IsEmpty()); // the second pass is still due
    graphics.Display()->Flip();
    graphics.RedrawDirty();
    EXPECT_TRUE(graphics.NextList().IsEmpty());
    graphics.RedrawDirty(); // a third pass has nothing to do
    graphics.Display()->Flip();
    for (GSurface* page : {graphics.Primary(), graphics.Back()}) {
        EXPECT_EQ(fixtures::Row(*page, 2, 200, 204), "AgAA");
        EXPECT_EQ(fixtures::Row(*page, 2, 100, 104), "gggg");
        EXPECT_EQ(page->Raw()->PixelAt(600, 10), 'z');
    }
}

TEST_F(SceneTest, ScenerySitsInThePanoramaAndIsRedrawnOnlyOverMovingSpritesBehindIt) {
    // A tree drawn into the panorama once, the way a scene is built.
    auto painted = Make(fixtures::treeSet, 50, 0, 10, 0);
    painted->Draw(nullptr, graphics.Scratch(), false);
    // A second tree that is not in the panorama: it can only appear where the redraw puts it.
    auto tree = Make(fixtures::treeSet, 300, 0, 10, 0);
    auto animal = Make(fixtures::animalSet, 299, 1, 20, 2);   // farther than the tree
    auto nearAnimal = Make(fixtures::animalSet, 49, 1, 5, 2); // nearer than the painted tree
    background.Add(painted.get());
    background.Add(tree.get());
    background.Add(animal.get());
    background.Add(nearAnimal.get());
    graphics.RedrawRect(nullptr);
    // The painted tree comes with the background; the near animal covers it.
    EXPECT_EQ(BackRow(0, 49, 53), "ggTg");
    EXPECT_EQ(BackRow(1, 49, 53), "ATAA");
    EXPECT_EQ(BackRow(3, 49, 53), "gAAg");
    // The unpainted tree shows only inside the animal's rectangle (299..303, 1..4).
    EXPECT_EQ(BackRow(0, 298, 304), "gggggg");
    EXPECT_EQ(BackRow(1, 298, 304), "gATTTg");
    EXPECT_EQ(BackRow(3, 298, 304), "ggATgg");
    EXPECT_EQ(BackRow(4, 298, 304), "gggggg");
}

TEST_F(SceneTest, ASpriteCrossingTheLeftEdgeIsClippedOrWrapped) {
    std::string columns;
    for (int x = 0; x < 100; ++x)
        columns += static_cast<char>(20 + x);
    GSpriteMap wide;
    ASSERT_TRUE(
        wide.LoadFromBytes(fixtures::SpriteFile(100, 1, {{9, 9, 0, 0, {columns}}}, 1024, 1)));
    GSurface wideSurface;
    ASSERT_TRUE(wideSurface.CreateFromSpriteMap(&graphics, &wide));
    for (bool wrap : {false, true}) {
        SCOPED_TRACE(wrap);
        panorama.Fill(nullptr, 0);
        GSprite sprite(-30, 0, 1, &wideSurface, 9, &wide);
        sprite.AttachTo(&panorama, nullptr);
        sprite.SetWrap(wrap, false);
        ASSERT_TRUE(sprite.DrawWhole());
        EXPECT_EQ(fixtures::Row(panorama, 0, 0, 70), columns.substr(30));
        EXPECT_EQ(fixtures::Row(panorama, 0, 2530, 2560),
                  wrap ? columns.substr(0, 30) : std::string(30, '\0'));
        // Drawing it onto the surface does the same.
        panorama.Fill(nullptr, 0);
        ASSERT_TRUE(sprite.Draw(nullptr, graphics.Scratch(), false));
        EXPECT_EQ(fixtures::Row(panorama, 0, 0, 70), columns.substr(30));
        EXPECT_EQ(fixtures::Row(panorama, 0, 2530, 2560),
                  wrap ? columns.substr(0, 30) : std::string(30, '\0'));
        EXPECT_EQ(panorama.Raw()->PixelAt(70, 0), 0);
    }
}

TEST_F(SceneTest, TheHitThroughColourLetsAShotPassBothWays) {
    auto arrow = Make(fixtures::arrowSet, 20, 2, 5, 2); // ".bc" / "..c"
    arrow->SetHitThroughIndex('b');
    for (const bool mirror : {false, true}) {
        arrow->SetMirror(mirror, false);
        const int b = 21, c = mirror ? 20 : 22;
        EXPECT_FALSE(arrow->HitTest(b, 2)) << mirror;
        EXPECT_TRUE(arrow->HitTest(c, 2)) << mirror;
        EXPECT_EQ(arrow->HitTest(22, 3), !mirror) << mirror;
    }
}

TEST_F(SceneTest, MirroredSpritesHitAndDrawTheMirroredPixels) {
    auto arrow = Make(fixtures::arrowSet, 20, 2, 5, 2); // ".bc" / "..c"
    const struct {
        bool mirror;
        int dx, dy;
        bool hit;
    } cases[] = {
        {false, 0, 0, false}, {true, 0, 0, true}, {false, 2, 1, true},
        {true, 2, 1, false},  {true, 1, 0, true}, {true, 3, 0, false},
    };
    for (const auto& c : cases) {
        arrow->SetMirror(c.mirror, false);
        EXPECT_EQ(arrow->HitTest(20 + c.dx, 2 + c.dy), c.hit) << c.mirror << " " << c.dx;
    }
    // Drawn mirrored through a viewport that cuts its right column off.
    arrow->SetMirror(true, false);
    const plat::Rect narrow{0, 0, 22, 480};
    view.SetDestRect(narrow);
    view.Redraw();
    ASSERT_TRUE(arrow->Draw(nullptr, graphics.Scratch(), true));
    EXPECT_EQ(BackRow(2, 19, 23), std::string("gcb") + '\0');
    EXPECT_EQ(BackRow(3, 19, 23), std::string("gcg") + '\0');
}

TEST_F(SceneTest, ScaledSpritesKeepTheirAnchorAndHitWhatTheyDraw) {
    // A 10 x 10 checker of 2 x 2 blocks with an offset stripe, hotspot (4, 8).
    std::vector<std::string> rows;
    for (int y = 0; y < 10; ++y) {
        std::string row;
        for (int x = 0; x < 10; ++x)
            row += ((x / 2 + y / 2) % 2 == 0 || x == 9) ? 'Q' : '.';
        rows.push_back(row);
    }
    GSpriteMap checker;
    ASSERT_TRUE(checker.LoadFromBytes(fixtures::SpriteFile(10, 10, {{5, 5, 0, 0, rows, 4, 8}})));
    GSurface surface;
    ASSERT_TRUE(surface.CreateFromSpriteMap(&graphics, &checker));
    for (const double scale : {0.5, 1.0, 1.25, 2.5}) {
        for (const bool mirror : {false, true}) {
            SCOPED_TRACE(std::to_string(scale) + (mirror ? " mirrored" : ""));
            GScaledSprite sprite(100, 40, 1, &surface, 5, &checker);
            sprite.AttachTo(&panorama, &view);
            sprite.SetMirror(mirror, mirror);
            sprite.SetScale(scale);
            EXPECT_EQ(sprite.AnchorX(), 100);
            EXPECT_EQ(sprite.AnchorY(), 40);
            plat::Rect r{};
            sprite.GetRect(&r);
            EXPECT_EQ(r.Width(), static_cast<int>(10 * scale + 0.5));
            view.Redraw();
            ASSERT_TRUE(sprite.Draw(nullptr, graphics.Scratch(), true));
            for (int y = r.top - 1; y <= r.bottom; ++y)
                for (int x = r.left - 1; x <= r.right; ++x)
                    ASSERT_EQ(sprite.HitTest(x, y), Back(x, y) == 'Q') << x << "," << y;
        }
    }
}

TEST_F(SceneTest, SetScaleKeepsTheHotspotAndReportsBothRectangles) {
    GSpriteMap tall;
    ASSERT_TRUE(tall.LoadFromBytes(fixtures::SpriteFile(
        50, 100, {{7, 7, 0, 0, std::vector<std::string>(100, std::string(50, 'Q')), 40, 80}})));
    GSurface surface;
    ASSERT_TRUE(surface.CreateFromSpriteMap(&graphics, &tall));
    GScaledSprite sprite(300, 200, 1, &surface, 7, &tall);
    sprite.AttachTo(&panorama, &view);
    background.Add(&sprite);
    Settle();
    sprite.SetScale(0.5);
    EXPECT_EQ(sprite.AnchorX(), 300);
    EXPECT_EQ(sprite.AnchorY(), 200);
    EXPECT_EQ(sprite.Left(), 280);
    // The old rectangle holds the new one: one merged dirty rectangle per pass.
    ASSERT_EQ(graphics.NextList().Rects().size(), 1u);
    EXPECT_EQ(graphics.NextList().Rects().front(), (plat::Rect{260, 120, 310, 220}));
    sprite.SetScale(-1);
    EXPECT_EQ(sprite.Scale(), 0.5);
    background.Remove(&sprite);
}

TEST_F(SceneTest, ScaledDrawingRefusesWhatTheScratchCannotHold) {
    auto s = Make(fixtures::treeSet, 10, 0, 1, 2);
    s->SetScale(300); // 900 x 1200
    EXPECT_FALSE(s->Draw(nullptr, graphics.Scratch(), true));
    s->SetScale(2);
    EXPECT_TRUE(s->Draw(nullptr, graphics.Scratch(), true));
    EXPECT_FALSE(s->DrawWhole()); // whole drawing is for scale 1 only
    s->SetScale(1);
    EXPECT_TRUE(s->DrawWhole());
}

TEST_F(SceneTest, SpritesLeaveTheirListWhenDeleted) {
    auto s = Make(fixtures::animalSet, 10, 0, 1, 2);
    background.Add(s.get());
    EXPECT_EQ(background.Count(), 1u);
    s->SetScale(3);
    Settle();
    s.reset();
    EXPECT_EQ(background.Count(), 0u);
    // Its whole scaled rectangle is redrawn where it stood.
    ASSERT_EQ(graphics.NextList().Rects().size(), 1u);
    EXPECT_EQ(graphics.NextList().Rects().front(), (plat::Rect{10, 0, 22, 9}));
    graphics.RedrawRect(nullptr);
    auto kept = Make(fixtures::animalSet, 10, 0, 1, 2);
    {
        GSpriteList shortLived;
        shortLived.Add(kept.get());
    }
    EXPECT_EQ(kept->Notifier(), nullptr);
    kept->MoveTo(30, 0); // reports to nobody
}

} // namespace

namespace {

TEST_F(SceneTest, LostSurfacesAreRestoredAndTheDrawingRetried) {
    auto animal = Make(fixtures::animalSet, 10, 2, 5, 2);
    sprites.Raw()->MarkLost();
    panorama.Raw()->MarkLost();
    view.Redraw(); // the background restores its source (refilled with its key index, 0)
    EXPECT_FALSE(panorama.IsLost());
    EXPECT_EQ(Back(0, 0), 0);
    ASSERT_TRUE(animal->Draw(nullptr, graphics.Scratch(), true));
    EXPECT_FALSE(sprites.IsLost()); // refilled from its sprite file
    EXPECT_EQ(BackRow(2, 10, 14), std::string("A") + '\0' + "AA");
    // Scaled, the same.
    sprites.Raw()->MarkLost();
    animal->SetScale(2);
    view.Redraw();
    ASSERT_TRUE(animal->Draw(nullptr, graphics.Scratch(), true));
    EXPECT_EQ(BackRow(2, 10, 18), std::string("AA") + std::string(2, '\0') + "AAAA");
}

} // namespace
