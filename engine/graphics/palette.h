#pragma once
// GPalette: a palette taken from a picture or a sprite file, with the
// transparent index of its source, that can be made a surface's palette.

#include "engine/base/object.h"
#include "plat/display.h"

#include <memory>
#include <vector>

class GImageData;
class GSpriteMap;
class GSurface;

class GPalette : public GObject {
public:
    bool CreateFromImage(const GImageData& image);
    bool CreateFromSpriteMap(const GSpriteMap& map);
    // Makes the palette the surface's (on the primary: the display's) and sets
    // the key index as the surface's transparent colour.
    bool ApplyTo(GSurface* surface) const;

    const std::vector<plat::PaletteEntry>& Entries() const { return entries; }
    int KeyIndex() const { return keyIndex; }

private:
    std::vector<plat::PaletteEntry> entries; // the logical palette
    int keyIndex = 0;
};
