#pragma once
// GImage: the picture holder the game uses. It loads a BMP file or one of the
// program's bitmap resources into a GDIB and forwards every request to it.

#include "engine/graphics/dib.h"

#include <memory>
#include <string>

class GImage : public GObject {
public:
    // Opens the game file (a name like "\Images\BG01.bmp", found without regard
    // to case) and loads it.
    bool Load(const std::string& path);
    // Loads a BMP from the open file and closes it. False when the file is not
    // a BMP (the picture is then unchanged) or could not be read (the picture
    // is then the blank 16 x 16 one).
    bool LoadFromFile(GData& file);
    // Loads the program's bitmap resource; false (and no picture) when there is
    // no such resource, false with the blank picture when it is refused.
    bool LoadResource(int id);

    int Draw(plat::DrawContext* dc, int x, int y, unsigned rop);
    int CopyRectToSurface(GSurface* surface, const plat::Rect& rect, int x, int y);
    int CopyToSurface(GSurface* surface, int x, int y);
    int Width() const;
    int Height() const;
    std::uint8_t* PixelAddress(int x, int y);
    int RowBytes() const;
    int ColourCount() const;
    int GetColours(int first, int count, GColour* out) const;
    int GetKeyIndex() const;
    void SetKeyIndex(int index);

    GDIB* Dib() const { return dib.get(); }

private:
    std::unique_ptr<GDIB> dib;
};
