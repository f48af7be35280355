#pragma once
// GSpriteMap: a loaded sprite file — a 48-byte header, 272-byte component
// records (one per frame), a palette block and a pixel area holding each
// frame's bottom-up, 4-byte-padded rows. All frames are copied at once onto
// one surface of the header's size (FillSurface); sprites then draw from it.
//
// The file is outside input. Load refuses a file that is cut short or whose
// counts or sizes cannot be true; a frame whose rectangle leaves the surface or
// whose pixels leave the pixel area is skipped (it is not one of the map's
// components).

#include "engine/data/component.h"
#include "engine/graphics/frame.h"
#include "engine/graphics/image_data.h"

#include <array>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class GSurface;

class GSpriteMap : public GObject {
public:
    static constexpr std::size_t headerSize = 48;
    // The largest sprite surface a file may ask for.
    static constexpr int maxSurfaceSide = 16384;
    static constexpr long long maxSurfacePixels = 64LL * 1024 * 1024;

    GSpriteMap();

    // Reads a sprite file (a game name, found without regard to case).
    bool Load(const std::string& path);
    // Reads a sprite file held in memory; FillSurface then copies from a kept copy.
    bool LoadFromBytes(std::span<const std::uint8_t> bytes);

    // Copies every frame onto the surface, which must have the header's size.
    bool FillSurface(GSurface* surface);
    // Appends a new frame for every component of the set, in file order.
    bool GetFrames(int frameSet, std::list<std::unique_ptr<GFrame>>& out) const;
    // The index at pixel (x, y) of the frame as it stands on the surface, or -1.
    int GetPixel(int frameId, int x, int y, GSurface* surface) const;
    // The first count palette entries as (red, green, blue, 0).
    int GetColours(int count, GColour* out) const;
    void DeleteComponents();

    int ComponentCount() const { return HeaderField(12); }
    int PaletteSize() const { return HeaderField(24); }
    int SurfaceWidth() const { return HeaderField(32); }
    int SurfaceHeight() const { return HeaderField(36); }
    int KeyIndex() const { return HeaderField(44); }
    void SetKeyIndex(int index) { SetHeaderField(44, index); }

    const std::vector<std::unique_ptr<GComponent>>& Components() const { return components; }
    const std::optional<std::vector<std::uint8_t>>& Palette() const { return palette; }
    const std::string& Path() const { return path; }

private:
    int HeaderField(std::size_t offset) const;
    void SetHeaderField(std::size_t offset, int value);
    bool FillFromBytes(GSurface* surface, std::span<const std::uint8_t> file) const;

    std::array<std::uint8_t, headerSize> header{};
    std::vector<std::unique_ptr<GComponent>> components;
    std::string path;
    std::optional<std::vector<std::uint8_t>> palette;
    std::vector<std::uint8_t> keptBytes; // the file, when it was loaded from memory
};
