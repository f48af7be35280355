// Little-endian byte helpers shared by the file writers and their checkers.
#pragma once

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

inline std::uint16_t GetU16(std::span<const std::uint8_t> in, std::size_t at) {
    return std::uint16_t(in[at] | (in[at + 1] << 8));
}
inline std::uint32_t GetU32(std::span<const std::uint8_t> in, std::size_t at) {
    return std::uint32_t(in[at]) | (std::uint32_t(in[at + 1]) << 8) |
           (std::uint32_t(in[at + 2]) << 16) | (std::uint32_t(in[at + 3]) << 24);
}
inline std::int32_t GetI32(std::span<const std::uint8_t> in, std::size_t at) {
    return std::int32_t(GetU32(in, at));
}
inline float GetF32(std::span<const std::uint8_t> in, std::size_t at) {
    std::uint32_t u = GetU32(in, at);
    float f;
    std::memcpy(&f, &u, 4);
    return f;
}

// Bytes per stored row of an 8-bit picture: rows are padded to 4 bytes.
inline int PaddedRow(int width) {
    return (width + 3) & ~3;
}

} // namespace assetgen
