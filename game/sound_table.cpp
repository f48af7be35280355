/*
 * Hands out the shared kSoundFiles table by reference, without copying it.
 */
#include "game/sound_table.h"

const std::array<GSoundTableRow, kSoundTableRows>& SoundTable() {
    return kSoundFiles;
}
