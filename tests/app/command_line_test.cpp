// kvrn's command line: the options it reads, and every way a command line is
// refused, with the words it is refused with.

#include "app/command_line.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Runs argument lists, given without the program's name, through ParseCommandLine and checks the
// GCommandLine that comes back. The action is looked at first, since it decides what else matters:
// the options after Run, the error after Refuse. Accepted and refused lines are tables of cases,
// one parse to a row, and the help, version and refusal texts are checked as strings. No state
// passes from one test to another.
GCommandLine Parse(std::vector<std::string_view> arguments) {
    return ParseCommandLine(arguments);
}

TEST(KvrnCommandLine, ReadsTheOptions) {
    struct Case {
        std::vector<std::string_view> arguments;
        // Empty means no seed was given, which differs from a seed of 0: "--seed=0" must give 0u,
        // not nullopt.
        std::optional<std::uint32_t> seed;
        bool hunt;
        std::optional<std::int32_t> area;
        bool verbose = false;
    };
    // "--area=5" before "--hunt" is accepted, so whether the two go together can't be judged until
    // both have been read.
    const Case cases[] = {
        {{}, std::nullopt, false, std::nullopt},
        {{"--verbose", "--seed", "5"}, 5u, false, std::nullopt, true},
        {{"--seed", "42"}, 42u, false, std::nullopt},
        {{"--seed=0"}, 0u, false, std::nullopt},
        {{"--seed", "4294967295"}, 4294967295u, false, std::nullopt},
        {{"--hunt"}, std::nullopt, true, std::nullopt},
        {{"--hunt", "--area", "3", "--seed=9"}, 9u, true, 3},
        {{"--area=5", "--hunt"}, std::nullopt, true, 5},
        // The last of a repeated option counts.
        {{"--seed", "1", "--seed", "2"}, 2u, false, std::nullopt},
    };
    for (const Case& c : cases) {
        const GCommandLine line = Parse(c.arguments);
        EXPECT_EQ(line.action, GCommandLine::Action::Run) << line.error;
        EXPECT_EQ(line.options.seed, c.seed);
        EXPECT_EQ(line.options.hunt, c.hunt);
        EXPECT_EQ(line.options.area, c.area);
        EXPECT_EQ(line.options.verbose, c.verbose);
    }
}

TEST(KvrnCommandLine, HelpAndVersionEndTheReading) {
    EXPECT_EQ(Parse({"--help"}).action, GCommandLine::Action::Help);
    // "--bogus" would be refused by itself; here it stands after "--version", where reading has
    // already ended.
    EXPECT_EQ(Parse({"--seed", "3", "--version", "--bogus"}).action, GCommandLine::Action::Version);
    EXPECT_NE(HelpText().find("Usage: kvrn [OPTION]..."), std::string::npos);
    EXPECT_NE(HelpText().find("--seed N"), std::string::npos);
    // rfind from position 0 can match only at the very start, so 0 means the text begins this way;
    // what follows is left free.
    EXPECT_EQ(VersionText().rfind("kvrn (Corvanna) ", 0), 0u);
}

TEST(KvrnCommandLine, RefusesWhatItDoesNotUnderstand) {
    struct Case {
        std::vector<std::string_view> arguments;
        const char* error;
    };
    // "--seed" with nothing after it lacks an argument, while "--seed=" has an empty one and fails
    // as a number. "-1" after "--seed" is taken as its value, not as an option. 4294967296 is one
    // past the largest 32-bit seed.
    const Case cases[] = {
        {{"--bogus"}, "unrecognized option '--bogus'"},
        {{"--bogus=1"}, "unrecognized option '--bogus=1'"},
        {{"-s"}, "unrecognized option '-s'"},
        {{"play"}, "unexpected argument 'play'"},
        {{"--seed"}, "option '--seed' requires an argument"},
        {{"--hunt", "--area"}, "option '--area' requires an argument"},
        {{"--seed", "-1"}, "invalid seed '-1' (a whole number from 0 to 4294967295)"},
        {{"--seed", "4294967296"},
         "invalid seed '4294967296' (a whole number from 0 to 4294967295)"},
        {{"--seed", "12x"}, "invalid seed '12x' (a whole number from 0 to 4294967295)"},
        {{"--seed="}, "invalid seed '' (a whole number from 0 to 4294967295)"},
        {{"--hunt", "--area", "0"}, "invalid area '0' (1 to 5)"},
        {{"--hunt", "--area", "6"}, "invalid area '6' (1 to 5)"},
        {{"--area", "2"}, "option '--area' goes with '--hunt'"},
        {{"--help=yes"}, "option '--help' doesn't allow an argument"},
    };
    for (const Case& c : cases) {
        const GCommandLine line = Parse(c.arguments);
        EXPECT_EQ(line.action, GCommandLine::Action::Refuse) << c.error;
        EXPECT_EQ(line.error, c.error);
    }
    EXPECT_EQ(RefusalText(Parse({"--bogus"})),
              "kvrn: unrecognized option '--bogus'\nTry 'kvrn --help' for more information.\n");
}

TEST(KvrnCommandLine, TheHelpNamesTheHuntSwitches) {
    const std::string help = HelpText();
    EXPECT_NE(help.find("--hunt"), std::string::npos);
    EXPECT_NE(help.find("--area N"), std::string::npos);
}

} // namespace
