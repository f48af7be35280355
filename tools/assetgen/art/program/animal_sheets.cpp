// assetgen_animal_sheets: the animals and trophy mounts alone, quickly, for
// judging the art while it is drawn.
//
//   assetgen_animal_sheets --sheets DIR
//       NAME_plain.png of the four animal files (2x, no writing) and
//       mounts.png (the four trophy mounts, 2x)
//   assetgen_animal_sheets --strips DIR
//       SPECIES_setN.png: every frame of one set side by side, 3x, with the
//       ground line marked under the frames
//   assetgen_animal_sheets --review DIR KEYFILE [DATA_DIR] [--only SPECIES,...]
//       single frames of all species and poses, 3x, shuffled and numbered,
//       and the trophy mounts (from DATA_DIR/control.spf when given), with
//       the key (which picture shows what) written to KEYFILE; --only keeps
//       the named species (bear, ram, elk, moose; "downed" adds the dying
//       and resting sets of every species)
#include "tools/assetgen/art/animals/animal_frames.h"
#include "tools/assetgen/art/animals/trophy_mount.h"
#include "tools/assetgen/art/output/animal_file.h"
#include "tools/assetgen/art/output/plain_sheet.h"
#include "tools/assetgen/core/contact_sheet.h"
#include "tools/assetgen/core/palette.h"
#include "tools/assetgen/core/sprite_file.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
const art::Species kAll[] = {art::Species::Bear, art::Species::Ram, art::Species::Elk,
                             art::Species::Moose};
const assetgen::Rgba kGround{112, 124, 84, 255};

std::vector<assetgen::DecodedSpriteFile> RenderAll() {
    std::vector<assetgen::DecodedSpriteFile> files(4);
    std::vector<std::thread> pool;
    for (int i = 0; i < 4; ++i)
        pool.emplace_back([i, &files] {
            auto t0 = std::chrono::steady_clock::now();
            auto frames = art::RenderAnimal(kAll[i]);
            auto bytes = art::EncodeAnimalFile(frames);
            files[std::size_t(i)] = *assetgen::CheckSpriteFile(bytes);
            double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            std::fprintf(stderr, "%s: %.2f s, %.1f pixels a metre\n", art::NameOf(kAll[i]), s,
                         frames.pixelsPerMetre);
        });
    for (auto& t : pool)
        t.join();
    return files;
}

assetgen::RgbaImage Zoomed(const assetgen::IndexedImage& img, int key, int zoom,
                           assetgen::Rgba ground) {
    assetgen::RgbaImage out(img.width * zoom, img.height * zoom, ground);
    const auto& pal = assetgen::MasterPalette();
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            std::uint8_t v = img.at(x / zoom, y / zoom);
            if (v != key)
                out.at(x, y) = {pal[v].r, pal[v].g, pal[v].b, 255};
        }
    return out;
}

assetgen::RgbaImage MountSheet() {
    struct Box {
        art::Species s;
        int w, h;
    };
    const Box boxes[] = {{art::Species::Bear, 170, 214},
                         {art::Species::Elk, 212, 196},
                         {art::Species::Moose, 232, 132},
                         {art::Species::Ram, 180, 140}};
    std::vector<assetgen::RgbaImage> mounts;
    int width = 8, height = 0;
    for (const Box& b : boxes) {
        mounts.push_back(art::RenderMount(b.s, b.w, b.h));
        width += mounts.back().width * 2 + 8;
        height = std::max(height, mounts.back().height * 2 + 16);
    }
    assetgen::RgbaImage sheet(width, height, {150, 120, 84, 255});
    int x = 8;
    for (const auto& m : mounts) {
        for (int y = 0; y < m.height * 2; ++y)
            for (int xx = 0; xx < m.width * 2; ++xx) {
                assetgen::Rgba c = m.at(xx / 2, y / 2);
                if (c.a >= 128)
                    sheet.at(x + xx, 8 + y) = {c.r, c.g, c.b, 255};
            }
        x += m.width * 2 + 8;
    }
    return sheet;
}

int Sheets(const fs::path& dir) {
    fs::create_directories(dir);
    auto files = RenderAll();
    const char* stems[] = {"bear", "sheep", "elk", "moose"};
    for (int i = 0; i < 4; ++i)
        assetgen::WritePng(art::PlainSheet(files[std::size_t(i)], 2, kGround),
                           dir / (std::string(stems[i]) + "_plain.png"));
    assetgen::WritePng(MountSheet(), dir / "mounts.png");
    return 0;
}

// Which species and sets a review shows: everything, or the species named
// and (with "downed") the dying and resting sets of the others.
struct ReviewFilter {
    bool all = true;
    bool species[4] = {false, false, false, false};
    bool downed = false;
    bool keeps(int species, int set) const {
        return all || this->species[species] || (downed && (set == 0 || set == 1 || set == 4));
    }
};

std::optional<ReviewFilter> ParseFilter(const std::string& list) {
    ReviewFilter f;
    f.all = false;
    std::size_t from = 0;
    while (from <= list.size()) {
        std::size_t to = std::min(list.find(',', from), list.size());
        std::string name = list.substr(from, to - from);
        bool known = name == "downed";
        f.downed = f.downed || known;
        for (int i = 0; i < 4; ++i)
            if (name == art::NameOf(kAll[i])) {
                f.species[i] = true;
                known = true;
            }
        if (!known)
            return std::nullopt;
        from = to + 1;
    }
    return f;
}

// Every set of every species as one strip of frames, 3x, for looking at
// the poses side by side while they are drawn.
int Strips(const fs::path& dir) {
    fs::create_directories(dir);
    auto files = RenderAll();
    for (int i = 0; i < 4; ++i)
        for (const auto& spec : art::AnimalSets()) {
            auto frames = files[std::size_t(i)].set(spec.set);
            if (frames.empty())
                continue;
            int width = 0, height = 0;
            for (const auto* f : frames) {
                width += f->image.width * 3 + 3;
                height = std::max(height, f->image.height * 3 + 3);
            }
            assetgen::RgbaImage strip(width, height, {40, 40, 48, 255});
            int x = 0;
            for (const auto* f : frames) {
                auto z = Zoomed(f->image, files[std::size_t(i)].keyIndex, 3, kGround);
                for (int yy = 0; yy < z.height; ++yy)
                    for (int xx = 0; xx < z.width; ++xx)
                        strip.at(x + xx, yy) = z.at(xx, yy);
                x += z.width + 3;
            }
            char name[64];
            std::snprintf(name, sizeof name, "%s_set%d.png", art::NameOf(kAll[i]), spec.set);
            assetgen::WritePng(strip, dir / name);
        }
    return 0;
}

int Review(const fs::path& dir, const fs::path& keyFile, const fs::path& dataDir,
           const ReviewFilter& filter) {
    fs::create_directories(dir);
    auto files = RenderAll();
    struct Pick {
        int species, set, frame;
    };
    std::vector<Pick> picks;
    // Each round of review gets its own order.
    unsigned seed = 7;
    for (char c : dir.filename().string())
        seed = seed * 31 + unsigned(c);
    std::mt19937 rng(seed);
    for (int i = 0; i < 4; ++i)
        for (const auto& spec : art::AnimalSets()) {
            auto frames = files[std::size_t(i)].set(spec.set);
            if (frames.empty() || !filter.keeps(i, spec.set))
                continue;
            // The dying set's last frame (lying dead) and one in its fall;
            // any one frame of the others.
            if (spec.set == 0) {
                picks.push_back({i, spec.set, int(frames.size()) - 1});
                picks.push_back({i, spec.set, int(frames.size()) / 2});
            } else {
                picks.push_back({i, spec.set, int(rng() % frames.size())});
            }
        }
    std::shuffle(picks.begin(), picks.end(), rng);
    std::ofstream key(keyFile);
    int n = 0;
    for (const Pick& p : picks) {
        const auto& file = files[std::size_t(p.species)];
        const auto* f = file.set(p.set)[std::size_t(p.frame)];
        char name[32];
        std::snprintf(name, sizeof name, "%03d.png", ++n);
        assetgen::WritePng(Zoomed(f->image, file.keyIndex, 3, kGround), dir / name);
        const char* setName = "";
        for (const auto& spec : art::AnimalSets())
            if (spec.set == p.set)
                setName = spec.name;
        key << name << "  " << art::NameOf(kAll[p.species]) << "  set " << p.set << " (" << setName
            << ") frame " << p.frame << "\n";
    }
    // The mounts, as the trophy room shows them (control set 59 of the
    // data directory), or rendered bare when there is none.
    const char* mountNames[] = {"bear", "elk", "moose", "ram"};
    std::optional<assetgen::DecodedSpriteFile> control;
    if (!dataDir.empty()) {
        std::ifstream in(dataDir / "control.spf", std::ios::binary);
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
        control = assetgen::CheckSpriteFile(bytes);
    }
    if (!filter.all)
        return 0;
    const art::Species mounts[] = {art::Species::Bear, art::Species::Elk, art::Species::Moose,
                                   art::Species::Ram};
    const int sizes[][2] = {{206, 226}, {212, 198}, {234, 134}, {180, 94}};
    std::vector<int> order = {0, 1, 2, 3};
    std::shuffle(order.begin(), order.end(), rng);
    for (int k = 0; k < 4; ++k) {
        int i = order[std::size_t(k)];
        assetgen::RgbaImage m;
        if (control && control->set(59).size() == 4) {
            const auto* f = control->set(59)[std::size_t(i)];
            m = assetgen::ToRgba(f->image, assetgen::MasterPalette(), control->keyIndex);
        } else {
            m = art::RenderMount(mounts[i], sizes[i][0], sizes[i][1]);
        }
        assetgen::RgbaImage out(m.width * 2, m.height * 2, {150, 120, 84, 255});
        for (int y = 0; y < out.height; ++y)
            for (int x = 0; x < out.width; ++x) {
                assetgen::Rgba c = m.at(x / 2, y / 2);
                if (c.a >= 128)
                    out.at(x, y) = {c.r, c.g, c.b, 255};
            }
        char name[32];
        std::snprintf(name, sizeof name, "mount%d.png", k + 1);
        assetgen::WritePng(out, dir / name);
        key << name << "  " << mountNames[i] << " trophy mount\n";
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 2 && args[0] == "--sheets")
        return Sheets(args[1]);
    if (args.size() == 2 && args[0] == "--strips")
        return Strips(args[1]);
    ReviewFilter filter;
    if (args.size() >= 5 && args[args.size() - 2] == "--only") {
        auto parsed = ParseFilter(args.back());
        if (!parsed) {
            std::fprintf(stderr, "unknown species in --only %s\n", args.back().c_str());
            return 2;
        }
        filter = *parsed;
        args.resize(args.size() - 2);
    }
    if ((args.size() == 3 || args.size() == 4) && args[0] == "--review")
        return Review(args[1], args[2], args.size() == 4 ? fs::path(args[3]) : fs::path(), filter);
    std::fprintf(stderr, "usage: assetgen_animal_sheets --sheets DIR | --strips DIR | --review DIR "
                         "KEYFILE [DATA_DIR] [--only SPECIES,...]\n");
    return 2;
}
