#pragma once
// Starting other programs: never through a shell, so no argument can change
// what is run. A program that cannot be started is reported at once.

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace plat {

struct ProcessRequest {
    std::filesystem::path program;          // absolute, or found on PATH when it has no '/'
    std::vector<std::string> arguments;     // not including the program itself
    std::filesystem::path workingDirectory; // empty: the caller's current directory
};

// Starts the program and lets it run on its own (it is reaped in the
// background). False when it could not be started (missing, not executable,
// bad working directory).
bool StartDetached(const ProcessRequest& request);

// Starts the program and waits for it. Its exit status, or nothing when it
// could not be started or ended by a signal.
std::optional<int> RunAndWait(const ProcessRequest& request);

// Opens a document (the help, the read-me) with the desktop's opener
// (xdg-open). False when the document is missing, no opener can be started,
// or the opener reports within a moment that nothing could open it; an opener
// still at work after that moment is taken to have opened it.
bool OpenWithDesktop(const std::filesystem::path& document);

// As OpenWithDesktop, with the opener program and the moment given (tests).
bool OpenWithOpener(const std::filesystem::path& opener, const std::filesystem::path& document,
                    std::chrono::milliseconds patience);

} // namespace plat

namespace plat {

// True when the program runs with the superuser's rights.
bool RunningAsRoot();

} // namespace plat
