/*
 * Checks the decision behind the front end's first button: from the answer of an app-paths lookup,
 * the source directory and a file check, PlanFirstButton yields the program to start and the
 * directory to start it in. The file check is a lambda over a set of paths, so the plans do not
 * depend on the real disk. A second test covers how SourceDirectoryFrom trims a path.
 */
#include "install/frontend/game_lookup.h"

#include <gtest/gtest.h>
#include <set>

namespace {

// `existing` holds the paths the file check reports as present. `answer` carries a flag for
// whether the store could be read, then the optional directory found in it.
struct Case {
    const char* what;
    AppPathsAnswer answer;
    std::string source;
    std::set<std::string> existing;
    LaunchPlan expected;
};

TEST(GameLookup, FirstButtonPlans) {
    const Case cases[] = {
        {"installed, trailing separator dropped",
         {true, "/opt/games/"},
         "/media/disc",
         {"/opt/games/kvrn"},
         {true, "/opt/games", "/opt/games/kvrn"}},
        {"installed without trailing separator",
         {true, "/opt/games"},
         "/media/disc",
         {"/opt/games/kvrn"},
         {true, "/opt/games", "/opt/games/kvrn"}},
        {"only one trailing separator is dropped",
         {true, "/opt/games//"},
         "/media/disc",
         {"/opt/games//kvrn"},
         {true, "/opt/games/", "/opt/games//kvrn"}},
        {"installed at the root keeps the root",
         {true, "/"},
         "/media/disc",
         {"/kvrn"},
         {true, "/", "/kvrn"}},
        {"entry without the game file runs the set-up",
         {true, "/opt/games/"},
         "/media/disc",
         {},
         {false, "/media/disc", "/media/disc/setup"}},
        {"no entry runs the set-up",
         {true, std::nullopt},
         "/media/disc",
         {"/opt/games/kvrn"},
         {false, "/media/disc", "/media/disc/setup"}},
        {"started from the root: a single separator",
         {true, std::nullopt},
         "",
         {},
         {false, "/", "/setup"}},
        {"unreadable store starts nothing",
         {false, "/opt/games"},
         "/media/disc",
         {"/opt/games/kvrn"},
         {false, "", ""}},
    };
    for (const Case& c : cases) {
        // The directory is trimmed before the file name is joined on: "/opt/games//" loses one
        // separator, becomes "/opt/games/", and the path looked up is "/opt/games//kvrn".
        const LaunchPlan plan = PlanFirstButton(
            c.answer, c.source, [&](const std::string& f) { return c.existing.count(f) > 0; });
        EXPECT_EQ(plan.installed, c.expected.installed) << c.what;
        EXPECT_EQ(plan.workingDirectory, c.expected.workingDirectory) << c.what;
        EXPECT_EQ(plan.program, c.expected.program) << c.what;
    }
}

TEST(GameLookup, SourceDirectoryHasNoTrailingSeparator) {
    EXPECT_EQ(SourceDirectoryFrom("/media/disc/"), "/media/disc");
    EXPECT_EQ(SourceDirectoryFrom("/media/disc"), "/media/disc");
    // The root becomes empty so that adding "/setup" gives one separator, as the plan for an empty
    // source above expects.
    EXPECT_EQ(SourceDirectoryFrom("/"), "");
}

} // namespace
