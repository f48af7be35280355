#pragma once
// A fresh, empty folder per test, removed afterwards. The process id keeps
// test runs of several build trees at once apart.

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

class TempFolder {
public:
    // Under base when given (a memory file system keeps tests that write
    // thousands of times from waiting on the disk).
    explicit TempFolder(const std::filesystem::path& base = {}) {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(test->test_suite_name()) + "-" + test->name();
        for (char& c : name)
            if (c == '/')
                c = '_';
        path_ = (base.empty() ? std::filesystem::temp_directory_path() : base) /
                ("kvrn-profile-" + std::to_string(::getpid()) + "-" + name);
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// /dev/shm when the machine has it, else the usual temporary folder.
inline std::filesystem::path MemoryFolder() {
    std::error_code ignored;
    return std::filesystem::is_directory("/dev/shm", ignored) ? std::filesystem::path("/dev/shm")
                                                              : std::filesystem::path();
}

// Names made of every printable test parameter would be unreadable; cases
// print as their label.
template <typename Case>
auto PrintTo(const Case& c, std::ostream* out) -> decltype(c.label, void()) {
    *out << c.label;
}

inline std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}
