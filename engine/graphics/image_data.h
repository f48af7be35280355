#pragma once
// GImageData: the interface of a picture held in memory. Every operation does
// nothing here and answers 0; GDIB implements them for 8-bit bitmaps, and the
// sprites reuse the geometry slot for their screen rectangle.

#include "engine/base/object.h"
#include "plat/display.h"

#include <cstdint>
#include <span>

class GData;
class GSurface;

// A colour entry as the engine hands it out: red, green, blue, 0.
struct GColour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t flags = 0;
    friend constexpr bool operator==(const GColour&, const GColour&) = default;
};

class GImageData : public GObject {
public:
    virtual int CopyBlockTo(GImageData* target, int targetX, int targetY, int width, int height,
                            int sourceX, int sourceY, int key) {
        return 0;
    }
    virtual int DrawToDC(plat::DrawContext* dc, int x, int y, unsigned rop) { return 0; }
    virtual int CopyRectToSurface(GSurface* surface, const plat::Rect& rect, int x, int y) {
        return 0;
    }
    virtual int CopyToSurface(GSurface* surface, int x, int y) { return 0; }
    virtual int Width() const { return 0; }
    virtual int Height() const { return 0; }
    virtual std::uint8_t* PixelAddress(int x, int y) { return nullptr; }
    virtual void GetRect(plat::Rect* out) const {}
    virtual int RowBytes() const { return 0; }
    virtual int ColourCount() const { return 0; }
    virtual int Kind() const { return kind; }
    virtual int GetColours(int first, int count, GColour* out) const { return 0; }
    virtual int GetColourTable(int first, int count, std::uint8_t* out) const { return 0; }
    virtual std::uint32_t KeyColour() const { return 0; }
    virtual int Reserved() { return 0; }
    virtual int GetKeyIndex() const { return keyIndex; }
    virtual void SetKeyIndex(int index) { keyIndex = index; }
    virtual bool Create(int width, int height) { return false; }
    virtual bool LoadResource(int id) { return false; }
    virtual bool ReadFromFile(GData& file) { return false; }

protected:
    int kind = 0;
    int keyIndex = 0;
};
