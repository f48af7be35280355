/*
 * Builds a small sprite file in memory, encodes it and reads it back with CheckSpriteFile, the
 * strict reader. Sample() supplies the same frames to the round-trip, determinism and damage
 * tests, so a change to its frames or their order shifts the indices those tests use. The damage
 * test overwrites single fields at fixed byte offsets, which ties it to the file layout. The last
 * test covers only the numbering of frame ids and needs no file.
 */
#include "tools/assetgen/core/sprite_file.h"

#include <gtest/gtest.h>

namespace assetgen {
namespace {

// The two marked corners make a flipped or shifted frame differ from the original. In a 1 by 1
// image both writes hit the same pixel and the later one wins, so Solid(1, 1, 50) holds 51.
IndexedImage Solid(int w, int h, std::uint8_t v) {
    IndexedImage img(w, h, v);
    img.at(0, 0) = 0; // a transparent corner
    img.at(w - 1, h - 1) = std::uint8_t(v + 1);
    return img;
}

// Set 40 is split by set 7 so that a lookup has to gather frames that are not adjacent. Set 41 and
// frameId 41 belong to different frames, which catches a mix-up of the two numbers. The alias must
// stay last, and its source must stay frame 4.
SpriteFileBuilder Sample() {
    SpriteFileBuilder b(0);
    b.add(40, Solid(3, 5, 40), 10400, {}, "loading 0");
    b.add(7, Solid(1, 1, 50), 7, {0, 0}, "dot");
    b.add(40, Solid(150, 9, 60), 10401, {}, "loading 1");
    b.add(12, Solid(1100, 2, 70), 12, {550, 1}, "wide");
    int r = b.add(0, Solid(21, 30, 80), 41, {2, 3}, "info 41");
    b.addAlias(r, 41, 1041, "info 41 as a set");
    return b;
}

TEST(SpriteFile, ReadsBackFramesInFileOrderWithTheirPixels) {
    SpriteFileBuilder b = Sample();
    Bytes bytes = b.encode();
    std::string why;
    auto file = CheckSpriteFile(bytes, &why);
    ASSERT_TRUE(file) << why;
    EXPECT_EQ(file->keyIndex, 0);
    EXPECT_EQ(file->palette, MasterPalette());
    ASSERT_EQ(file->frames.size(), b.frames().size());
    // The bound leaves out the last frame, the alias, which is compared with the image of frame 4
    // further down.
    for (std::size_t i = 0; i + 1 < b.frames().size(); ++i) {
        const SpriteFrame& want = b.frames()[i];
        const DecodedFrame& got = file->frames[i];
        EXPECT_EQ(got.frameSet, want.frameSet) << i;
        EXPECT_EQ(got.frameId, want.frameId) << i;
        EXPECT_EQ(got.hotspot, want.hotspot) << i;
        EXPECT_EQ(got.name, want.name) << i;
        EXPECT_EQ(got.image, want.image) << i;
        // The surface holds the frame where its record says.
        EXPECT_EQ(Crop(file->surface, got.x, got.y, got.width, got.height), want.image) << i;
    }
    auto loading = file->set(40);
    ASSERT_EQ(loading.size(), 2u);
    EXPECT_EQ(loading[0]->name, "loading 0");
    EXPECT_EQ(loading[1]->name, "loading 1");
    const DecodedFrame& alias = file->frames.back();
    EXPECT_EQ(alias.frameSet, 41);
    EXPECT_EQ(alias.image, b.frames()[4].image);
    EXPECT_EQ(file->byId(41)->frameSet, 0);
    EXPECT_EQ(file->surfaceWidth, 1100) << "the surface widens for a wide frame";
}

TEST(SpriteFile, EncodingIsDeterministic) {
    EXPECT_EQ(Sample().encode(), Sample().encode());
}

TEST(SpriteFile, CheckerRefusesBrokenFiles) {
    const Bytes good = Sample().encode();
    // Byte offset of a field: a 48-byte header, then 272 bytes per frame record. Field 248 of
    // record 1 is at 48 + 272 + 248 = 568.
    auto record = [](int i, int field) { return std::size_t(48 + 272 * i + field); };
    auto frames = CheckSpriteFile(good)->frames;
    struct Case {
        const char* what;
        std::size_t at;
        std::int32_t value;
    };
    const Case cases[] = {
        {"no marker", 0, 0},
        {"palette block of 3 bytes", 24, 3},
        {"frame moved onto another", record(1, 248), frames[0].x},
        {"frame outside the surface", record(0, 252), frames[0].y + 100000},
        {"pixels past the end", record(2, 244), 1 << 24},
        {"empty frame", record(1, 256), 0},
        {"surface too narrow", 32, 10},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh copy, so a refusal comes from that case's damage alone.
        Bytes bad = good;
        // Landing on frame 0 takes both coordinates, but a Case holds one write; y is set here and
        // x by the common write below.
        if (std::string(c.what) == "frame moved onto another")
            SetI32(bad, record(1, 252), frames[0].y);
        SetI32(bad, c.at, c.value);
        EXPECT_FALSE(CheckSpriteFile(bad)) << c.what;
    }
    Bytes longer = good;
    longer.push_back(0);
    EXPECT_FALSE(CheckSpriteFile(longer)) << "stray byte";
    Bytes unnamed = good;
    // Fills the 228 bytes at the start of the first record, leaving no zero byte to end the name.
    std::fill(unnamed.begin() + 48, unnamed.begin() + 48 + 228, 'x');
    EXPECT_FALSE(CheckSpriteFile(unnamed)) << "name without its terminator";
}

TEST(SpriteFile, SuggestedFrameIdsFollowTheSchemeAndStayUnique) {
    EXPECT_EQ(SuggestedFrameId(42, 0, 1), 42);
    // A lone frame takes its set number as id; here the result equals 10000 + 42 * 100 + 3.
    EXPECT_EQ(SuggestedFrameId(42, 3, 8), 14203);
    EXPECT_NE(SuggestedFrameId(1, 0, 2), SuggestedFrameId(0, 100, 200) + 1);
}

} // namespace
} // namespace assetgen
