#pragma once
// The game's sound table: every sound the game plays by id, with its wave
// file in the sound folder, in the order the sound system is given them. The
// table is the shared one of ids/sound_files.h, which the generator writes
// the files of.

#include "ids/sound_files.h"

#include <array>
#include <cstdint>

using GSoundTableRow = SoundFile;

inline constexpr std::size_t kSoundTableRows = kSoundFileCount;
const std::array<GSoundTableRow, kSoundTableRows>& SoundTable();
