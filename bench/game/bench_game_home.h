#pragma once
// Where the real game's benchmarks run it: a scratch home of their own (HOME
// and XDG_CONFIG_HOME, so no player's settings are read or written), the
// generated data as the working folder, the programs' resources and the
// headless backend on its test clock.

#include "plat/headless_backend.h"
#include "plat/resources.h"
#include "tools/assetgen/resources/program_resources.h"

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>

// Makes the home `prefix` and a random number under the temporary folder,
// enters the data folder and installs the backend. Null when the data folder
// cannot be entered (nothing is installed then); the caller removes `home`.
inline plat::HeadlessBackend* EnterBenchGameHome(const std::string& prefix,
                                                 std::filesystem::path& home) {
    const char* data = std::getenv("KVRN_DATA_DIR");
    const std::filesystem::path dataDir = data ? data : KVRN_BENCH_DATA_DIR;
    home =
        std::filesystem::temp_directory_path() / (prefix + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(home / ".config");
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home / ".config").c_str(), 1);
    std::error_code error;
    std::filesystem::current_path(dataDir, error);
    if (error)
        return nullptr;
    plat::RegisterResources(KvrnResources());
    plat::HeadlessBackend* backend = &plat::InstallHeadlessBackend();
    backend->SetClock(100000);
    return backend;
}
