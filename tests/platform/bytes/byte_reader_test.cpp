// The bounds-checked reader: values little-endian, a read past the end gives
// zero and fails the reader for good, offsets past the end answer nothing.

#include "plat/byte_reader.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Ten bytes, laid out as a 32-bit value, then -2 in 16 bits, then 1.0f from offset 6. Offset 10 is
// therefore the end, and the tests below count on that.
const std::vector<std::uint8_t> kBytes = {0x01, 0x02, 0x03, 0x04, 0xFE,
                                          0xFF, 0x00, 0x00, 0x80, 0x3F};

TEST(ByteReader, ReadsLittleEndianValuesInOrder) {
    plat::ByteReader in(kBytes);
    EXPECT_EQ(in.U32(), 0x04030201u);
    EXPECT_EQ(in.I16(), -2);
    in.Seek(6);
    EXPECT_EQ(in.F32(), 1.0f);
    EXPECT_TRUE(in.Ok());
    EXPECT_EQ(in.Remaining(), 0u);
    // Going back from the end is allowed as long as no read has failed. The reads from here cover
    // offsets 1, 2 to 3 and 4 to 7, the last giving FE FF 00 00.
    in.Seek(1);
    EXPECT_EQ(in.U8(), 0x02);
    EXPECT_EQ(in.U16(), 0x0403);
    EXPECT_EQ(in.I32(), 0x0000FFFE);
    EXPECT_TRUE(in.Ok());
}

TEST(ByteReader, AReadPastTheEndFailsAndEveryLaterReadToo) {
    struct Case {
        const char* what;
        std::size_t start;
        int (*read)(plat::ByteReader&);
    };
    // Each start leaves too little: three bytes for the 32-bit read, six for the take of 7, one
    // for the skip of 2. In the last case 1 + SIZE_MAX wraps to 0, so a check that adds before
    // comparing would let it through.
    const Case cases[] = {
        {"u32 over the end", 7, [](plat::ByteReader& r) { return static_cast<int>(r.U32()); }},
        {"u16 at the end", 10, [](plat::ByteReader& r) { return static_cast<int>(r.U16()); }},
        {"u8 at the end", 10, [](plat::ByteReader& r) { return static_cast<int>(r.U8()); }},
        {"take too many", 4,
         [](plat::ByteReader& r) { return static_cast<int>(r.Take(7).size()); }},
        {"skip too far", 9,
         [](plat::ByteReader& r) {
             r.Skip(2);
             return 0;
         }},
        {"a huge count", 1,
         [](plat::ByteReader& r) { return static_cast<int>(r.Take(SIZE_MAX).size()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        plat::ByteReader in(kBytes, c.start);
        EXPECT_EQ(c.read(in), 0);
        EXPECT_FALSE(in.Ok());
        // A failed reader reads nothing more, even what would fit.
        in.Seek(0);
        EXPECT_EQ(in.U8(), 0);
        EXPECT_FALSE(in.Ok());
    }
}

TEST(ByteReader, SeekingPastTheEndFails) {
    plat::ByteReader in(kBytes, 11);
    EXPECT_FALSE(in.Ok());
    // The end itself is a valid position, from which an empty take succeeds. Only offset 11 fails
    // the reader at construction.
    plat::ByteReader atEnd(kBytes, 10);
    EXPECT_TRUE(atEnd.Ok());
    EXPECT_EQ(atEnd.Take(0).size(), 0u);
    EXPECT_TRUE(atEnd.Ok());
}

TEST(ByteReader, ReadsAtAnOffsetAnswerNothingWhenTheyDoNotFit) {
    EXPECT_EQ(plat::ReadU32(kBytes, 0), 0x04030201u);
    EXPECT_EQ(plat::ReadU16(kBytes, 8), 0x3F80u);
    EXPECT_EQ(plat::ReadI32(kBytes, 2), static_cast<std::int32_t>(0xFFFE0403u));
    EXPECT_FALSE(plat::ReadU32(kBytes, 7));
    EXPECT_FALSE(plat::ReadU16(kBytes, 9));
    // Adding the four bytes to this offset wraps round to 2, which looks well inside the data, so
    // the bounds check must not rely on that sum.
    EXPECT_FALSE(plat::ReadI32(kBytes, SIZE_MAX - 1));
    EXPECT_FALSE(plat::ReadU16({}, 0));
}

} // namespace
