#pragma once
// Reading RIFF WAVE files held in memory: the RIFF form of type "WAVE" and
// its first "fmt " and "data" sub-chunks. Every read stays inside the block;
// a chunk that claims more bytes than its form or the block holds (a file that
// is truncated or lies about its sizes) is not found.

#include "plat/audio.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

namespace plat {

struct WaveChunks {
    bool waveForm = false;                                    // a RIFF "WAVE" form was found
    std::optional<std::span<const std::uint8_t>> formatChunk; // the first "fmt " chunk's data
    std::optional<std::span<const std::uint8_t>> dataChunk;   // the first "data" chunk's data
};

// Finds the first top-level RIFF form of type "WAVE" and, inside it, the
// first "fmt " and "data" sub-chunks, skipping other chunks by their sizes
// rounded up to an even count. All values are little-endian.
WaveChunks FindWaveChunks(std::span<const std::uint8_t> block);

// The 18-byte format record at the start of a "fmt " chunk. A 16-byte PCM
// chunk has no extra-size field; it reads as 0. Nothing for a chunk shorter
// than 16 bytes.
std::optional<WaveFormat> ReadWaveFormat(std::span<const std::uint8_t> formatChunk);

struct ParsedWave {
    WaveFormat format;
    std::span<const std::uint8_t> samples;
};

// A wave the mixer can play: both chunks found, a playable format and at
// least one whole sample frame.
std::optional<ParsedWave> ParseWave(std::span<const std::uint8_t> block);

// The file a path built by the game names: Windows separators, any case. A
// path that starts with '/' is absolute; any other (also one starting with a
// backslash) is relative to the current directory.
std::optional<std::filesystem::path> FindSoundFile(std::string_view path);

} // namespace plat
