// assetgen_sounds DIRECTORY: writes every sound of the game into DIRECTORY, a
// folder of the data directory, and lists them there.

#include "tools/assetgen/core/files.h"
#include "tools/assetgen/sound/src/catalogue.h"
#include "tools/assetgen/sound/src/generate.h"

#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: assetgen_sounds DIRECTORY\n";
        return 2;
    }
    try {
        const std::filesystem::path directory = std::filesystem::path(argv[1]).lexically_normal();
        assetgen::sound::generateSounds(directory);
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
