// assetgen_art_gen: draws the panoramas, the scene files and the animal files
// into the data directory, and optionally PNG contact sheets of them.
//
//   assetgen_art_gen --out DIR [--preview DIR]
#include "tools/assetgen/art/output/art_files.h"
#include "tools/assetgen/art/output/plain_sheet.h"
#include "tools/assetgen/art/output/scene_preview.h"
#include "tools/assetgen/art/weapon_sets.h"
#include "tools/assetgen/core/contact_sheet.h"
#include "tools/assetgen/core/files.h"
#include "tools/assetgen/core/sprite_file.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

int Usage() {
    std::fprintf(stderr, "usage: assetgen_art_gen --out DIR [--preview DIR]\n");
    return 2;
}

void WritePreview(const art::ArtFile& file, const std::filesystem::path& dir) {
    std::filesystem::path name = file.path;
    std::string stem = name.stem().string();
    if (name.extension() == ".spf") {
        auto decoded = assetgen::CheckSpriteFile(file.bytes);
        if (decoded)
            assetgen::WritePng(assetgen::ContactSheet(*decoded, name.filename().string()),
                               dir / (stem + ".png"));
        // The same frames without any writing, for judging the pictures alone.
        if (decoded)
            assetgen::WritePng(art::PlainSheet(*decoded, 2, {112, 124, 84, 255}),
                               dir / (stem + "_plain.png"));
        if (decoded)
            assetgen::WritePng(art::PlainSheet(*decoded, 3, {112, 124, 84, 255}, 3),
                               dir / (stem + "_keys.png"));
    }
}

} // namespace

int main(int argc, char** argv) {
    try {
        std::string out, preview;
        for (int i = 1; i + 1 < argc; i += 2) {
            std::string opt = argv[i];
            if (opt == "--out")
                out = argv[i + 1];
            else if (opt == "--preview")
                preview = argv[i + 1];
            else
                return Usage();
        }
        if (out.empty() || argc % 2 == 0)
            return Usage();
        std::vector<art::ArtFile> files = art::GenerateArtFiles();
        std::vector<std::string> written;
        for (const art::ArtFile& f : files) {
            assetgen::WriteFile(std::filesystem::path(out) / f.path, f.bytes);
            written.push_back(f.path);
            if (!preview.empty())
                WritePreview(f, preview);
        }
        assetgen::WriteFileList(out, "art", std::move(written));
        if (!preview.empty()) {
            // The weapon sets go into control.spf, which the interface
            // generator assembles; preview them on their own here.
            assetgen::SpriteFileBuilder weapons(assetgen::pal::kBlack);
            art::AddWeaponSets(weapons);
            WritePreview({"weapons.spf", weapons.encode()}, preview);
            art::WriteScenePreviews(out, preview);
        }
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "assetgen_art_gen: %s\n", e.what());
        return 1;
    }
}
