#pragma once
// plat::ByteReader: reads little-endian values from a block of bytes (a file
// read whole, a resource), in order from a position that moves on. Every read
// is checked against the block's end: one that does not fit gives zero and
// leaves the reader failed, and so does every read after it, so a reader of a
// file format can read a whole header and ask Ok() once.
//
// ReadU16 / ReadU32 / ReadI32 at an offset answer nothing when the value does
// not fit.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace plat {

class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes, std::size_t position = 0);

    std::uint8_t U8();
    std::uint16_t U16();
    std::int16_t I16();
    std::uint32_t U32();
    std::int32_t I32();
    float F32();
    // The next count bytes; empty (and failed) when fewer are left.
    std::span<const std::uint8_t> Take(std::size_t count);
    void Skip(std::size_t count);
    // Moves to an offset from the start of the block; beyond its end fails.
    void Seek(std::size_t offset);

    // No read so far went past the end.
    bool Ok() const { return ok; }
    std::size_t Position() const { return position; }
    std::size_t Remaining() const { return bytes.size() - position; }
    std::size_t Size() const { return bytes.size(); }
    std::span<const std::uint8_t> Bytes() const { return bytes; }

private:
    // Whether count bytes are left; fails the reader when they are not.
    bool Fits(std::size_t count);

    std::span<const std::uint8_t> bytes;
    std::size_t position = 0;
    bool ok = true;
};

std::optional<std::uint16_t> ReadU16(std::span<const std::uint8_t> bytes, std::size_t offset);
std::optional<std::uint32_t> ReadU32(std::span<const std::uint8_t> bytes, std::size_t offset);
std::optional<std::int32_t> ReadI32(std::span<const std::uint8_t> bytes, std::size_t offset);

} // namespace plat
