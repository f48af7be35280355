/*
 * Reads little-endian values from a borrowed byte span, moving a position forward with each
 * success. The first read or seek that does not fit marks the reader as failed for good; later
 * reads return zero or an empty span and the position stays put. Callers can therefore read a
 * whole record and test Ok() once before using it. The free functions wrap a single read at an
 * offset and turn failure into nullopt.
 */
#include "plat/byte_reader.h"

#include <bit>

namespace plat {

ByteReader::ByteReader(std::span<const std::uint8_t> block, std::size_t start) : bytes(block) {
    Seek(start);
}

// The position never passes the end, so the subtraction cannot wrap, whereas position + count
// could with a huge count. With 10 bytes and position 8, asking for 4 fails because only 2 remain.
bool ByteReader::Fits(std::size_t count) {
    if (!ok || count > bytes.size() - position) {
        ok = false;
        return false;
    }
    return true;
}

std::uint8_t ByteReader::U8() {
    if (!Fits(1)) {
        return 0;
    }
    return bytes[position++];
}

std::uint16_t ByteReader::U16() {
    if (!Fits(2)) {
        return 0;
    }
    const auto value =
        static_cast<std::uint16_t>(bytes[position] | (std::uint32_t{bytes[position + 1]} << 8));
    position += 2;
    return value;
}

std::int16_t ByteReader::I16() {
    return static_cast<std::int16_t>(U16());
}

std::uint32_t ByteReader::U32() {
    if (!Fits(4)) {
        return 0;
    }
    const std::uint32_t value =
        std::uint32_t{bytes[position]} | (std::uint32_t{bytes[position + 1]} << 8) |
        (std::uint32_t{bytes[position + 2]} << 16) | (std::uint32_t{bytes[position + 3]} << 24);
    position += 4;
    return value;
}

std::int32_t ByteReader::I32() {
    return static_cast<std::int32_t>(U32());
}

float ByteReader::F32() {
    return std::bit_cast<float>(U32());
}

// Returns a view into the caller's bytes, not a copy, so they must outlive it. Take(0) also gives
// an empty span; Ok() tells the two apart.
std::span<const std::uint8_t> ByteReader::Take(std::size_t count) {
    if (!Fits(count)) {
        return {};
    }
    const auto taken = bytes.subspan(position, count);
    position += count;
    return taken;
}

void ByteReader::Skip(std::size_t count) {
    if (Fits(count)) {
        position += count;
    }
}

// Seeking exactly to the end is allowed, though a read there fails. Seeking back does not revive a
// failed reader.
void ByteReader::Seek(std::size_t offset) {
    if (!ok || offset > bytes.size()) {
        ok = false;
        return;
    }
    position = offset;
}

namespace {
// The method to run comes in as a member pointer. An offset past the end already fails in the
// constructor, so the read yields 0 and Ok() turns it into nullopt.
template <typename T, typename Read>
std::optional<T> ReadAt(std::span<const std::uint8_t> bytes, std::size_t offset, Read read) {
    ByteReader reader(bytes, offset);
    const T value = (reader.*read)();
    if (!reader.Ok()) {
        return std::nullopt;
    }
    return value;
}
} // namespace

std::optional<std::uint16_t> ReadU16(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return ReadAt<std::uint16_t>(bytes, offset, &ByteReader::U16);
}

std::optional<std::uint32_t> ReadU32(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return ReadAt<std::uint32_t>(bytes, offset, &ByteReader::U32);
}

std::optional<std::int32_t> ReadI32(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return ReadAt<std::int32_t>(bytes, offset, &ByteReader::I32);
}

} // namespace plat
