// The zoom's pixels: where its source lies, that the lens shows that part of
// the panorama enlarged (also across the panorama's right edge) and the frame
// around it shows the frame picture, how sprites near the edge and sprites
// without a scale are drawn, and that a source outside the panorama draws
// nothing — never reading or writing outside a surface.

#include "engine/graphics/graphics.h"
#include "engine/graphics/graphics_info.h"
#include "engine/graphics/scaled_sprite.h"
#include "engine/graphics/sprite_list.h"
#include "engine/graphics/sprite_map.h"
#include "engine/graphics/surface.h"
#include "engine/graphics/viewport.h"
#include "hunt/instruments/binocular_picture.h"
#include "hunt/instruments/zoom.h"
#include "ids/weapon_frames.h"
#include "ids/weather_frames.h"
#include "tests/engine/graphics/fixtures.h"
#include "tests/weapons/weapon_devices.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>

namespace {

constexpr int kW = 2560, kH = 800;
constexpr std::uint8_t kMarker = 5; // what the back buffer holds before a draw
constexpr char kSpriteColour = static_cast<char>(250);
constexpr plat::Rect kView{0, 0, 640, 407};

std::uint8_t PanoramaAt(int x, int y) {
    return static_cast<std::uint8_t>(32 + (x * 3 + y * 7) % 200);
}

std::vector<std::uint8_t> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ZoomTest : public fixtures::GraphicsTest {
protected:
    void SetUp() override {
        GraphicsTest::SetUp();
        const char* data = std::getenv("KVRN_DATA_DIR");
        ASSERT_NE(data, nullptr);
        ASSERT_TRUE(control.LoadFromBytes(ReadFile(std::string(data) + "/control.spf")));
        ASSERT_TRUE(controlSprites.CreateFromSpriteMap(&graphics, &control));
        ASSERT_TRUE(panorama.Create(&graphics, kW, kH));
        ASSERT_EQ(panorama.Lock(), 0);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                panorama.LockedBits()[y * panorama.Pitch() + x] = PanoramaAt(x, y);
        panorama.Unlock();
        full.SetWrap(true, false);
        full.Attach(&panorama, graphics.Back(), &kView, 0, 0);
        ASSERT_TRUE(weapontest::GiveHuntingViews(graphics, full, upper, background, overlay));

        // The binoculars, centred with their bottom on the control bar.
        binoculars = std::make_unique<GSprite>(0, 0, 0, &controlSprites,
                                               weapon_frames::kBinocularSet, &control);
        ASSERT_NE(binoculars->CurrentFrame(), nullptr);
        binoculars->AttachTo(graphics.Back(), &upper);
        binocular_picture::Place(*binoculars);
        zoom = std::make_unique<GZoom>(&graphics, binoculars.get(), &binocular_picture::kLens);

        ASSERT_TRUE(marks.LoadFromBytes(
            fixtures::SpriteFile(8, 4,
                                 {{1,
                                   1,
                                   0,
                                   0,
                                   {std::string(4, kSpriteColour), std::string(4, kSpriteColour),
                                    std::string(4, kSpriteColour)}}})));
        ASSERT_TRUE(markSprites.CreateFromSpriteMap(&graphics, &marks));
    }

    void TearDown() override {
        for (auto& s : sprites)
            background.Remove(s.get());
    }

    void Scroll(int x, int y) { full.Attach(&panorama, graphics.Back(), &kView, x, y); }

    // Moves the binoculars so that their top-left corner is at (x, y).
    void PlaceBinoculars(int x, int y) {
        binoculars->MoveTo(x + binoculars->AnchorX() - binoculars->Left(),
                           y + binoculars->AnchorY() - binoculars->Top());
    }

    void DrawOnMarkedBuffer() {
        graphics.Back()->Fill(nullptr, kMarker);
        zoom->Draw();
    }

    std::uint8_t Back(int x, int y) const { return graphics.Back()->Raw()->PixelAt(x, y); }

    int FramePixel(int x, int y) {
        const plat::Rect& f = binoculars->CurrentFrame()->rect;
        return controlSprites.Raw()->PixelAt(f.left + x, f.top + y);
    }

    // Every pixel of the back buffer under the binoculars against what the
    // zoom must show there; the number that differ. Lens pixels show the
    // panorama from `sourceLeft`, `sourceTop` at twice the size.
    int Mismatches(int sourceLeft, int sourceTop, int* lensPixels) {
        const plat::Rect p = binoculars->ScreenRect();
        const plat::Rect window = zoom->Window();
        int wrong = 0;
        *lensPixels = 0;
        for (int y = 0; y < p.Height(); ++y)
            for (int x = 0; x < p.Width(); ++x) {
                const int sx = p.left + x, sy = p.top + y;
                if (!kView.Contains(sx, sy))
                    continue;
                const int f = FramePixel(x, y);
                int expected = f;
                if (f == 0) {
                    expected = kMarker;
                } else if (f == weapon_frames::kLensIndex) {
                    ++*lensPixels;
                    const int px = (sourceLeft + (x - window.left) / 2) % kW;
                    const int py = sourceTop + (y - window.top) / 2;
                    expected = PanoramaAt(px, py);
                }
                wrong += Back(sx, sy) != expected;
            }
        return wrong;
    }

    GScaledSprite* AddScaled(int x, int y, double scale) {
        auto s = std::make_unique<GScaledSprite>(x, y, 1000, &markSprites, 1, &marks);
        s->AttachTo(&panorama, &full);
        s->SetViaViewport(true);
        s->SetSpriteKind(2);
        s->SetScale(scale);
        GScaledSprite* raw = s.get();
        background.Add(raw);
        sprites.push_back(std::move(s));
        return raw;
    }

    // The bounding box and the number of pixels of the sprite's colour on
    // the back buffer.
    plat::Rect MarkedBox(int* count) {
        plat::Rect box{10000, 10000, -1, -1};
        *count = 0;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x)
                if (Back(x, y) == static_cast<std::uint8_t>(kSpriteColour)) {
                    ++*count;
                    box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                           std::max(box.bottom, y + 1)};
                }
        return box;
    }

    GSpriteMap control;
    GSurface controlSprites;
    GSpriteMap marks;
    GSurface markSprites;
    GSurface panorama;
    GViewport full{&graphics};
    GViewport upper{&graphics};
    GSpriteList background;
    GSpriteList overlay;
    std::unique_ptr<GSprite> binoculars;
    std::unique_ptr<GZoom> zoom;
    std::vector<std::unique_ptr<GSprite>> sprites;
};

TEST_F(ZoomTest, AtMagnificationTwoTheSourceIsTheMiddleHalfOfTheWindow) {
    zoom->SetMagnification(2);
    EXPECT_EQ(zoom->Window(), (plat::Rect{130, 80, 538, 240}));
    EXPECT_EQ(zoom->Source(), (plat::Rect{232, 120, 436, 200}));
    zoom->SetMagnification(4);
    EXPECT_EQ(zoom->Source(), (plat::Rect{283, 140, 385, 180}));
}

TEST_F(ZoomTest, TheLensShowsThePanoramaEnlargedAndTheFrameShowsItsPicture) {
    zoom->SetMagnification(2);
    const plat::Rect p = binoculars->ScreenRect();
    struct Case {
        const char* name;
        int sourceLeft; // where the lens's source begins in the panorama
    };
    for (const Case& c :
         {Case{"middle", 1000}, Case{"at the start", 0}, Case{"across the right edge", 2500},
          Case{"ending on the edge", 2356}, Case{"just past the edge", 2560 + 40}}) {
        SCOPED_TRACE(c.name);
        const int scrollY = 150;
        Scroll(c.sourceLeft - 232 - p.left, scrollY);
        DrawOnMarkedBuffer();
        int lens = 0;
        EXPECT_EQ(Mismatches(c.sourceLeft % kW, 120 + p.top + scrollY, &lens), 0);
        EXPECT_GT(lens, 10000);
    }
}

TEST_F(ZoomTest, ASourceOutsideThePanoramaDrawsNothingAndTheEdgesStayInside) {
    zoom->SetMagnification(2);
    struct Case {
        const char* name;
        int left, top; // the binoculars' top-left corner on the screen
        int scrollX, scrollY;
        bool drawn;
    };
    const Case cases[] = {
        {"source below the panorama", 0, 300, 0, 800 - 407, false},
        {"source above the panorama", 0, -150, 0, 0, false},
        {"left edge of the screen and panorama", -250, 100, 0, 0, true},
        {"right edge of the screen", 500, 100, 2300, 0, true},
        {"bottom of the screen, on the panorama's last rows", 0, 200, 0, 800 - 407 - 80, true},
        {"below the view", 0, 420, 0, 0, false},
        {"across the seam at the left edge", -300, 50, 2555, 100, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlaceBinoculars(c.left, c.top);
        Scroll(c.scrollX, c.scrollY);
        DrawOnMarkedBuffer();
        bool touched = false;
        for (int y = 0; y < 480 && !touched; ++y)
            for (int x = 0; x < 640 && !touched; ++x)
                touched = Back(x, y) != kMarker;
        EXPECT_EQ(touched, c.drawn);
        // Nothing below the view, whatever the picture covers.
        for (int x = 0; x < 640; ++x)
            ASSERT_EQ(Back(x, 407), kMarker);
        // The full viewport is given back as it was.
        EXPECT_EQ(full.Destination(), graphics.Back());
        plat::Rect dest{};
        full.GetDestRect(&dest);
        EXPECT_EQ(dest, kView);
        EXPECT_EQ(full.ScrollY(), c.scrollY);
    }
}

TEST_F(ZoomTest, ASpriteNearTheSeamAppearsOnceEnlargedOnItsSide) {
    zoom->SetMagnification(2);
    const plat::Rect p = binoculars->ScreenRect();
    const plat::Rect window = zoom->Window();
    struct Case {
        const char* name;
        int spriteX; // panorama x of the sprite's left edge
    };
    // The source runs from 2500 to 2704 (2560 + 144), across the edge.
    const int sourceLeft = 2500, sourceTop = 120 + p.top + 100;
    for (const Case& c : {Case{"after the edge", 5}, Case{"before the edge", 2530}}) {
        SCOPED_TRACE(c.name);
        TearDown();
        sprites.clear();
        AddScaled(c.spriteX, sourceTop + 20, 1.0);
        Scroll(sourceLeft - 232 - p.left, 100);
        DrawOnMarkedBuffer();
        int count = 0;
        const plat::Rect box = MarkedBox(&count);
        const int offset = (c.spriteX < sourceLeft ? c.spriteX + kW : c.spriteX) - sourceLeft;
        const int left = p.left + window.left + offset * 2;
        const int top = p.top + window.top + 20 * 2;
        // Lens pixels only show it: the frame covers what lies outside them.
        EXPECT_LE(count, 8 * 6);
        EXPECT_GT(count, 0);
        EXPECT_GE(box.left, left);
        EXPECT_LE(box.right, left + 8);
        EXPECT_GE(box.top, top);
        EXPECT_LE(box.bottom, top + 6);
    }
}

TEST_F(ZoomTest, OnlyScaledSpritesAreEnlarged) {
    zoom->SetMagnification(2);
    const plat::Rect p = binoculars->ScreenRect();
    const int sourceLeft = 1000, sourceTop = 120 + p.top;
    Scroll(sourceLeft - 232 - p.left, 0);
    // In the middle of the lens: a scaled sprite at half scale doubles to
    // full size; a plain one (the lightning) keeps its size at its place.
    const int centreX = sourceLeft + 102, centreY = sourceTop + 40;
    AddScaled(centreX, centreY, 0.5);
    DrawOnMarkedBuffer();
    int scaledCount = 0;
    const plat::Rect scaledBox = MarkedBox(&scaledCount);
    EXPECT_EQ(scaledCount, 12);
    EXPECT_EQ(scaledBox.Width(), 4);

    TearDown();
    sprites.clear();
    auto plain = std::make_unique<GSprite>(centreX, centreY, 500, &markSprites, 1, &marks);
    plain->AttachTo(&panorama, &full);
    plain->SetViaViewport(true);
    plain->SetSpriteKind(3);
    background.Add(plain.get());
    sprites.push_back(std::move(plain));
    DrawOnMarkedBuffer();
    int plainCount = 0;
    const plat::Rect plainBox = MarkedBox(&plainCount);
    EXPECT_EQ(plainCount, 12);
    EXPECT_EQ(plainBox.left, p.left + zoom->Window().left + 102 * 2);
    EXPECT_EQ(plainBox.top, p.top + zoom->Window().top + 40 * 2);
    // Both were given back their scale and place.
    EXPECT_EQ(sprites.back()->AnchorX(), centreX);
}

TEST_F(ZoomTest, SnowKeepsItsSizeAtItsEnlargedPlaceAndRainFallsWhereItIsOnTheScreen) {
    zoom->SetMagnification(2);
    const plat::Rect p = binoculars->ScreenRect();
    const plat::Rect window = zoom->Window();
    const int sourceLeft = 1000, sourceTop = 120 + p.top;
    Scroll(sourceLeft - 232 - p.left, 0);
    GSprite flake(0, 0, 0, &controlSprites, weather_frames::kSnowSet, &control);
    GSprite drop(0, 0, 0, &controlSprites, weather_frames::kRainSet, &control);
    ASSERT_EQ(flake.FrameCount(), 3);
    ASSERT_EQ(drop.FrameCount(), 3);
    // A near flake 50, 20 into the source; a far drop in the left lens.
    const std::vector<ZoomParticle> flakes = {{sourceLeft + 50, sourceTop + 20, 2}};
    const int dropX = p.left + window.left + 100, dropY = p.top + window.top + 50;
    const std::vector<ZoomParticle> drops = {{dropX, dropY, 0}};
    DrawOnMarkedBuffer();
    std::vector<std::uint8_t> without(640 * 480);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            without[y * 640 + x] = Back(x, y);
    zoom->SetSnow({&flake, &flakes});
    zoom->SetRain({&drop, &drops});
    DrawOnMarkedBuffer();

    // Each picture's opaque pixels where it must be on the back buffer.
    auto shownAt = [&](GSprite& s, int layer, int x, int y) {
        s.SetFrame(layer);
        const plat::Rect f = s.CurrentFrame()->rect;
        int opaque = 0, wrong = 0;
        for (int dy = 0; dy < f.Height(); ++dy)
            for (int dx = 0; dx < f.Width(); ++dx) {
                const std::uint8_t v = controlSprites.Raw()->PixelAt(f.left + dx, f.top + dy);
                if (v == controlSprites.KeyIndex())
                    continue;
                ++opaque;
                wrong += Back(x + dx, y + dy) != v;
            }
        EXPECT_GT(opaque, 0);
        return wrong;
    };
    const int flakeX = p.left + window.left + 100, flakeY = p.top + window.top + 40;
    EXPECT_EQ(shownAt(flake, 2, flakeX, flakeY), 0);
    EXPECT_EQ(shownAt(drop, 0, dropX, dropY), 0);
    // Nothing else changed: neither is enlarged.
    flake.SetFrame(2);
    drop.SetFrame(0);
    const plat::Rect flakeBox{flakeX, flakeY, flakeX + flake.CurrentFrame()->rect.Width(),
                              flakeY + flake.CurrentFrame()->rect.Height()};
    const plat::Rect dropBox{dropX, dropY, dropX + drop.CurrentFrame()->rect.Width(),
                             dropY + drop.CurrentFrame()->rect.Height()};
    int elsewhere = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            if (Back(x, y) != without[y * 640 + x] && !flakeBox.Contains(x, y) &&
                !dropBox.Contains(x, y))
                ++elsewhere;
    EXPECT_EQ(elsewhere, 0);
}

TEST_F(ZoomTest, ASpriteTooLargeForTheScratchSurfaceIsDrawnAtTheLargestScaleThatFits) {
    // 500 pixels wide at full scale: twice that would not fit the 800-pixel
    // scratch surface, so it is drawn at 800 / 500 = 1.6, its place corrected.
    GSpriteMap wideMap;
    GSurface wideSprites;
    const std::string row(500, kSpriteColour);
    ASSERT_TRUE(wideMap.LoadFromBytes(
        fixtures::SpriteFile(500, 10, {{1, 1, 0, 0, std::vector<std::string>(10, row)}})));
    ASSERT_TRUE(wideSprites.CreateFromSpriteMap(&graphics, &wideMap));
    zoom->SetMagnification(2);
    const plat::Rect p = binoculars->ScreenRect();
    const plat::Rect window = zoom->Window();
    const int sourceLeft = 1000, sourceTop = 120 + p.top;
    Scroll(sourceLeft - 232 - p.left, 0);
    auto wide = std::make_unique<GScaledSprite>(sourceLeft + 50, sourceTop + 40, 1000, &wideSprites,
                                                1, &wideMap);
    wide->AttachTo(&panorama, &full);
    wide->SetViaViewport(true);
    wide->SetSpriteKind(2);
    background.Add(wide.get());
    DrawOnMarkedBuffer();
    int count = 0;
    const plat::Rect box = MarkedBox(&count);
    background.Remove(wide.get());
    // Offset 50, 40 from the source's corner; inset 102, 40; e = 1.6, r = 0.4:
    // x = 100 + 102 - 82 - 20 = 100, y = 80 + 40 - 32 - 16 = 72.
    EXPECT_EQ(box.left, p.left + window.left + 100);
    EXPECT_EQ(box.top, p.top + window.top + 72);
    EXPECT_EQ(box.Height(), 16); // 10 rows at 1.6
    EXPECT_EQ(wide->Scale(), 1.0);
    EXPECT_EQ(wide->AnchorX(), sourceLeft + 50);
}

} // namespace
