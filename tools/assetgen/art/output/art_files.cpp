/*
 * Makes all the art files by first queuing one job per file and then letting a few threads draw
 * from the queue. Each job returns its own path and bytes, and the results keep the queue's order
 * whichever thread finishes first.
 */
#include "tools/assetgen/art/output/art_files.h"

#include "tools/assetgen/art/output/animal_file.h"
#include "tools/assetgen/art/panorama/panorama_files.h"
#include "tools/assetgen/art/scenery/scene_files.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <string>
#include <thread>

namespace art {

std::vector<ArtFile> GenerateArtFiles() {
    std::vector<std::function<ArtFile()>> jobs;
    // Shared by reference among the panorama jobs, so it must outlive the threads.
    const Relief relief = MapRelief();
    for (int area = 1; area <= 5; ++area)
        jobs.push_back([area, &relief] {
            return ArtFile{"Images/BG0" + std::to_string(area) + ".bmp",
                           EncodePanorama(area, relief)};
        });
    for (Species s : {Species::Bear, Species::Ram, Species::Elk, Species::Moose})
        jobs.push_back([s] { return ArtFile{SpriteFileOf(s), EncodeAnimalFile(RenderAnimal(s))}; });

    for (int area = 1; area <= 4; ++area)
        jobs.push_back([area] {
            return ArtFile{"scene0" + std::to_string(area) + ".spf", EncodeAreaScene(area)};
        });
    jobs.push_back([] { return ArtFile{"scene05.spf", EncodeRangeScene()}; });

    std::vector<ArtFile> files(jobs.size());
    // An unknown core count is reported as 0 and gives 2 workers; 16 cores give 4.
    unsigned workers = std::max(2u, std::min(4u, std::thread::hardware_concurrency()));
    std::vector<std::thread> pool;
    std::atomic<std::size_t> next{0};
    for (unsigned w = 0; w < workers; ++w)
        pool.emplace_back([&] {
            // The atomic increment hands out each index once, so no two threads write the same
            // element.
            for (std::size_t i = next++; i < jobs.size(); i = next++)
                files[i] = jobs[i]();
        });
    for (std::thread& t : pool)
        t.join();
    return files;
}

} // namespace art
