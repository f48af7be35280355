#pragma once
// The utility's command line: the trophy and settings operations of the
// dialog without a display.
//
//   roomsave --show | --backup | --restore | --export FILE [--force]
//            | --import FILE | -h | --help | --version
//
// Exit status 0 on success, 1 when the operation failed (nothing changed),
// 2 for a command line that is not understood.

#include "plat/profile.h"

#include <ostream>
#include <span>
#include <string>

namespace roomsave {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;

// arguments excludes the program name and is not empty.
int RunCommandLine(std::span<const std::string> arguments, plat::ProfileStore& store,
                   std::ostream& out, std::ostream& err);

} // namespace roomsave
