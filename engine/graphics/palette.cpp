/*
 * Copies the colours and transparent index of an image or a sprite map, and puts them on a
 * surface. One of the two create methods has to succeed before ApplyTo can do anything, since it
 * refuses an empty palette.
 */
#include "engine/graphics/palette.h"

#include "engine/graphics/image_data.h"
#include "engine/graphics/sprite_map.h"
#include "engine/graphics/surface.h"

bool GPalette::CreateFromImage(const GImageData& image) {
    const int count = image.ColourCount();
    // A source without a colour table leaves the earlier palette untouched.
    if (count <= 0)
        return false;
    std::vector<GColour> colours(static_cast<std::size_t>(count));
    const int got = image.GetColours(0, count, colours.data());
    entries.clear();
    for (int i = 0; i < got; ++i)
        entries.push_back({colours[i].red, colours[i].green, colours[i].blue, 0});
    keyIndex = image.GetKeyIndex();
    return !entries.empty();
}

bool GPalette::CreateFromSpriteMap(const GSpriteMap& map) {
    // The map's palette holds four bytes per colour, so fewer than four bytes make no colour and
    // 1024 make 256.
    const int size = map.Palette() ? static_cast<int>(map.Palette()->size()) : 0;
    if (size <= 3)
        return false;
    std::vector<GColour> colours(static_cast<std::size_t>(size / 4));
    const int got = map.GetColours(size / 4, colours.data());
    entries.clear();
    for (int i = 0; i < got && i < 256; ++i)
        entries.push_back({colours[i].red, colours[i].green, colours[i].blue, 0});
    keyIndex = map.KeyIndex();
    return !entries.empty();
}

bool GPalette::ApplyTo(GSurface* surface) const {
    if (surface == nullptr || surface->Raw() == nullptr || entries.empty())
        return false;
    auto palette =
        std::make_shared<plat::Palette>(entries.data(), static_cast<int>(entries.size()));
    // A lost surface is restored first; if that fails, neither its palette nor its key index is
    // changed.
    if (surface->IsLost() && surface->Restore() != 0)
        return false;
    surface->Raw()->SetPalette(std::move(palette));
    surface->SetKeyIndex(keyIndex);
    return true;
}
