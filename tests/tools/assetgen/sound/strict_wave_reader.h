#pragma once
// The tests' own strict reader of RIFF WAVE files: every size must agree with
// the bytes present, and only 16-bit mono PCM at 22050 Hz is accepted.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace assetgen::sound::testing {

struct ParsedWave {
    std::vector<std::int16_t> samples;
    double seconds() const { return static_cast<double>(samples.size()) / 22050.0; }
};

// Returns the samples, or nullopt with the reason in *error.
std::optional<ParsedWave> parseWaveStrictly(const std::vector<std::uint8_t>& bytes,
                                            std::string* error);

std::vector<std::uint8_t> readFileBytes(const std::filesystem::path& path);

} // namespace assetgen::sound::testing
