// The files of the generated data directory, as the tests read them.
#pragma once

#include "tools/assetgen/core/bytes.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

namespace assetgen::testing {

// The test's environment names the data directory; without it, the one this
// build generates.
inline std::filesystem::path DataDirectory() {
    const char* dir = std::getenv("KVRN_DATA_DIR");
    return dir && *dir ? dir : KVRN_BUILT_DATA_DIR;
}

// The bytes of a generated file; a test fails (and gets nothing) when it is missing.
inline Bytes ReadGenerated(const std::string& name) {
    std::ifstream in(DataDirectory() / name, std::ios::binary);
    if (!in) {
        ADD_FAILURE() << "missing generated file " << (DataDirectory() / name);
        return {};
    }
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace assetgen::testing
