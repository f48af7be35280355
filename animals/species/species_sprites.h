#pragma once
// GSpeciesSprites: the pictures of the four species. Each species' sprite
// file is read, and its drawing surface made on the display, only while the
// species is among the n nearest the hunter (n the hunt settings' animal
// count); the others are released. Animals of an unloaded species are not
// drawn and cannot be hit.

#include "ids/species.h"

#include <array>
#include <filesystem>
#include <memory>

class GGraphics;
class GSpriteMap;
class GSurface;

class GSpeciesSprites {
public:
    GSpeciesSprites();
    ~GSpeciesSprites();
    GSpeciesSprites(const GSpeciesSprites&) = delete;
    GSpeciesSprites& operator=(const GSpeciesSprites&) = delete;

    // "bear.spf", "sheep.spf", "elk.spf", "moose.spf".
    static const char* FileName(ids::Species species);

    // Loads the first `count` (at most 4) species of `order` that are not
    // loaded and releases the rest. A file that cannot be read leaves its
    // species unloaded.
    void Load(const std::array<ids::Species, ids::kSpeciesCount>& order, int count,
              GGraphics* display);
    void Release(ids::Species species);
    void ReleaseAll();

    bool Loaded(ids::Species species) const;
    GSpriteMap* Map(ids::Species species) const;
    GSurface* Surface(ids::Species species) const;

    // Where the files are found: the current directory (the data directory)
    // unless set.
    void SetDirectory(std::filesystem::path directory) { base = std::move(directory); }

private:
    struct Pictures {
        std::unique_ptr<GSpriteMap> map;
        std::unique_ptr<GSurface> surface;
    };
    bool LoadSpecies(ids::Species species, GGraphics* display);

    std::array<Pictures, ids::kSpeciesCount> pictures;
    std::filesystem::path base;
};
