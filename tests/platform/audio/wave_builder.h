#pragma once
// Builds RIFF WAVE files in memory for tests: chunk by chunk, so a test can
// make a file that is truncated, lies about its sizes or has odd chunks.

#include "plat/audio.h"

#include <cstdint>
#include <string>
#include <vector>

namespace wavetest {

using Bytes = std::vector<std::uint8_t>;

inline void Put16(Bytes& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

inline void Put32(Bytes& out, std::uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

// A chunk with its header; `declared` overrides the size field.
inline Bytes Chunk(const std::string& id, const Bytes& body, std::int64_t declared = -1) {
    Bytes out(id.begin(), id.end());
    Put32(out, declared >= 0 ? static_cast<std::uint32_t>(declared)
                             : static_cast<std::uint32_t>(body.size()));
    out.insert(out.end(), body.begin(), body.end());
    if (body.size() % 2 == 1)
        out.push_back(0);
    return out;
}

inline Bytes FormatBody(const plat::WaveFormat& f, bool withExtra = false) {
    Bytes out;
    Put16(out, f.formatTag);
    Put16(out, f.channels);
    Put32(out, f.samplesPerSec);
    Put32(out, f.avgBytesPerSec);
    Put16(out, f.blockAlign);
    Put16(out, f.bitsPerSample);
    if (withExtra)
        Put16(out, f.extraSize);
    return out;
}

inline plat::WaveFormat Pcm(std::uint16_t channels, std::uint32_t rate, std::uint16_t bits) {
    plat::WaveFormat f;
    f.formatTag = plat::kWaveFormatPcm;
    f.channels = channels;
    f.samplesPerSec = rate;
    f.bitsPerSample = bits;
    f.blockAlign = static_cast<std::uint16_t>(channels * bits / 8);
    f.avgBytesPerSec = rate * f.blockAlign;
    return f;
}

// A RIFF form of the given type holding the chunks; `declared` overrides the
// RIFF size field.
inline Bytes Riff(const std::vector<Bytes>& chunks, const std::string& type = "WAVE",
                  std::int64_t declared = -1) {
    Bytes body(type.begin(), type.end());
    for (const Bytes& c : chunks)
        body.insert(body.end(), c.begin(), c.end());
    return Chunk("RIFF", body, declared);
}

inline Bytes Samples16(const std::vector<std::int16_t>& samples) {
    Bytes out;
    for (std::int16_t s : samples)
        Put16(out, static_cast<std::uint16_t>(s));
    return out;
}

// A plain 16-bit PCM file with a 16-byte format chunk.
inline Bytes Wave16(const std::vector<std::int16_t>& samples, std::uint16_t channels = 1,
                    std::uint32_t rate = 22050) {
    return Riff(
        {Chunk("fmt ", FormatBody(Pcm(channels, rate, 16))), Chunk("data", Samples16(samples))});
}

} // namespace wavetest
