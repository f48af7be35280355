/*
 * Checks how a CDIB takes bitmap resources and hands out their pixels and colours. Tests register
 * byte vectors built by the fixture under numeric ids, load them by id and compare pixels with the
 * fixture's formula, index = fill + x + y. The test class owns the bytes while the resource table
 * points at them, and the table is emptied after each test so that ids do not carry over.
 */
#include "bmp_fixture.h"
#include "install/frontend/dib.h"
#include "plat/resources.h"

#include <gtest/gtest.h>

namespace {

class DibTest : public ::testing::Test {
protected:
    // The bytes are moved into the store before the entry takes their address. When the outer
    // vector grows it moves the inner vectors, which leaves their heap buffers in place, so
    // entries registered earlier still point at valid data.
    void Register(int id, std::vector<std::uint8_t> bytes) {
        store.push_back(std::move(bytes));
        const plat::ResourceEntry entry{plat::ResourceKind::Bitmap, id, store.back().data(),
                                        store.back().size()};
        plat::RegisterResources(std::span<const plat::ResourceEntry>(&entry, 1));
    }
    void TearDown() override { plat::ClearResources(); }
    std::vector<std::vector<std::uint8_t>> store;
};

TEST_F(DibTest, NewPictureIsABlankGrey16By16) {
    CDIB dib;
    EXPECT_EQ(dib.Width(), 16);
    EXPECT_EQ(dib.Height(), 16);
    EXPECT_EQ(dib.ColourCount(), 256);
    EXPECT_EQ(dib.Colour(77).red, 77);
    EXPECT_EQ(dib.Colour(77).blue, 77);
    EXPECT_EQ(*dib.PixelAddress(15, 15), 0);
    EXPECT_EQ(dib.PixelAddress(16, 0), nullptr);
    EXPECT_EQ(dib.PixelAddress(0, 16), nullptr);
}

TEST_F(DibTest, LoadsAResourceAndAddressesRowsFromTheTop) {
    Register(200, fixture::BitmapResource(5, 3, 10)); // rows padded to 8 bytes
    CDIB dib;
    ASSERT_TRUE(dib.LoadResource(200));
    EXPECT_EQ(dib.Width(), 5);
    EXPECT_EQ(dib.Height(), 3);
    EXPECT_EQ(*dib.PixelAddress(0, 0), 10);
    // 10 + 4 + 2 = 16: the last pixel of the bottom row, which the resource stores first.
    EXPECT_EQ(*dib.PixelAddress(4, 2), 16);

    Canvas canvas(8, 8);
    dib.Draw(canvas, 2, 1);
    EXPECT_EQ(canvas.At(2, 1), fixture::Rgb(10));
    EXPECT_EQ(canvas.At(6, 3), fixture::Rgb(16));
    EXPECT_EQ(canvas.At(1, 1), 0u);
    // Picture column 5 would land here. It is row padding, so the canvas must stay untouched.
    EXPECT_EQ(canvas.At(7, 3), 0u);

    CDIBPal palette;
    ASSERT_TRUE(palette.Create(dib));
    ASSERT_EQ(palette.Entries().size(), 256u);
    EXPECT_EQ(palette.Entries()[40].red, 40);
    EXPECT_EQ(palette.Entries()[40].green, 215);
}

TEST_F(DibTest, RefusedResourcesKeepThePreviousPicture) {
    auto truncated = fixture::BitmapResource(8, 8, 0);
    truncated.resize(truncated.size() - 1);
    auto oldHeader = fixture::BitmapResource(8, 8, 0);
    oldHeader[0] = 12;
    // The header claims 9999 bytes of pixels where 8 rows of 8 bytes make 64.
    auto lyingSize = fixture::BitmapResource(8, 8, 0, 8, 0, 9999);
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"4 bits per pixel", fixture::BitmapResource(8, 8, 0, 4)},
        {"run-length compressed", fixture::BitmapResource(8, 8, 0, 8, 1)},
        {"12-byte header", oldHeader},
        {"rows cut short", truncated},
        {"image size beyond the data", lyingSize},
        {"shorter than its colour table", std::vector<std::uint8_t>(600, 0)},
    };
    int id = 300;
    for (auto& c : cases)
        Register(id++, c.bytes);
    Register(299, fixture::BitmapResource(3, 2, 50));
    for (int i = 0; i < id - 300; ++i) {
        // Each refusal starts from a picture already loaded from resource 299, so the size and
        // first pixel show whether the failed load disturbed it.
        CDIB dib;
        ASSERT_TRUE(dib.LoadResource(299));
        EXPECT_FALSE(dib.LoadResource(300 + i)) << cases[i].what;
        EXPECT_EQ(dib.Width(), 3) << cases[i].what;
        EXPECT_EQ(*dib.PixelAddress(0, 0), 50) << cases[i].what;
    }
    CDIB dib;
    EXPECT_FALSE(dib.LoadResource(12345));
    EXPECT_EQ(dib.Width(), 16);
}

TEST_F(DibTest, ImageSizeZeroIsComputedFromTheDimensions) {
    Register(201, fixture::BitmapResource(6, 4, 3, 8, 0, 0));
    CDIB dib;
    ASSERT_TRUE(dib.LoadResource(201));
    EXPECT_EQ(*dib.PixelAddress(5, 3), 11);
}

} // namespace
