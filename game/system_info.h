#pragma once
// GSystem: what the game learns about the machine at start — its command
// line, current directory, operating system, processor and memory. It is
// gathered once and kept for diagnosis; nothing in the game decides by it.

#include "engine/base/object.h"

#include <cstdint>
#include <string>

// Processor architecture codes, as the processor name is chosen from them.
namespace processor_architecture {
inline constexpr std::uint16_t Intel = 0;
inline constexpr std::uint16_t Mips = 1;
inline constexpr std::uint16_t Alpha = 2;
inline constexpr std::uint16_t PowerPc = 3;
inline constexpr std::uint16_t Unknown = 0xFFFF;
} // namespace processor_architecture

class GSystem : public GObject {
public:
    // The operating system: kernel name and release ("Linux 6.1.0"), empty
    // fields when they cannot be read.
    struct VersionInfo {
        std::string systemName;
        std::string release;
        std::string version;
    };
    struct SystemInfo {
        std::uint16_t processorArchitecture = processor_architecture::Unknown;
        std::string machine; // the kernel's name for it ("x86_64")
        unsigned processors = 0;
    };
    struct MemoryStatus {
        std::uint64_t totalBytes = 0;
        std::uint64_t availableBytes = 0;
    };

    std::string commandLine;
    std::string currentDirectory;
    std::string platformName;
    std::string processorName = "Unknown";
    VersionInfo versionInfo;
    SystemInfo systemInfo;
    MemoryStatus memoryStatus;

    // Fills every field from the running system.
    void Gather();
    // The processor name for an architecture code; any other code keeps current.
    static std::string ProcessorName(std::uint16_t architecture, const std::string& current);
    // The architecture code of a kernel machine name.
    static std::uint16_t ArchitectureOf(const std::string& machine);
    // Total and available memory from the text of /proc/meminfo.
    static MemoryStatus ParseMemInfo(const std::string& text);
};
