#pragma once
// Writes sounds as RIFF WAVE files: one 16-byte PCM "fmt " chunk (mono, 16-bit,
// the data set's sample rate) and one "data" chunk, nothing else.

#include "tools/assetgen/sound/src/synth/signal.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace assetgen::sound {

// Samples are rounded to 16 bits and limited to the 16-bit range.
std::vector<std::uint8_t> encodeWave(const Signal& samples);

// Writes the encoded file; throws std::runtime_error when the file cannot be written.
void writeWave(const std::filesystem::path& path, const Signal& samples);

} // namespace assetgen::sound
