// Little-endian byte helpers shared by the file writers and their checkers.
#pragma once

#include "plat/byte_reader.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

namespace assetgen {

using Bytes = std::vector<std::uint8_t>;

inline void PutU16(Bytes& out, std::uint32_t v) {
    out.push_back(std::uint8_t(v));
    out.push_back(std::uint8_t(v >> 8));
}
inline void PutU32(Bytes& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(std::uint8_t(v >> (8 * i)));
}
inline void PutI32(Bytes& out, std::int32_t v) {
    PutU32(out, std::uint32_t(v));
}
inline void PutF32(Bytes& out, float v) {
    std::uint32_t u;
    std::memcpy(&u, &v, 4);
    PutU32(out, u);
}
inline void SetI32(Bytes& out, std::size_t at, std::int32_t v) {
    for (int i = 0; i < 4; ++i)
        out[at + i] = std::uint8_t(std::uint32_t(v) >> (8 * i));
}

// Reads for the checkers, through the platform's bounds-checked reader: a
// value past the end reads as zero.
inline std::uint16_t GetU16(std::span<const std::uint8_t> in, std::size_t at) {
    return plat::ReadU16(in, at).value_or(0);
}
inline std::uint32_t GetU32(std::span<const std::uint8_t> in, std::size_t at) {
    return plat::ReadU32(in, at).value_or(0);
}
inline std::int32_t GetI32(std::span<const std::uint8_t> in, std::size_t at) {
    return plat::ReadI32(in, at).value_or(0);
}
inline float GetF32(std::span<const std::uint8_t> in, std::size_t at) {
    return std::bit_cast<float>(GetU32(in, at));
}

// Bytes per stored row of an 8-bit picture: rows are padded to 4 bytes.
inline int PaddedRow(int width) {
    return (width + 3) & ~3;
}

} // namespace assetgen
