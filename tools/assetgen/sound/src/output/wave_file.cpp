/*
 * Encodes samples as a complete wave file in memory, then writes it in one go. The helpers append
 * little-endian numbers and tags to one growing buffer, so the order of the calls in encodeWave is
 * the layout of the file.
 */
#include "tools/assetgen/sound/src/output/wave_file.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <string_view>

namespace assetgen::sound {

namespace {

// Lowest byte first, as RIFF demands: 16 becomes 10 00 00 00 in hexadecimal.
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void putTag(std::vector<std::uint8_t>& out, std::string_view tag) {
    out.insert(out.end(), tag.begin(), tag.end());
}

} // namespace

std::vector<std::uint8_t> encodeWave(const Signal& samples) {
    constexpr std::uint16_t kChannels = 1;
    constexpr std::uint16_t kBits = 16;
    constexpr std::uint16_t kBlockAlign = kChannels * kBits / 8;
    // The RIFF size counts all that follows its own field: 4 bytes of "WAVE", 24 of the format
    // chunk, 8 of the data header, then the samples. Three samples give 6 data bytes, a RIFF size
    // of 42 and a file of 50 bytes.
    const std::uint64_t dataBytes = std::uint64_t{samples.size()} * kBlockAlign;
    // RIFF sizes are 32-bit; keep the whole file (header included) within them.
    if (dataBytes > std::numeric_limits<std::uint32_t>::max() - 36u)
        throw std::length_error("sound too long for a wave file");

    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes + 1);
    putTag(out, "RIFF");
    // Chunks are padded to even sizes; 16-bit mono data always is even.
    put32(out, static_cast<std::uint32_t>(36 + dataBytes));
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, kChannels);
    put32(out, kSampleRate);
    put32(out, kSampleRate * kBlockAlign);
    put16(out, kBlockAlign);
    put16(out, kBits);
    putTag(out, "data");
    put32(out, static_cast<std::uint32_t>(dataBytes));
    for (float v : samples) {
        // 0.5 becomes 16384 and 1.2 is limited to 32767. NaN and infinities become silence, as
        // converting NaN to an integer is undefined.
        const double scaled = std::isfinite(v) ? std::round(static_cast<double>(v) * 32767.0) : 0.0;
        const auto sample = static_cast<std::int16_t>(std::clamp(scaled, -32768.0, 32767.0));
        put16(out, static_cast<std::uint16_t>(sample));
    }
    return out;
}

void writeWave(const std::filesystem::path& path, const Signal& samples) {
    // Encoding comes before opening, so a sound that is too long throws without truncating an
    // existing file.
    const std::vector<std::uint8_t> bytes = encodeWave(samples);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so the check after it also catches a late write error, as well
    // as a failed open.
    file.close();
    if (!file)
        throw std::runtime_error("cannot write " + path.string());
}

} // namespace assetgen::sound
