// The bitmap headers: the file header's fields, the three layouts of the
// information header, and every header cut short refused.

#include "plat/bmp_header.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Lowest byte first, whatever the byte order of the machine running the test: 1078 is 0x436 and
// goes out as 36 04 00 00.
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
}
void Put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

// Writes eleven fields, 40 bytes together, with a different number in each so that a parser
// reading from a wrong offset gets a wrong value. The resize then fills up to 108 or 124 with
// zeros; a size below 40 would cut fields off instead.
std::vector<std::uint8_t> InfoHeader(std::uint32_t size) {
    std::vector<std::uint8_t> out;
    Put32(out, size);
    Put32(out, 0xFFFFFFFF); // width -1
    Put32(out, 7);
    Put16(out, 1);
    Put16(out, 4);
    Put32(out, 2);
    Put32(out, 99);
    Put32(out, 2835);
    Put32(out, 2834);
    Put32(out, 16);
    Put32(out, 5);
    out.resize(size, 0);
    return out;
}

TEST(BmpHeader, FileHeaderFields) {
    std::vector<std::uint8_t> file = {'B', 'M'};
    Put32(file, 1234);
    Put32(file, 7);
    Put32(file, 1078);
    const auto h = plat::ParseBmpFileHeader(file);
    ASSERT_TRUE(h);
    EXPECT_EQ(h->fileSize, 1234u);
    EXPECT_EQ(h->reserved, 7u);
    EXPECT_EQ(h->pixelOffset, 1078u);

    // A whole file header is 14 bytes, two of magic and three 32-bit values, so this copy stops
    // one byte short, inside the pixel offset.
    const std::vector<std::uint8_t> cut(file.begin(), file.end() - 1);
    std::vector<std::uint8_t> wrongMagic = file;
    wrongMagic[0] = 'M';
    wrongMagic[1] = 'B';
    for (const auto& bad : {cut, wrongMagic, std::vector<std::uint8_t>{}}) {
        EXPECT_FALSE(plat::ParseBmpFileHeader(bad));
    }
}

TEST(BmpHeader, TheFortyByteLayoutAndLaterOnes) {
    for (std::uint32_t size : {40u, 108u, 124u}) {
        SCOPED_TRACE(size);
        const auto h = plat::ParseBmpInfoHeader(InfoHeader(size));
        ASSERT_TRUE(h);
        EXPECT_EQ(h->size, size);
        EXPECT_FALSE(h->Core());
        EXPECT_EQ(h->width, -1);
        EXPECT_EQ(h->height, 7);
        EXPECT_EQ(h->planes, 1);
        EXPECT_EQ(h->bitCount, 4);
        EXPECT_EQ(h->compression, 2u);
        EXPECT_EQ(h->sizeImage, 99u);
        EXPECT_EQ(h->xPelsPerMeter, 2835);
        EXPECT_EQ(h->yPelsPerMeter, 2834);
        EXPECT_EQ(h->clrUsed, 16u);
        EXPECT_EQ(h->clrImportant, 5u);
        // The whole layout must be there, not only its first 40 bytes.
        auto cut = InfoHeader(size);
        cut.pop_back();
        EXPECT_FALSE(plat::ParseBmpInfoHeader(cut));
    }
}

// The short layout is 12 bytes: the size and four 16-bit values. It has no room for compression or
// colours used, so both must come back as zero rather than as leftovers.
TEST(BmpHeader, TheCoreLayoutHasSixteenBitSizes) {
    std::vector<std::uint8_t> core;
    Put32(core, 12);
    Put16(core, 640);
    Put16(core, 480);
    Put16(core, 1);
    Put16(core, 8);
    const auto h = plat::ParseBmpInfoHeader(core);
    ASSERT_TRUE(h);
    EXPECT_TRUE(h->Core());
    EXPECT_EQ(h->width, 640);
    EXPECT_EQ(h->height, 480);
    EXPECT_EQ(h->bitCount, 8);
    EXPECT_EQ(h->compression, 0u);
    EXPECT_EQ(h->clrUsed, 0u);
    core.pop_back();
    EXPECT_FALSE(plat::ParseBmpInfoHeader(core));
}

TEST(BmpHeader, OtherSizesAreRefused) {
    for (std::uint32_t size : {0u, 11u, 13u, 39u}) {
        SCOPED_TRACE(size);
        // The buffer keeps its full 40 bytes and only the size field changes, so a refusal comes
        // from the size itself and not from missing data. One byte is enough because the sizes are
        // below 256 and the upper bytes are already zero.
        auto bytes = InfoHeader(40);
        bytes[0] = static_cast<std::uint8_t>(size);
        EXPECT_FALSE(plat::ParseBmpInfoHeader(bytes));
    }
}

TEST(BmpHeader, RowsArePaddedToFourBytes) {
    struct Case {
        std::int64_t width;
        int bits;
        std::int64_t bytes;
    };
    // Bits are rounded up to bytes, then bytes to a multiple of four: 33 pixels of 1 bit need 5
    // bytes and take 8; 3 pixels of 24 bits need 9 and take 12.
    for (const Case& c : {Case{1, 8, 4}, Case{4, 8, 4}, Case{5, 8, 8}, Case{640, 8, 640},
                          Case{33, 1, 8}, Case{9, 4, 8}, Case{3, 24, 12}}) {
        EXPECT_EQ(plat::BmpRowBytes(c.width, c.bits), c.bytes) << c.width << "x" << c.bits;
    }
    EXPECT_EQ(plat::BmpTableColours(1), 2);
    EXPECT_EQ(plat::BmpTableColours(4), 16);
    EXPECT_EQ(plat::BmpTableColours(8), 256);
    EXPECT_EQ(plat::BmpTableColours(24), 0);
}

} // namespace
