/*
 * Builds the whole file image in one zero-filled buffer, then writes the header fields, the
 * palette and the rows at fixed offsets. Whatever is not written, such as row padding and the
 * fourth byte of a colour entry, relies on that zero fill.
 */
#include "engine/graphics/bmp_writer.h"

#include <cstring>

namespace {

void Put(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

} // namespace

std::vector<std::uint8_t> EncodeBmp8(const std::uint8_t* pixels, int pitch, int width, int height,
                                     std::span<const plat::PaletteEntry, 256> palette) {
    if (pixels == nullptr || width <= 0 || height <= 0)
        return {};
    // Rounds the row up to a multiple of 4: a width of 5 takes 8 bytes.
    const std::size_t rowBytes = (static_cast<std::size_t>(width) + 3) & ~std::size_t{3};
    const std::size_t offset = 14 + 40 + 1024;
    std::vector<std::uint8_t> out(offset + rowBytes * static_cast<std::size_t>(height), 0);
    out[0] = 'B';
    out[1] = 'M';
    Put(out, 2, static_cast<std::uint32_t>(out.size()), 4);
    Put(out, 10, static_cast<std::uint32_t>(offset), 4);
    Put(out, 14, 40, 4);
    Put(out, 18, static_cast<std::uint32_t>(width), 4);
    Put(out, 22, static_cast<std::uint32_t>(height), 4);
    Put(out, 26, 1, 2);
    Put(out, 28, 8, 2);
    for (int i = 0; i < 256; ++i) {
        out[54 + 4 * i] = palette[i].blue;
        out[54 + 4 * i + 1] = palette[i].green;
        out[54 + 4 * i + 2] = palette[i].red;
    }
    // The top picture row goes into the last stored slot. Only width bytes are copied, so the
    // source pitch may be larger.
    for (int row = 0; row < height; ++row)
        std::memcpy(&out[offset + rowBytes * static_cast<std::size_t>(height - 1 - row)],
                    pixels + static_cast<std::size_t>(row) * pitch,
                    static_cast<std::size_t>(width));
    return out;
}
