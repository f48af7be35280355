#include "game/system_info.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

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
    text << in.rdbuf();
    return text.str();
}

// The command line: the arguments, separated by spaces.
std::string CommandLine() {
    std::string raw = ReadAll("/proc/self/cmdline");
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

std::string Machine() {
    // The kernel's architecture name, from what the build targets.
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

std::string GSystem::ProcessorName(std::uint16_t architecture, const std::string& current) {
    switch (architecture) {
    case processor_architecture::Intel:
        return "Intel";
    case processor_architecture::Mips:
        return "MIPS";
    case processor_architecture::Alpha:
        return "Alpha";
    case processor_architecture::PowerPc:
        return "PowerPC";
    case processor_architecture::Unknown:
        return "Unknown";
    default:
        return current;
    }
}

std::uint16_t GSystem::ArchitectureOf(const std::string& machine) {
    if (machine == "x86_64" || machine == "i386" || machine == "i486" || machine == "i586" ||
        machine == "i686") {
        return processor_architecture::Intel;
    }
    if (machine.rfind("mips", 0) == 0) {
        return processor_architecture::Mips;
    }
    if (machine.rfind("alpha", 0) == 0) {
        return processor_architecture::Alpha;
    }
    if (machine.rfind("ppc", 0) == 0 || machine.rfind("powerpc", 0) == 0) {
        return processor_architecture::PowerPc;
    }
    return processor_architecture::Unknown;
}

GSystem::MemoryStatus GSystem::ParseMemInfo(const std::string& text) {
    MemoryStatus status;
    std::istringstream lines(text);
    std::string key;
    std::uint64_t kilobytes = 0;
    std::string unit;
    while (lines >> key >> kilobytes) {
        std::getline(lines, unit);
        if (key == "MemTotal:") {
            status.totalBytes = kilobytes * 1024;
        } else if (key == "MemAvailable:") {
            status.availableBytes = kilobytes * 1024;
        }
    }
    return status;
}

void GSystem::Gather() {
    commandLine = CommandLine();
    std::error_code error;
    currentDirectory = std::filesystem::current_path(error).string();
    // The buffer the directory is read into holds 255 characters and the end.
    if (currentDirectory.size() > 255) {
        currentDirectory.resize(255);
    }
    versionInfo.systemName = ReadFirstLine("/proc/sys/kernel/ostype");
    versionInfo.release = ReadFirstLine("/proc/sys/kernel/osrelease");
    versionInfo.version = ReadFirstLine("/proc/sys/kernel/version");
    platformName = versionInfo.systemName.empty()
                       ? std::string()
                       : versionInfo.systemName +
                             (versionInfo.release.empty() ? "" : " " + versionInfo.release);
    systemInfo.machine = Machine();
    systemInfo.processorArchitecture = ArchitectureOf(systemInfo.machine);
    systemInfo.processors = std::thread::hardware_concurrency();
    processorName = ProcessorName(systemInfo.processorArchitecture, processorName);
    memoryStatus = ParseMemInfo(ReadAll("/proc/meminfo"));
}
