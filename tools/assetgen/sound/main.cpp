// assetgen_sounds DIRECTORY: writes every sound of the game into DIRECTORY, a
// folder of the data directory, and lists them there; the spoken remarks are
// spread over the processors, each share in a process of its own (this
// program again, in the second form).
// assetgen_sounds --remarks SHARE SHARES DIRECTORY: writes one share of the
// remarks.

#include "plat/process.h"
#include "tools/assetgen/core/files.h"
#include "tools/assetgen/sound/src/catalogue.h"
#include "tools/assetgen/sound/src/generate.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kMostShares = 8;

assetgen::sound::RemarkShares SharesInProcesses(const std::filesystem::path& directory) {
    assetgen::sound::RemarkShares remarks;
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return remarks; // written here, in one share
    remarks.shares =
        std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMostShares);
    const int shares = remarks.shares;
    remarks.write = [self, directory, shares](int share) {
        plat::ProcessRequest request;
        request.program = self;
        request.arguments = {"--remarks", std::to_string(share), std::to_string(shares),
                             directory.string()};
        const auto status = plat::RunAndWait(request);
        if (!status || *status != 0)
            throw std::runtime_error("the remarks of share " + std::to_string(share) +
                                     " could not be written");
    };
    return remarks;
}

} // namespace

int main(int argc, char** argv) {
    const bool share = argc == 5 && std::string(argv[1]) == "--remarks";
    if (argc != 2 && !share) {
        std::cerr << "usage: assetgen_sounds DIRECTORY\n";
        return 2;
    }
    try {
        if (share) {
            const int index = std::stoi(argv[2]);
            const int shares = std::stoi(argv[3]);
            if (shares < 1 || index < 0 || index >= shares)
                throw std::invalid_argument("no such share");
            assetgen::sound::writeRemarks(argv[4], index, shares);
            return 0;
        }
        const std::filesystem::path directory = std::filesystem::path(argv[1]).lexically_normal();
        assetgen::sound::generateSounds(directory, SharesInProcesses(directory));
        // The list is the data directory's: names relative to it.
        const std::filesystem::path folder =
            directory.has_filename() ? directory.filename() : directory.parent_path().filename();
        std::vector<std::string> written;
        for (const auto& entry : assetgen::sound::soundCatalogue())
            written.push_back((folder / std::string(entry.file)).generic_string());
        const std::filesystem::path data = directory.has_filename()
                                               ? directory.parent_path()
                                               : directory.parent_path().parent_path();
        assetgen::WriteFileList(data, "sounds", std::move(written));
    } catch (const std::exception& e) {
        std::cerr << "assetgen_sounds: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
