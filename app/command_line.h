#pragma once
// kvrn's command line, answered as GNU programs answer theirs: --help and
// --version print to standard output and end the program with status 0; an
// option that is not understood is named on standard error, with a pointer
// to --help, and ends it with status 2.

#include "game/run_options.h"

#include <span>
#include <string>
#include <string_view>

struct GCommandLine {
    enum class Action {
        Run,     // play, with options
        Help,    // print HelpText
        Version, // print VersionText
        Refuse,  // print error (and the pointer to --help), exit status 2
    };
    Action action = Action::Run;
    GRunOptions options;
    std::string error;
};

// The arguments after the program name.
GCommandLine ParseCommandLine(std::span<const std::string_view> arguments);

std::string HelpText();
std::string VersionText();
// The lines printed for a refused command line.
std::string RefusalText(const GCommandLine& refused);
