#pragma once
// The game's sound table: every sound the game plays by id, with its wave
// file in the sound folder, in the order the sound system is given them.

#include <array>
#include <cstdint>

struct GSoundTableRow {
    std::int32_t id;
    const char* fileName;
};

inline constexpr std::size_t kSoundTableRows = 105;
const std::array<GSoundTableRow, kSoundTableRows>& SoundTable();
