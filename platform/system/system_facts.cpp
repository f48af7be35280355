/*
 * Collects a snapshot of the system, processor and memory from Linux's /proc files, the compiler's
 * target macros and the standard library; a fact that cannot be read comes back empty or 0.
 */
#include "plat/system_facts.h"

#include <fstream>
#include <sstream>
#include <thread>

namespace plat {
namespace {

std::string ReadFirstLine(const char* path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}

std::string ReadAll(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    // The stream is read to its end, because files in /proc generally report a size of 0.
    text << in.rdbuf();
    return text.str();
}

// The command line: the arguments, separated by spaces.
std::string CommandLine() {
    std::string raw = ReadAll("/proc/self/cmdline");
    // Each argument ends in a NUL: "game\0-w\0" loses the last one and becomes "game -w".
    while (!raw.empty() && raw.back() == '\0') {
        raw.pop_back();
    }
    for (char& c : raw) {
        if (c == '\0') {
            c = ' ';
        }
    }
    return raw;
}

// Names the target of the build: a 32-bit x86 program says i686 even on a 64-bit kernel.
std::string Machine() {
#if defined(__x86_64__)
    return "x86_64";
#elif defined(__i386__)
    return "i686";
#elif defined(__aarch64__)
    return "aarch64";
#elif defined(__arm__)
    return "arm";
#elif defined(__mips__)
    return "mips";
#elif defined(__alpha__)
    return "alpha";
#elif defined(__powerpc64__)
    return "ppc64";
#elif defined(__powerpc__)
    return "ppc";
#else
    return "";
#endif
}

} // namespace

SystemFacts ReadSystemFacts() {
    SystemFacts facts;
    facts.commandLine = CommandLine();
    facts.kernelName = ReadFirstLine("/proc/sys/kernel/ostype");
    facts.kernelRelease = ReadFirstLine("/proc/sys/kernel/osrelease");
    facts.kernelVersion = ReadFirstLine("/proc/sys/kernel/version");
    facts.machine = Machine();
    facts.processors = std::thread::hardware_concurrency();
    facts.memoryReport = ReadAll("/proc/meminfo");
    return facts;
}

} // namespace plat
