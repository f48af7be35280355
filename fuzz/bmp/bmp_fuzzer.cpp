// Feeds arbitrary bytes to the BMP file reader and the bitmap-resource reader,
// then touches every pixel and copies the picture onto a surface, so a reader
// that accepts a picture whose pixels are not there shows up as a bad access.

#include "engine/graphics/dib.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/surface.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace {

unsigned Touch(GDIB& dib) {
    unsigned sum = 0;
    for (int y = 0; y < dib.Height(); ++y)
        for (int x = 0; x < dib.Width(); ++x)
            if (const std::uint8_t* p = dib.PixelAddress(x, y))
                sum += *p;
    GColour colours[256];
    dib.GetColours(0, dib.ColourCount(), colours);
    return sum + colours[0].red;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static GGraphics graphics;
    static bool ready = graphics.Initialize(nullptr, 640, 480, 8);
    const std::span<const std::uint8_t> bytes(data, size);
    GDIB file;
    if (file.ReadFromBytes(bytes) && ready && file.Width() <= 4096 && file.Height() <= 4096) {
        Touch(file);
        GSurface surface;
        if (surface.Create(&graphics, 64, 48)) {
            file.CopyToSurface(&surface, -3, -5);
            file.CopyRectToSurface(&surface, plat::Rect{1, 1, 70, 60}, 10, 10);
        }
        GDIB target;
        file.CopyBlockTo(&target, -2, 3, 20, 20, 1, 1, 0);
    }
    GDIB resource;
    if (resource.LoadResourceBytes(bytes) && resource.Width() <= 4096 && resource.Height() <= 4096)
        Touch(resource);
    return 0;
}
