/*
 * Runs real programs through plat, mostly small shell scripts written on the spot, and checks exit
 * statuses, arguments, working directories and failures to start. Each test works in its own
 * temporary folder, and what a script did is read back from the files it left there. The later
 * tests replace the desktop's document opener with such scripts, to tell an opener that failed
 * from one that did its job.
 */
#include "plat/process.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace {

// The process id and test name keep parallel runs apart. The name comes from the running test, so
// this can only be called inside one.
std::filesystem::path MakeTempDir() {
    auto dir = std::filesystem::temp_directory_path() /
               ("kvrn-process-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // An earlier process with the same id may have left files here that would spoil the checks.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// A file that cannot be opened reads as an empty text, so a script that never ran fails the
// comparison.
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
    // The folder may be reached through a symbolic link, so the expected path is resolved first;
    // pwd adds the newline.
    EXPECT_EQ(ReadAll(dir / "where"), std::filesystem::canonical(dir).string() + "\n");
}

TEST(Process, ArgumentsAreNeverInterpretedByAShell) {
    const auto dir = MakeTempDir();
    // A hostile-looking argument reaches the program as one plain string.
    auto status =
        plat::RunAndWait({"/bin/sh", {"-c", "printf %s \"$0\" > arg", "x; touch pwned"}, dir});
    ASSERT_EQ(status, 0);
    // sh takes the argument after the script as $0, and the script writes it out unchanged. Had it
    // been run as a command, touch would have left a file named pwned in the working directory.
    EXPECT_EQ(ReadAll(dir / "arg"), "x; touch pwned");
    EXPECT_FALSE(std::filesystem::exists(dir / "pwned"));
}

TEST(Process, ProgramsThatCannotStartAreReported) {
    const auto dir = MakeTempDir();
    // Created without execute permission, so it exists but cannot be started.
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
        // A detached start must also report that the program never began, not just that a process
        // was created.
        EXPECT_FALSE(plat::StartDetached(c.request)) << c.what;
        EXPECT_FALSE(plat::RunAndWait(c.request).has_value()) << c.what;
    }
    // The counterpart: a program that exists, in a folder that exists, does start.
    EXPECT_TRUE(plat::StartDetached({"/bin/true", {}, dir}));
}

TEST(Process, OpeningAMissingDocumentFails) {
    EXPECT_FALSE(plat::OpenWithDesktop(MakeTempDir() / "absent.html"));
}

TEST(Process, AnOpenerThatFindsNothingToOpenWithIsAFailure) {
    const auto dir = MakeTempDir();
    std::ofstream(dir / "readme.txt") << "read me";
    const auto opener = [&](const char* name, const char* body) {
        const auto path = dir / name;
        // The stream is a temporary and closes at the end of this statement. Linux refuses to
        // execute a file still open for writing.
        std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
        return path;
    };
    const struct {
        const char* label;
        std::filesystem::path opener;
        bool opened;
    } cases[] = {
        {"no program for it", opener("none", "exit 3"), false},
        {"the action failed", opener("failing", "exit 4"), false},
        {"opened and done",
         opener("quick", ("printf %s \"$1\" > " + (dir / "opened").string()).c_str()), true},
        {"a viewer still running", opener("slow", "exec sleep 5"), true},
        {"no opener at all", dir / "no-such-opener", false},
    };
    // The opener gets 300 ms. Ending in that time with a nonzero status is a failure; still
    // running after it, like the 5 second sleep, counts as opened.
    for (const auto& c : cases)
        EXPECT_EQ(
            plat::OpenWithOpener(c.opener, dir / "readme.txt", std::chrono::milliseconds(300)),
            c.opened)
            << c.label;
    EXPECT_EQ(ReadAll(dir / "opened"), (dir / "readme.txt").string());
}

TEST(Process, TheDesktopOpenerFindingNoViewerIsAFailure) {
    const auto dir = MakeTempDir();
    std::ofstream(dir / "readme.txt") << "read me";
    // Copied into a string, since the pointer from getenv may not survive the setenv below.
    const std::string saved = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", dir.c_str(), 1);
    // PATH now holds only the test folder, where no opener exists yet.
    const bool withoutOpener = plat::OpenWithDesktop(dir / "readme.txt");
    // What xdg-open does on a machine without a desktop: no viewer, status 3.
    std::ofstream(dir / "xdg-open") << "#!/bin/sh\nexit 3\n";
    std::filesystem::permissions(dir / "xdg-open", std::filesystem::perms::owner_all);
    const bool withoutViewer = plat::OpenWithDesktop(dir / "readme.txt");
    ::setenv("PATH", saved.c_str(), 1);
    // Checked only after PATH is back, so the results are kept in variables until then.
    EXPECT_FALSE(withoutOpener);
    EXPECT_FALSE(withoutViewer);
}
