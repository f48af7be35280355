#include "tools/assetgen/art/output/art_files.h"

#include "tools/assetgen/art/output/animal_file.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>

namespace art {

std::vector<ArtFile> GenerateArtFiles() {
    std::vector<std::function<ArtFile()>> jobs;
    for (Species s : {Species::Bear, Species::Ram, Species::Elk, Species::Moose})
        jobs.push_back([s] { return ArtFile{SpriteFileOf(s), EncodeAnimalFile(RenderAnimal(s))}; });

    std::vector<ArtFile> files(jobs.size());
    unsigned workers = std::max(2u, std::min(4u, std::thread::hardware_concurrency()));
    std::vector<std::thread> pool;
    std::atomic<std::size_t> next{0};
    for (unsigned w = 0; w < workers; ++w)
        pool.emplace_back([&] {
            for (std::size_t i = next++; i < jobs.size(); i = next++)
                files[i] = jobs[i]();
        });
    for (std::thread& t : pool)
        t.join();
    return files;
}

} // namespace art
