/*
 * Walks the chunks of a WAVE image held in memory and returns its samples, or stops at the first
 * broken rule with a reason. The outer header is checked first, then a cursor steps from chunk to
 * chunk; a format chunk must come before the data, and chunks with other tags are stepped over.
 */
#include "tests/tools/assetgen/sound/strict_wave_reader.h"

#include <cstring>
#include <fstream>
#include <iterator>

namespace assetgen::sound::testing {

namespace {

// Does no bounds check, so callers must first know that four bytes exist at the offset. Each byte
// is widened before its shift, which keeps a high top byte out of signed arithmetic.
std::uint32_t le32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return std::uint32_t{b[at]} | std::uint32_t{b[at + 1]} << 8 | std::uint32_t{b[at + 2]} << 16 |
           std::uint32_t{b[at + 3]} << 24;
}

std::uint16_t le16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

bool tagIs(const std::vector<std::uint8_t>& b, std::size_t at, const char* tag) {
    return std::memcmp(b.data() + at, tag, 4) == 0;
}

std::optional<ParsedWave> fail(std::string* error, const std::string& why) {
    if (error != nullptr)
        *error = why;
    return std::nullopt;
}

} // namespace

std::optional<ParsedWave> parseWaveStrictly(const std::vector<std::uint8_t>& b,
                                            std::string* error) {
    if (b.size() < 12 || !tagIs(b, 0, "RIFF") || !tagIs(b, 8, "WAVE"))
        return fail(error, "not a RIFF WAVE file");
    // The field leaves out the tag and itself, 8 bytes: a 50-byte file must say 42.
    if (le32(b, 4) != b.size() - 8)
        return fail(error, "RIFF size does not match the file size");

    bool haveFormat = false;
    std::optional<ParsedWave> wave;
    std::size_t at = 12;
    while (at < b.size()) {
        if (b.size() - at < 8)
            return fail(error, "truncated chunk header");
        const std::uint32_t size = le32(b, at + 4);
        const std::size_t body = at + 8;
        // An odd body is followed by a pad byte that its size field does not count: size 3
        // occupies 4.
        const std::size_t padded = std::size_t{size} + (size & 1u);
        // The header check above keeps body within the buffer, so this subtraction cannot wrap.
        if (padded > b.size() - body)
            return fail(error, "chunk runs past the end of the file");
        if (tagIs(b, at, "fmt ")) {
            if (haveFormat)
                return fail(error, "second fmt chunk");
            if (size != 16)
                return fail(error, "fmt chunk is not the 16-byte PCM form");
            const std::uint16_t tag = le16(b, body), channels = le16(b, body + 2);
            const std::uint32_t rate = le32(b, body + 4), byteRate = le32(b, body + 8);
            const std::uint16_t align = le16(b, body + 12), bits = le16(b, body + 14);
            if (tag != 1 || channels != 1 || rate != 22050 || bits != 16)
                return fail(error, "not 16-bit mono PCM at 22050 Hz");
            if (align != 2 || byteRate != 44100)
                return fail(error, "block align or byte rate inconsistent with the format");
            haveFormat = true;
        } else if (tagIs(b, at, "data")) {
            if (!haveFormat)
                return fail(error, "data before fmt");
            if (wave)
                return fail(error, "second data chunk");
            // An odd size gets this far if its pad byte is present.
            if (size % 2 != 0)
                return fail(error, "data is not whole 16-bit samples");
            ParsedWave parsed;
            parsed.samples.resize(size / 2);
            for (std::size_t i = 0; i < parsed.samples.size(); ++i)
                parsed.samples[i] = static_cast<std::int16_t>(le16(b, body + 2 * i));
            wave = std::move(parsed);
        }
        at = body + padded;
    }
    // A data chunk of size 0 still sets wave, so an empty sound passes here.
    if (!wave)
        return fail(error, "no data chunk");
    return wave;
}

// A file that cannot be opened gives an empty vector, which the parser then refuses.
std::vector<std::uint8_t> readFileBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

} // namespace assetgen::sound::testing
