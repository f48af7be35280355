#pragma once
// CDIB: an 8-bit device-independent bitmap in memory (header, 256-colour table
// and bottom-up rows padded to four bytes), and CDIBPal, the palette made from
// its colour table.

#include "install/frontend/canvas.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

struct PaletteColour {
    std::uint8_t red, green, blue;
};

class CDIB {
public:
    static constexpr std::size_t kHeaderSize = 40;
    static constexpr std::size_t kInfoSize = kHeaderSize + 256 * 4;

    CDIB();
    virtual ~CDIB() = default;

    virtual int Width() const;
    virtual int Height() const;
    // Copies a rectangle of this picture into target at (x, y), skipping the
    // transparent index when one is given.
    virtual bool CopyBits(CDIB& target, int x, int y, int left, int top, int width, int height,
                          std::optional<std::uint8_t> transparent = std::nullopt) const;
    virtual bool Create(int width, int height);
    // Loads the program's bitmap resource with that id (an uncompressed 8-bit
    // bitmap with a 40-byte header); on any failure the current picture stays.
    virtual bool LoadResource(int id);
    // Loads a BMP file, with the same rules.
    virtual bool Load(const std::filesystem::path& file);
    // Copies the whole picture 1:1 to (x, y), through its colour table.
    virtual void Draw(Canvas& canvas, int x, int y) const;

    int ColourCount() const;
    // The byte of pixel (x, y), counted from the top-left; null outside.
    const std::uint8_t* PixelAddress(int x, int y) const;
    std::uint8_t* PixelAddress(int x, int y);
    PaletteColour Colour(int index) const;

    // Called when memory for a picture cannot be had (shows "Memory Allocation failure.").
    static std::function<void(const std::string&)> allocationFailureReporter;

private:
    bool LoadPacked(std::span<const std::uint8_t> packed);
    std::uint32_t HeaderField(std::size_t offset) const;
    int RowBytes() const;

    std::vector<std::uint8_t> info;
    std::vector<std::uint8_t> bits;
    bool ownsBits = true;
};

class CDIBPal {
public:
    // False when the picture has no colours.
    bool Create(const CDIB& dib);
    const std::vector<PaletteColour>& Entries() const { return entries; }

private:
    std::vector<PaletteColour> entries;
};
