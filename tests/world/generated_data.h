#pragma once
// The generated data the real-map tests read: the folder KVRN_DATA_DIR names
// (empty when it is not set) and a whole file of it.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace worldtest {

inline std::filesystem::path GeneratedDataDir() {
    const char* dir = std::getenv("KVRN_DATA_DIR");
    return dir ? dir : "";
}

// The bytes of the file, none when it cannot be read.
inline std::vector<std::uint8_t> ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

} // namespace worldtest
