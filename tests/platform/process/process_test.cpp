#include "plat/process.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace {

std::filesystem::path MakeTempDir() {
    auto dir = std::filesystem::temp_directory_path() /
               ("kvrn-process-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace

TEST(Process, ReportsTheExitStatusAndRunsInTheWorkingDirectory) {
    const auto dir = MakeTempDir();
    auto status = plat::RunAndWait({"/bin/sh", {"-c", "pwd > where; exit 7"}, dir});
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(*status, 7);
    EXPECT_EQ(ReadAll(dir / "where"), std::filesystem::canonical(dir).string() + "\n");
}

TEST(Process, ArgumentsAreNeverInterpretedByAShell) {
    const auto dir = MakeTempDir();
    // A hostile-looking argument reaches the program as one plain string.
    auto status =
        plat::RunAndWait({"/bin/sh", {"-c", "printf %s \"$0\" > arg", "x; touch pwned"}, dir});
    ASSERT_EQ(status, 0);
    EXPECT_EQ(ReadAll(dir / "arg"), "x; touch pwned");
    EXPECT_FALSE(std::filesystem::exists(dir / "pwned"));
}

TEST(Process, ProgramsThatCannotStartAreReported) {
    const auto dir = MakeTempDir();
    std::ofstream(dir / "not-executable") << "#!/bin/sh\n";
    struct Case {
        const char* what;
        plat::ProcessRequest request;
    } cases[] = {
        {"missing program", {dir / "no-such-program", {}, {}}},
        {"not executable", {dir / "not-executable", {}, {}}},
        {"missing working directory", {"/bin/true", {}, dir / "gone"}},
        {"unknown name on PATH", {"kvrn-no-such-command-anywhere", {}, {}}},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(plat::StartDetached(c.request)) << c.what;
        EXPECT_FALSE(plat::RunAndWait(c.request).has_value()) << c.what;
    }
    EXPECT_TRUE(plat::StartDetached({"/bin/true", {}, dir}));
}

TEST(Process, OpeningAMissingDocumentFails) {
    EXPECT_FALSE(plat::OpenWithDesktop(MakeTempDir() / "absent.html"));
}
