// The animals in the hunting view on the real map: with the area's panorama,
// scenery and the species' pictures, animals near the hunter are drawn where
// the scene's projection puts them, standing on the ground at their distance.
// Each view is written as a picture (animal_previews/ under the test's
// temporary folder) for a person to look at.

#include "engine/graphics/bmp_writer.h"
#include "engine/graphics/dib.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/graphics_info.h"
#include "engine/graphics/scaled_sprite.h"
#include "engine/graphics/sprite_list.h"
#include "engine/graphics/sprite_map.h"
#include "engine/graphics/surface.h"
#include "engine/graphics/viewport.h"
#include "tests/animals/animal_fixture.h"
#include "tests/world/generated_data.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>

namespace animaltest {
namespace {

using worldtest::GeneratedDataDir;
using worldtest::ReadAll;

// The hunting view of an area as a hunt prepares it: its panorama and scene
// file, the viewport at (1600, 188) over 640 x 407 of the back page.
struct View {
    View(GGraphics* g, GSpriteList* l) : graphics(g), list(l), viewport(g) {}
    bool Open(int area) {
        char name[32];
        std::snprintf(name, sizeof name, "scene0%d.spf", area);
        bool ok = sprites.LoadFromBytes(ReadAll(GeneratedDataDir() / name));
        sprites.SetKeyIndex(1);
        std::snprintf(name, sizeof name, "BG0%d.bmp", area);
        ok = ok && frames.CreateFromSpriteMap(graphics, &sprites) &&
             picture.ReadFromBytes(ReadAll(GeneratedDataDir() / "Images" / name)) &&
             panorama.Create(graphics, picture.Width(), picture.Height()) &&
             picture.CopyToSurface(&panorama, 0, 0) > 0;
        const plat::Rect view{0, 0, 640, 407};
        viewport.Attach(&panorama, graphics->Back(), &view, 1600, 188);
        viewport.SetWrap(true, false);
        info.backgroundSprites = list;
        info.fullViewport = &viewport;
        return ok && graphics->SetInfo(&info);
    }
    // The view scrolled so that its centre is at panorama x, with the
    // sprites drawn over the background (the animals) drawn over it.
    void Show(int centreX) {
        viewport.Scroll(centreX - 320 - viewport.ScrollX(), 0);
        viewport.Redraw();
        graphics->RedrawRect(nullptr);
    }
    void Write(const std::filesystem::path& file) {
        GColour colours[256];
        picture.GetColours(0, 256, colours);
        std::array<plat::PaletteEntry, 256> palette{};
        for (int i = 0; i < 256; ++i)
            palette[i] = {colours[i].red, colours[i].green, colours[i].blue, 0};
        const GSurface& back = *graphics->Back();
        const auto out = EncodeBmp8(back.Raw()->Pixels(), back.Pitch(), 640, 407, palette);
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(out.data()),
                   static_cast<std::streamsize>(out.size()));
    }
    GGraphics* graphics;
    GSpriteList* list;
    GSpriteMap sprites;
    GSurface frames;
    GDIB picture;
    GSurface panorama;
    GViewport viewport;
    GGraphicsInfo info;
};

struct ViewHost : AnimalHost {
    GSurface* SceneBackground() const override { return background; }
    GViewport* FullViewport() const override { return viewport; }
    GSurface* background = nullptr;
    GViewport* viewport = nullptr;
};

class HuntingView : public AnimalTest {
protected:
    void SetUp() override {
        AnimalTest::SetUp();
        if (!std::filesystem::exists(GeneratedDataDir() / "Colorado.map") ||
            !std::filesystem::exists(GeneratedDataDir() / "elk.spf"))
            GTEST_SKIP() << "no generated data";
        ASSERT_TRUE(graphics.Initialize(nullptr, 640, 480, 8));
        map.SetMapFile("Colorado.map", GeneratedDataDir());
        ASSERT_EQ(map.Load(), 1);
        animals.Sprites().SetDirectory(GeneratedDataDir());
        animals.Sprites().Load(
            {ids::Species::Elk, ids::Species::Moose, ids::Species::Bear, ids::Species::Ram}, 4,
            &graphics);
    }
    void TearDown() override {
        for (const auto& a : map.Animals())
            a->RemoveSprite();
        sprites.DeleteAll();
        animals.Sprites().ReleaseAll();
        AnimalTest::TearDown();
    }
    GGraphics graphics;
    ViewHost viewHost;
};

TEST_F(HuntingView, AnimalsNearTheHunterStandOnTheGroundWhereTheProjectionPutsThem) {
    const auto out = dir.parent_path().parent_path() / "animal_previews";
    std::filesystem::create_directories(out);
    int written = 0;
    for (std::size_t pick = 0; pick < map.Animals().size() && written < 4; pick += 3) {
        auto& a = dynamic_cast<GAnimal&>(*map.Animals()[pick]);
        // The hunter 80 to 170 units from it, in front of it.
        const double distance = 80.0 + 30 * written;
        hunter.position = hunter.destination = a.position.Plus({0, -distance});
        const int area = map.TerrainAt(hunter.position) - 45;
        auto view = std::make_unique<View>(&graphics, &sprites);
        View& v = *view;
        ASSERT_TRUE(v.Open(area)) << "area " << area;
        scene.SetArea(area);
        scene.BuildScenery(&v.info, &v.sprites, &v.frames, &v.panorama);
        viewHost.scene = &scene;
        viewHost.list = &sprites;
        viewHost.hunting = true;
        viewHost.background = &v.panorama;
        viewHost.viewport = &v.viewport;
        animals.SetHost(&viewHost);
        a.action = a.nextAction = animal_action::Standing;
        a.nextDecision = map.clock + 100000;
        a.velocity = {1, 0};
        for (int i = 0; i < 5; ++i) {
            clock->AdvanceClock(28);
            map.Update(0);
        }
        ASSERT_NE(a.sprite, nullptr) << "animal " << pick;
        // Its feet on the projected ground point, its middle on the bearing.
        const GVector offset = a.position - hunter.position;
        const GScene::ScreenPoint p =
            scene.MapToScreen(std::atan2(offset.y, offset.x), offset.Length());
        plat::Rect r{};
        a.sprite->GetRect(&r);
        EXPECT_NEAR(r.bottom, p.y, 2) << "animal " << pick;
        EXPECT_NEAR((r.left + r.right) / 2.0, p.x, 2) << "animal " << pick;
        EXPECT_NEAR(a.sprite->Scale(), std::min(1.0, 30 / offset.Length()) * a.SpriteScale(), 1e-9);
        EXPECT_EQ(a.sprite->SpriteKind(), 2);
        EXPECT_TRUE(sprites.Contains(a.sprite));

        v.Show(p.x);
        const auto name = "animal-" + std::to_string(written) + "-" + a.Name() + "-" +
                          std::to_string(static_cast<int>(distance)) + ".bmp";
        v.Write(out / name);
        std::cout << "preview " << (out / name).string() << "\n";
        for (const auto& other : map.Animals())
            other->RemoveSprite();
        sprites.DeleteAll();
        graphics.SetInfo(nullptr);
        ++written;
    }
    EXPECT_EQ(written, 4);
}

} // namespace
} // namespace animaltest
