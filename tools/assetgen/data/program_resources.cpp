#include "tools/assetgen/data/data_set.h"

namespace assetgen {

std::vector<ProgramResource> ProgramResources(Program program) {
    std::vector<ProgramResource> out;
    return out;
}

} // namespace assetgen
