/*
 * Keeps a picture as two byte blocks, header with colour table in info and rows in bits, and reads
 * its size back from the header on each call. Create and LoadPacked are the two places that fill
 * both blocks, so header and rows agree; LoadResource and Load both end in LoadPacked. Pixel
 * access goes through PixelAddress, which turns top-down coordinates into the bottom-up storage
 * and gives null outside, and CopyBits relies on that for clipping.
 */
#include "install/frontend/dib.h"

#include "plat/bmp_header.h"
#include "plat/byte_reader.h"
#include "plat/resources.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <new>
#include <utility>

namespace {

constexpr std::size_t kWidthField = 4;
constexpr std::size_t kHeightField = 8;
constexpr std::size_t kBitCountField = 14;
constexpr std::size_t kColoursUsedField = 32;

// A read that yields no value counts as 0, so a picture whose header was cleared reports a width
// and height of 0.
std::uint32_t ReadLE32(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return plat::ReadU32(bytes, offset).value_or(0);
}

std::uint16_t ReadLE16(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return plat::ReadU16(bytes, offset).value_or(0);
}

// Does no range check: offset + 3 must lie inside bytes.
void WriteLE32(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// Rounds up to a multiple of four: 5 becomes 8, and 8 stays 8. The 64-bit argument keeps width + 3
// from overflowing for the largest int.
std::size_t PaddedRow(std::int64_t width) {
    return static_cast<std::size_t>((width + 3) & ~3);
}

} // namespace

std::function<void(const std::string&)> CDIB::allocationFailureReporter;

// Starts with a small valid picture, so that a later load that fails still leaves something to
// draw.
CDIB::CDIB() {
    Create(16, 16);
}

std::uint32_t CDIB::HeaderField(std::size_t offset) const {
    return ReadLE32(info, offset);
}

int CDIB::Width() const {
    return static_cast<int>(HeaderField(kWidthField));
}

// The sign of the stored height is kept, so code that needs a row count takes the absolute value.
int CDIB::Height() const {
    return static_cast<int>(HeaderField(kHeightField));
}

int CDIB::RowBytes() const {
    return static_cast<int>(PaddedRow(Width()));
}

// A size of zero or less is refused before anything is touched and the old picture stays. Past
// that point the old picture is gone, even when memory runs out.
bool CDIB::Create(int width, int height) {
    if (width <= 0 || height <= 0)
        return false;
    info.clear();
    bits.clear();
    try {
        info.assign(kInfoSize, 0);
    } catch (const std::bad_alloc&) {
        if (allocationFailureReporter)
            allocationFailureReporter("Memory Allocation failure.");
        return false;
    }
    try {
        bits.assign(PaddedRow(width) * static_cast<std::size_t>(height), 0);
    } catch (const std::bad_alloc&) {
        // The header must not describe rows that do not exist; with info empty, Width gives 0 and
        // PixelAddress gives null.
        info.clear();
        return false;
    }
    WriteLE32(info, 0, kHeaderSize);
    WriteLE32(info, kWidthField, static_cast<std::uint32_t>(width));
    WriteLE32(info, kHeightField, static_cast<std::uint32_t>(height));
    info[12] = 1; // planes
    info[kBitCountField] = 8;
    // The default colour table is a grey ramp: index 100 is (100, 100, 100). The fourth byte of an
    // entry stays 0.
    for (int i = 0; i < 256; ++i) {
        std::uint8_t* entry = &info[kHeaderSize + 4 * i];
        entry[0] = entry[1] = entry[2] = static_cast<std::uint8_t>(i);
    }
    ownsBits = true;
    return true;
}

// Checks everything first and replaces info and bits last, so a rejected picture leaves the
// current one unchanged.
bool CDIB::LoadPacked(std::span<const std::uint8_t> packed) {
    const auto header = plat::ParseBmpInfoHeader(packed);
    if (packed.size() < kInfoSize || !header || header->size != kHeaderSize ||
        header->bitCount != 8 || header->compression != 0)
        return false;
    const std::int64_t width = header->width;
    const std::int64_t height = header->height;
    if (width <= 0 || height == 0)
        return false;
    std::size_t imageSize = header->sizeImage;
    // An uncompressed bitmap may leave its image size at 0, so it is worked out: 10 x 4 pixels
    // take 4 rows of 12 bytes, 48 in all.
    if (imageSize == 0)
        imageSize = PaddedRow(width) * static_cast<std::size_t>(std::llabs(height));
    // The rows must really be there and cover the whole picture.
    if (imageSize < PaddedRow(width) * static_cast<std::size_t>(std::llabs(height)) ||
        imageSize > packed.size() - kInfoSize)
        return false;
    info.assign(packed.begin(), packed.begin() + kInfoSize);
    bits.assign(packed.begin() + kInfoSize, packed.begin() + kInfoSize + imageSize);
    ownsBits = true;
    return true;
}

bool CDIB::LoadResource(int id) {
    const auto resource = plat::FindResource(plat::ResourceKind::Bitmap, id);
    return resource && LoadPacked(*resource);
}

bool CDIB::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return false;
    // The empty braces make a default iterator, which marks the end of the stream, so the whole
    // file is read.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    if (!plat::ParseBmpFileHeader(bytes))
        return false;
    // Without its file header, a BMP file has the same layout as a bitmap resource.
    return LoadPacked(std::span<const std::uint8_t>(bytes).subspan(plat::kBmpFileHeaderSize));
}

int CDIB::ColourCount() const {
    const std::uint32_t headerSize = HeaderField(0);
    // A 12-byte header has shorter size fields, so its bit count sits at offset 10 instead of 14.
    const std::uint16_t bitCount = ReadLE16(info, headerSize == 12 ? 10 : kBitCountField);
    // A count of 0 in the header means the full table for the bit depth, which the last line
    // supplies.
    if (headerSize == kHeaderSize && HeaderField(kColoursUsedField) != 0)
        return static_cast<int>(HeaderField(kColoursUsedField));
    return plat::BmpTableColours(bitCount);
}

const std::uint8_t* CDIB::PixelAddress(int x, int y) const {
    const int height = std::abs(Height());
    if (x < 0 || y < 0 || x >= Width() || y >= height)
        return nullptr;
    // The top row is stored last: in a 16 x 16 picture, pixel (3, 0) is at 15 * 16 + 3 = 243.
    return &bits[static_cast<std::size_t>(height - y - 1) * RowBytes() + x];
}

std::uint8_t* CDIB::PixelAddress(int x, int y) {
    // Dropping const is allowed here because this overload runs on a picture that is itself not
    // const.
    return const_cast<std::uint8_t*>(std::as_const(*this).PixelAddress(x, y));
}

// The mask wraps the index into the table, so 256 reads entry 0. Entries are stored blue, green,
// red, hence the reversed order.
PaletteColour CDIB::Colour(int index) const {
    const std::uint8_t* entry = &info[kHeaderSize + 4 * (index & 255)];
    return {entry[2], entry[1], entry[0]};
}

bool CDIB::CopyBits(CDIB& target, int x, int y, int left, int top, int width, int height,
                    std::optional<std::uint8_t> transparent) const {
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const std::uint8_t* from = PixelAddress(left + column, top + row);
            std::uint8_t* to = target.PixelAddress(x + column, y + row);
            // Pixels outside either picture are skipped, which clips the rectangle on all sides.
            if (!from || !to)
                continue;
            // Indices are copied, not colours, so the result looks the same only if both colour
            // tables agree.
            if (!transparent || *from != *transparent)
                *to = *from;
        }
    }
    return true;
}

void CDIB::Draw(Canvas& canvas, int x, int y) const {
    const int height = std::abs(Height());
    for (int row = 0; row < height; ++row) {
        const int cy = y + row;
        if (cy < 0 || cy >= canvas.height)
            continue;
        for (int column = 0; column < Width(); ++column) {
            const int cx = x + column;
            if (cx < 0 || cx >= canvas.width)
                continue;
            // The loops stay within the picture, so the address cannot be null here.
            const PaletteColour c = Colour(*PixelAddress(column, row));
            canvas.pixels[static_cast<std::size_t>(cy) * canvas.width + cx] =
                static_cast<std::uint32_t>(c.red) << 16 | c.green << 8 | c.blue;
        }
    }
}

// Without colours the earlier entries are kept. The loop stops at 256, the size of the table, as
// Colour would wrap beyond it.
bool CDIBPal::Create(const CDIB& dib) {
    const int count = dib.ColourCount();
    if (count <= 0)
        return false;
    entries.clear();
    for (int i = 0; i < count && i < 256; ++i)
        entries.push_back(dib.Colour(i));
    return true;
}
