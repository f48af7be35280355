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

#include <array>
#include <vector>

struct GBitmapInfoHeader {
    std::int32_t size = 40;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::uint16_t planes = 1;
    std::uint16_t bitCount = 8;
    std::uint32_t compression = 0;
    std::uint32_t sizeImage = 0;
    std::int32_t xPelsPerMeter = 0;
    std::int32_t yPelsPerMeter = 0;
    std::uint32_t clrUsed = 0;
    std::uint32_t clrImportant = 0;
};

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
