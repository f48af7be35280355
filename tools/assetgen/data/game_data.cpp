#include "tools/assetgen/core/files.h"
#include "tools/assetgen/data/data_set.h"

#include <future>
#include <stdexcept>

namespace assetgen {

DataSet GenerateGameData() {
    // Each maker writes its own files: run them side by side, keep a fixed order.
    using FileMaker = void (*)(DataSet&);
    const FileMaker makers[] = {AddMapFiles,        AddFonts,     AddPictures, AddControlSprites,
                                AddOverheadSprites, AddDocuments, AddIcons};
    std::vector<std::future<DataSet>> running;
    for (FileMaker make : makers)
        running.push_back(std::async(std::launch::async, [make] {
            DataSet files;
            make(files);
            return files;
        }));
    DataSet all;
    for (auto& r : running)
        for (auto& f : r.get())
            all.push_back(std::move(f));
    return all;
}

void AddFonts(DataSet& out) {
    // The game's text layer loads these; Mono Bold stands in for Courier.
    const char* files[] = {"LiberationMono-Bold.ttf", "LiberationSans-Regular.ttf",
                           "LiberationSans-Bold.ttf"};
    for (const char* name : files) {
        std::string source = std::string("/usr/share/fonts/truetype/liberation2/") + name;
        auto bytes = ReadFile(source);
        if (!bytes)
            throw std::runtime_error("missing font " + source + " (package fonts-liberation2)");
        out.push_back({std::string("fonts/") + name, std::move(*bytes)});
    }
}

} // namespace assetgen
