#pragma once
// What the running system says about itself, read from the kernel's files:
// the program's command line, the kernel's name, release and version, the
// machine name, the processors and the memory figures. Fields that cannot be
// read stay empty.

#include <string>

namespace plat {

struct SystemFacts {
    // The arguments, separated by spaces.
    std::string commandLine;
    std::string kernelName;    // "Linux"
    std::string kernelRelease; // "6.1.0-13-amd64"
    std::string kernelVersion;
    // The architecture the program was built for, by the kernel's name
    // ("x86_64"), empty when unknown.
    std::string machine;
    unsigned processors = 0;
    // The text of the kernel's memory report ("MemTotal: ... kB" lines).
    std::string memoryReport;
};

SystemFacts ReadSystemFacts();

} // namespace plat
