// The help document and the front end's read-me, written beside this file
// (data/docs) and copied into the data directory.
#include "tools/assetgen/core/files.h"
#include "tools/assetgen/data/data_set.h"

#include <stdexcept>

namespace assetgen {

void AddDocuments(DataSet& out) {
    const std::filesystem::path docs = KVRN_ASSETGEN_DOCS_DIR;
    for (auto [source, target] :
         {std::pair{"help.html", "kvrn.html"}, {"readme.txt", "readme.txt"}}) {
        auto bytes = ReadFile(docs / source);
        if (!bytes)
            throw std::runtime_error("missing document " + (docs / source).string());
        out.push_back({target, std::move(*bytes)});
    }
}

} // namespace assetgen
