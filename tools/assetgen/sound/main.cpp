// assetgen_sounds DIRECTORY: writes every sound of the game into DIRECTORY.

#include "tools/assetgen/sound/src/generate.h"

#include <exception>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: assetgen_sounds DIRECTORY\n";
        return 2;
    }
    try {
        assetgen::sound::generateSounds(argv[1]);
    } catch (const std::exception& e) {
        std::cerr << "assetgen_sounds: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
