/*
 * Turns raw facts about the running system into the fields of a GSystem. Gather reads the facts
 * once from the platform layer and passes them through the static helpers: the machine name
 * becomes an architecture code, the code becomes a processor name, and the memory report becomes
 * byte counts.
 */
#include "game/system_info.h"

#include "plat/system_facts.h"

#include <filesystem>
#include <sstream>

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
        // Gather never ends here, since ArchitectureOf returns only the codes listed above.
        return current;
    }
}

std::uint16_t GSystem::ArchitectureOf(const std::string& machine) {
    if (machine == "x86_64" || machine == "i386" || machine == "i486" || machine == "i586" ||
        machine == "i686") {
        return processor_architecture::Intel;
    }
    // Searching from position 0 matches only at the start of the name, so "mips64" passes too.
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
    // /proc/meminfo counts in kibibytes ("kB").
    constexpr std::uint64_t kBytesPerKilobyte = 1024;
    MemoryStatus status;
    std::istringstream lines(text);
    std::string key;
    std::uint64_t kilobytes = 0;
    std::string unit;
    // For "MemTotal: 2048 kB" this reads the key and 2048, stored as 2097152 bytes. The loop stops
    // at the end of the text or at the first line whose second word is no number; a total not met
    // by then stays 0.
    while (lines >> key >> kilobytes) {
        // Takes the rest of the line; otherwise "kB" would be read as the next key.
        std::getline(lines, unit);
        if (key == "MemTotal:") {
            status.totalBytes = kilobytes * kBytesPerKilobyte;
        } else if (key == "MemAvailable:") {
            status.availableBytes = kilobytes * kBytesPerKilobyte;
        }
    }
    return status;
}

void GSystem::Gather() {
    const plat::SystemFacts facts = plat::ReadSystemFacts();
    commandLine = facts.commandLine;
    std::error_code error;
    // With an error code, a failure gives an empty path instead of an exception.
    currentDirectory = std::filesystem::current_path(error).string();
    // The buffer the directory is read into holds 255 characters and the end.
    constexpr std::size_t kDirectoryBufferLength = 255;
    if (currentDirectory.size() > kDirectoryBufferLength) {
        currentDirectory.resize(kDirectoryBufferLength);
    }
    versionInfo.systemName = facts.kernelName;
    versionInfo.release = facts.kernelRelease;
    versionInfo.version = facts.kernelVersion;
    // Without a system name the release is dropped too.
    platformName = versionInfo.systemName.empty()
                       ? std::string()
                       : versionInfo.systemName +
                             (versionInfo.release.empty() ? "" : " " + versionInfo.release);
    systemInfo.machine = facts.machine;
    systemInfo.processorArchitecture = ArchitectureOf(systemInfo.machine);
    systemInfo.processors = facts.processors;
    processorName = ProcessorName(systemInfo.processorArchitecture, processorName);
    memoryStatus = ParseMemInfo(facts.memoryReport);
}
