/*
 * Builds the list of bitmaps, cursor and icon for each program. The bitmaps are drawn in 32 bits,
 * reduced to indexed colours and encoded, while the cursor and icon keep their 32 bits.
 * ProgramResources calls the drawing functions anew each time, so a caller that needs the list
 * repeatedly should keep it.
 */
#include "ids/resources.h"
#include "tools/assetgen/core/bmp.h"
#include "tools/assetgen/core/quantise.h"
#include "tools/assetgen/data/data_set.h"
#include "tools/assetgen/data/pictures/pictures.h"

#include <algorithm>

namespace assetgen {
namespace {

IndexedImage Indexed(const RgbaImage& picture) {
    return Quantise(picture, PictureColours().withDither(true, 10));
}

Bytes Bitmap(const RgbaImage& picture) {
    return EncodeBitmapResource(Indexed(picture));
}

// A dialog background tiled by the game never shows its last row: the first
// row repeats there. Make the picture say so, whatever the dithering did.
Bytes TiledBitmap(const RgbaImage& picture) {
    IndexedImage img = Indexed(picture);
    // Has to follow the quantising, since dithering can give equal rows different indices. At 640
    // x 480 it copies 640 indices to offset 306560.
    std::copy_n(img.pixels.begin(), img.width, img.pixels.end() - img.width);
    return EncodeBitmapResource(img);
}

// Writes a four-byte tag, the hotspot as two 16-bit numbers and then the picture, which therefore
// starts at byte 8.
Bytes Cursor(const RgbaImage& image, int hotX, int hotY) {
    Bytes out = {'K', 'C', 'U', 'R'};
    PutU16(out, std::uint32_t(hotX));
    PutU16(out, std::uint32_t(hotY));
    Bytes bmp = EncodeBmp32(image);
    out.insert(out.end(), bmp.begin(), bmp.end());
    return out;
}

} // namespace

std::vector<ProgramResource> ProgramResources(Program program) {
    using namespace pictures;
    std::vector<ProgramResource> out;
    if (program == Program::Game) {
        // Holds the pictures that need neither arguments nor a repeated row; the others are added
        // one by one below.
        const std::pair<int, RgbaImage (*)()> bitmaps[] = {
            {resource_id::Lodge, Lodge},           {resource_id::OverheadMap, OverheadScreen},
            {resource_id::TrophyRoom, TrophyWall}, {resource_id::LoadingPanel, LoadingPanel},
            {resource_id::MapToolBar, MapToolBar}, {resource_id::Plaque, Plaque},
        };
        for (const auto& [id, draw] : bitmaps)
            out.push_back({ResourceType::Bitmap, id, Bitmap(draw())});
        out.push_back({ResourceType::Bitmap, resource_id::ControlBar, TiledBitmap(ControlBar())});
        out.push_back({ResourceType::Bitmap, resource_id::HuntSetup, TiledBitmap(SetupScreen())});
        out.push_back({ResourceType::Bitmap, resource_id::Credits, Bitmap(Credits(false))});
        out.push_back({ResourceType::Bitmap, resource_id::AltCredits, Bitmap(Credits(true))});
        out.push_back({ResourceType::Cursor, resource_id::Cursor, Cursor(GameCursor(), 1, 1)});
    } else {
        for (int id : kFrontEndIds)
            out.push_back({ResourceType::Bitmap, id, Bitmap(FrontEndPicture(id))});
        out.push_back({ResourceType::Icon, install_resource::Icon, EncodeBmp32(FrontEndIcon(32))});
    }
    return out;
}

} // namespace assetgen
