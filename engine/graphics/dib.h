#pragma once
// GDIB: an 8-bit palettized device-independent bitmap in the Windows BMP
// layout (a 40-byte information header, 256 colour entries of blue, green,
// red, reserved, and bottom-up rows padded to 4 bytes).
//
// The readers take outside input and refuse anything that does not hold
// together: a short file, sizes or offsets that point past the data, a pixel
// block smaller than the rows it claims, an unknown header. A refused read
// leaves the previous picture in place.

#include "engine/graphics/image_data.h"
#include "plat/bmp_header.h"

#include <array>
#include <vector>

// The information header of a picture; the game keeps the 40-byte layout's
// size whatever layout the file used.
using GBitmapInfoHeader = plat::BmpInfoHeader;

class GDIB : public GImageData {
public:
    // A 16 x 16 picture with a grey ramp palette.
    GDIB();

    int CopyBlockTo(GImageData* target, int targetX, int targetY, int width, int height,
                    int sourceX, int sourceY, int key) override;
    // Copies the picture's indices 1:1 onto the context's surface, clipped:
    // every picture of the game shares the display palette.
    int DrawToDC(plat::DrawContext* dc, int x, int y, unsigned rop) override;
    int CopyRectToSurface(GSurface* surface, const plat::Rect& rect, int x, int y) override;
    int CopyToSurface(GSurface* surface, int x, int y) override;
    int Width() const override { return header.width; }
    int Height() const override { return header.height; }
    // Pixel (x, y) counted from the top; null outside the picture or its pixel block.
    std::uint8_t* PixelAddress(int x, int y) override;
    int RowBytes() const override { return (header.width + 3) & ~3; }
    int ColourCount() const override;
    int GetColours(int first, int count, GColour* out) const override;
    int GetColourTable(int first, int count, std::uint8_t* out) const override;
    std::uint32_t KeyColour() const override;
    bool Create(int width, int height) override;
    // The program's bitmap resource of that id (a BMP without its file header).
    bool LoadResource(int id) override;
    // A BMP file from the file's current position.
    bool ReadFromFile(GData& file) override;

    virtual int DrawToSurfaceDC(GSurface* surface, int x, int y, unsigned rop);

    // The readers behind the two above, on bytes in memory.
    bool ReadFromBytes(std::span<const std::uint8_t> bytes);
    bool LoadResourceBytes(std::span<const std::uint8_t> bytes);

    const GBitmapInfoHeader& Header() const { return header; }
    const std::vector<std::uint8_t>& Bits() const { return bits; }
    bool OwnsBits() const { return ownsBits; }

protected:
    GBitmapInfoHeader header;
    std::array<std::array<std::uint8_t, 4>, 256> colours{}; // blue, green, red, reserved
    std::vector<std::uint8_t> bits;
    bool ownsBits = true;

private:
    const std::uint8_t* RowStart(int row) const; // stored row (bottom-up), bounds-checked
};
