/*
 * Exercises GData on real files in the temporary directory and GComponent on byte records built in
 * memory. The file tests write a few bytes first, then follow a handle through open, read, seek
 * and close, and check that a refused Open leaves it closed. Ownership of the handle is checked
 * from outside, by counting the descriptors of the process. The component tests place bytes at
 * fixed offsets and read them back through the accessors or the raw record.
 */
#include "engine/data/component.h"
#include "engine/data/data.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <new>

namespace {

TEST(Data, OpensReadsSeeksAndClosesAFile) {
    const auto path = std::filesystem::temp_directory_path() / "kvrn-data-test.bin";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes it,
    // so the seven bytes are in the file before Open looks at it.
    std::ofstream(path, std::ios::binary) << "BMhello";
    GData file;
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(file.GetFileName(), "");
    char buffer[16] = {};
    EXPECT_EQ(file.Read(buffer, 4), 0u); // closed
    ASSERT_TRUE(file.Open(path.string(), GData::modeRead));
    EXPECT_TRUE(file.ClosesOnDelete());
    EXPECT_EQ(file.GetFileName(), path.string());
    EXPECT_EQ(file.GetLength(), 7);
    EXPECT_EQ(file.Read(buffer, 2), 2u);
    EXPECT_EQ(std::string(buffer, 2), "BM");
    EXPECT_EQ(file.Read(buffer, 16), 5u); // up to the end
    EXPECT_EQ(file.Seek(0, GData::begin), 0);
    const auto rest = file.ReadRest();
    EXPECT_EQ(std::string(rest.begin(), rest.end()), "BMhello");
    file.Close();
    EXPECT_FALSE(file.IsOpen());
    EXPECT_FALSE(file.Open((path.string() + ".missing"), GData::modeRead));
    std::filesystem::remove(path);
}

TEST(Data, OnlyRegularFilesOpen) {
    GData file;
    // A device would feed a reader without end; a folder is no data file.
    EXPECT_FALSE(file.Open("/dev/zero", GData::modeRead));
    EXPECT_FALSE(file.Open(std::filesystem::temp_directory_path().string(), GData::modeRead));
    EXPECT_FALSE(file.IsOpen());
}

TEST(Component, ReadsItsFieldsLittleEndianFromTheRecord) {
    std::array<std::uint8_t, 272> record{};
    record[228] = 0x39; // frameId 0x3039 = 12345
    record[229] = 0x30;
    record[248] = 0xFF; // x = -1
    record[249] = 0xFF;
    record[250] = 0xFF;
    record[251] = 0xFF;
    record[268] = 7; // hotY
    const GComponent c(record);
    EXPECT_EQ(c.FrameId(), 12345);
    EXPECT_EQ(c.X(), -1);
    EXPECT_EQ(c.HotY(), 7);
    EXPECT_EQ(c.FrameSet(), 0);
    // 229 bytes end just after offset 228, so only the low byte of the frame id is given.
    const GComponent shortCopy(std::span<const std::uint8_t>(record.data(), 229));
    EXPECT_EQ(shortCopy.FrameId(), 0x39); // the bytes past the copy stay zero
}

// Open descriptors of this process.
int OpenFiles() {
    // Walking the folder takes a descriptor of its own, which is counted too. Both sides of a
    // comparison carry it, so only the difference between two counts has a meaning.
    int n = 0;
    for ([[maybe_unused]] const auto& entry :
         std::filesystem::directory_iterator("/proc/self/fd")) {
        ++n;
    }
    return n;
}

TEST(Data, ClosesItsFileWhenDestroyed) {
    const auto path = std::filesystem::temp_directory_path() / "kvrn-data-close-test.bin";
    std::ofstream(path, std::ios::binary) << "BM";
    const int before = OpenFiles();
    {
        GData file;
        ASSERT_TRUE(file.Open(path.string(), GData::modeRead));
        EXPECT_EQ(OpenFiles(), before + 1);
        GData reopened;
        ASSERT_TRUE(reopened.Open(path.string(), GData::modeRead));
        ASSERT_TRUE(reopened.Open(path.string(), GData::modeRead)); // the first handle closes
        // One descriptor for each object; a handle kept from the earlier Open would make it before
        // + 3.
        EXPECT_EQ(OpenFiles(), before + 2);
    }
    EXPECT_EQ(OpenFiles(), before);
    std::filesystem::remove(path);
}

// Built over memory that held something else, a component still reads zero
// everywhere its bytes were not given.
TEST(Component, ZeroFillsItsRecord) {
    alignas(GComponent) unsigned char storage[sizeof(GComponent)];
    const std::uint8_t three[3] = {1, 2, 3};
    for (int made = 0; made < 2; ++made) {
        SCOPED_TRACE(made == 0 ? "empty" : "three bytes given");
        // Fresh stack memory may happen to be zero and would hide a byte the constructor left
        // unset.
        std::memset(storage, 0xA5, sizeof storage);
        GComponent* c = made == 0 ? new (storage) GComponent()
                                  : new (storage) GComponent(std::span<const std::uint8_t>(three));
        const std::size_t given = made == 0 ? 0 : 3;
        for (std::size_t i = 0; i < GComponent::recordSize; ++i) {
            const int expected = i < given ? three[i] : 0;
            ASSERT_EQ(c->record[i], expected) << "byte " << i;
        }
        // An object made by placement new is not destroyed by scope, so this ends its life before
        // the storage is used again.
        c->~GComponent();
    }
}

} // namespace
