// assetgen: writes the game's data directory, PNG previews of it, or the C++
// source of a program's compiled-in resources.
//
//   assetgen --out DIR
//   assetgen --preview DIR [DATA_DIR]   (DATA_DIR: also preview the files other
//                                        generators wrote there)
//   assetgen --preview-bitmaps DIR ID...  (only these program bitmaps of the game)
//   assetgen --resources game|install FILE.cpp
#include "tools/assetgen/core/files.h"
#include "tools/assetgen/data/data_set.h"
#include "tools/assetgen/data/preview.h"
#include "tools/assetgen/data/resource_source.h"

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: assetgen --out DIR | --preview DIR [DATA_DIR] | --preview-bitmaps DIR "
                 "ID... | --resources game|install FILE.cpp\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    try {
        std::string mode = argc > 1 ? argv[1] : "";
        if (mode == "--out" && argc == 3) {
            std::vector<std::string> written;
            for (const auto& f : assetgen::GenerateGameData()) {
                assetgen::WriteFile(std::filesystem::path(argv[2]) / f.path, f.bytes);
                written.push_back(std::filesystem::path(f.path).generic_string());
            }
            assetgen::WriteFileList(argv[2], "assetgen", std::move(written));
            return 0;
        }
        if (mode == "--preview" && (argc == 3 || argc == 4)) {
            assetgen::WritePreviews(argv[2], argc == 4 ? argv[3] : "");
            return 0;
        }
        if (mode == "--preview-bitmaps" && argc >= 4) {
            std::vector<int> ids;
            for (int i = 3; i < argc; ++i)
                ids.push_back(std::stoi(argv[i]));
            std::filesystem::create_directories(argv[2]);
            return assetgen::WriteBitmapPreviews(argv[2], ids) ? 0 : 1;
        }
        if (mode == "--resources" && argc == 4) {
            std::string which = argv[2];
            if (which != "game" && which != "install")
                return Usage();
            auto program = which == "game" ? assetgen::Program::Game : assetgen::Program::Install;
            assetgen::WriteText(argv[3], assetgen::ResourceSource(program));
            return 0;
        }
        return Usage();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "assetgen: %s\n", e.what());
        return 1;
    }
}
