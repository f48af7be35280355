/*
 * Gives each test a temporary folder named after it, with a profile store whose ini file lies one
 * folder down and does not exist yet. The folder is emptied before the test and removed after it.
 * The free helpers read and write raw bytes, so tests can compare or plant exact file contents.
 */
#pragma once
// A profile store in a fresh folder per test.

#include "plat/profile.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

class StoreTest : public ::testing::Test {
protected:
    StoreTest() {
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    ~StoreTest() override {
        // The overload with an error code reports failure without throwing; an exception leaving a
        // destructor would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    std::string FileText() const {
        std::ifstream in(store_.Path(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    static std::filesystem::path FolderForThisTest() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(test->test_suite_name()) + "-" + test->name();
        // Names of parameterised tests contain slashes, which would split the path.
        for (char& c : name)
            if (c == '/')
                c = '_';
        return std::filesystem::temp_directory_path() / ("kvrn-roomsave-" + name);
    }

    // Must stay declared before store_, whose path is built from it.
    const std::filesystem::path folder_ = FolderForThisTest();
    plat::ProfileStore store_{folder_ / "Brindlewick" / "Tallowmere.ini"};
};

inline std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

#include "roomsave/core/trophy_set.h"

#include <ostream>

namespace roomsave {
// Readable failure messages for trophy sets.
inline void PrintTo(const GTrophySet& set, std::ostream* out) {
    for (std::size_t i = 0; i < kSpecies.size(); ++i)
        *out << kSpecies[i] << "{" << set.info[i] << "," << set.time[i] << "," << set.weight[i]
             << ",\"" << set.name[i] << "\"} ";
    *out << "check " << set.check;
}
} // namespace roomsave
