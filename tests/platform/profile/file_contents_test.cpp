// The companions' whole-file reads: only regular files, and never a wait on
// a pipe that nobody writes.
#include "plat/file_contents.h"
#include "temp_folder.h"

#include <chrono>
#include <fcntl.h>
#include <future>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Checks plat::ReadFileStart on a named pipe, a regular file, a folder and a missing path, each
// made in a fresh TempFolder. A refusal comes back as an empty result, with the reason in the
// error string. The pipe is read on a second thread, so a read that blocks becomes a failed test
// after five seconds.
TEST(FileContents, APipeIsRefusedWithoutWaitingForAWriter) {
    TempFolder folder;
    const auto pipe = folder.Path() / "room.trf";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    auto read = std::async(std::launch::async, [&] {
        std::string error;
        const auto bytes = plat::ReadFileStart(pipe, 1101, error);
        return bytes ? std::string("read") : error;
    });
    if (read.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
        ::close(::open(pipe.c_str(), O_WRONLY)); // frees the blocked reader
        // FAIL returns, and the future's destructor then joins the thread; without the writer
        // opened above, that join would hang too.
        FAIL() << "reading a pipe hung";
    }
    EXPECT_EQ(read.get(), "Not a regular file");
}

TEST(FileContents, ReadsTheStartOfARegularFileOnly) {
    TempFolder folder;
    WriteText(folder.Path() / "f", "0123456789");
    std::string error;
    EXPECT_EQ(plat::ReadFileStart(folder.Path() / "f", 4, error), "0123");
    EXPECT_EQ(plat::ReadFileStart(folder.Path() / "f", 100, error), "0123456789");
    EXPECT_EQ(plat::ReadFileStart(folder.Path(), 4, error), std::nullopt);
    EXPECT_EQ(error, "Is a directory");
    EXPECT_EQ(plat::ReadFileStart(folder.Path() / "absent", 4, error), std::nullopt);
    EXPECT_EQ(error, "No such file or directory");
}

} // namespace
