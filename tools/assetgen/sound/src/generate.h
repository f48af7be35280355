#pragma once
// Writes the whole sound directory.

#include <filesystem>

namespace assetgen::sound {

// Creates `directory` if needed and writes every sound of the catalogue into
// it. Speech and synthesis run side by side on two threads. Throws on the
// first failure.
void generateSounds(const std::filesystem::path& directory);

} // namespace assetgen::sound
