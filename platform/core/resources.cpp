/*
 * Maps a resource kind and number to the bytes registered for them.
 */
#include "plat/resources.h"

#include <map>
#include <utility>

namespace plat {
namespace {

std::map<std::pair<ResourceKind, int>, std::span<const std::uint8_t>>& Registry() {
    // Built on first use, so registration works even during static initialisation.
    static std::map<std::pair<ResourceKind, int>, std::span<const std::uint8_t>> registry;
    return registry;
}

} // namespace

// A repeated kind and id replaces the earlier entry. Only a view is stored, so the bytes must
// outlive it.
void RegisterResources(std::span<const ResourceEntry> table) {
    for (const ResourceEntry& entry : table)
        Registry()[{entry.kind, entry.id}] = std::span<const std::uint8_t>(entry.bytes, entry.size);
}

std::optional<std::span<const std::uint8_t>> FindResource(ResourceKind kind, int id) {
    auto it = Registry().find({kind, id});
    if (it == Registry().end())
        return std::nullopt;
    return it->second;
}

void ClearResources() {
    Registry().clear();
}

} // namespace plat
