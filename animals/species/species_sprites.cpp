/*
 * Keeps the sprite map and surface of the species a hunt needs and drops the others. Load decides
 * by an ordered list what stays; LoadSpecies reads a file, decodes it and builds the surface. A
 * species counts as loaded only with both parts present, and the getters lend out pointers that
 * end with Release.
 */
#include "animals/species/species_sprites.h"

#include "engine/data/data.h"
#include "engine/graphics/sprite_map.h"
#include "engine/graphics/surface.h"
#include "plat/files.h"

#include <algorithm>

GSpeciesSprites::GSpeciesSprites() = default;
GSpeciesSprites::~GSpeciesSprites() {
    ReleaseAll();
}

// These are names of files on disk, so the ram's differs from its display name.
const char* GSpeciesSprites::FileName(ids::Species species) {
    switch (species) {
    case ids::Species::Bear:
        return "bear.spf";
    case ids::Species::Ram:
        return "sheep.spf";
    case ids::Species::Elk:
        return "elk.spf";
    case ids::Species::Moose:
        break;
    }
    return "moose.spf";
}

// The first count entries of order are wanted and the rest released. The order should name each
// species once, since one left out would keep whatever it has.
void GSpeciesSprites::Load(const std::array<ids::Species, ids::kSpeciesCount>& order, int count,
                           GGraphics* display) {
    const int n = std::clamp(count, 0, ids::kSpeciesCount);
    // Releasing comes first, so old pictures don't sit in memory beside the new ones.
    for (int i = n; i < ids::kSpeciesCount; ++i)
        Release(order[i]);
    // Pictures already present are kept. A failed load isn't reported here; that species stays
    // unloaded and is tried again on the next call.
    for (int i = 0; i < n; ++i)
        if (!Loaded(order[i]))
            LoadSpecies(order[i], display);
}

bool GSpeciesSprites::LoadSpecies(ids::Species species, GGraphics* display) {
    Pictures& p = pictures[ids::SpeciesIndex(species)];
    // Map and surface are built in locals and stored only once both succeed, so a failure at any
    // step leaves the species' entry as it was.
    auto map = std::make_unique<GSpriteMap>();
    const auto found = plat::FindGameFile(FileName(species), base);
    GData file;
    if (!found || !file.Open(found->string(), GData::modeRead))
        return false;
    const std::vector<std::uint8_t> bytes = file.ReadRest();
    file.Close();
    if (!map->LoadFromBytes(bytes))
        return false;
    auto surface = std::make_unique<GSurface>();
    if (!surface->CreateFromSpriteMap(display, map.get()))
        return false;
    p.map = std::move(map);
    p.surface = std::move(surface);
    return true;
}

void GSpeciesSprites::Release(ids::Species species) {
    Pictures& p = pictures[ids::SpeciesIndex(species)];
    p.surface.reset();
    p.map.reset();
}

void GSpeciesSprites::ReleaseAll() {
    for (ids::Species s : ids::kAllSpecies)
        Release(s);
}

bool GSpeciesSprites::Loaded(ids::Species species) const {
    const Pictures& p = pictures[ids::SpeciesIndex(species)];
    return p.map != nullptr && p.surface != nullptr;
}

// Null while the species isn't loaded. The object stays owned here, so fetch it again after a Load
// or Release.
GSpriteMap* GSpeciesSprites::Map(ids::Species species) const {
    return pictures[ids::SpeciesIndex(species)].map.get();
}

GSurface* GSpeciesSprites::Surface(ids::Species species) const {
    return pictures[ids::SpeciesIndex(species)].surface.get();
}
