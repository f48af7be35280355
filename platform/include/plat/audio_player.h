#pragma once
// The simple sound player: one wave file at a time, played asynchronously on
// the shared sound output, independent of the sound system. It is not muted
// while the program is inactive.

#include <string_view>

namespace plat {

// Stops what the player plays and starts the file (a path as the game builds
// it; see FindSoundFile). False, with nothing playing and no default sound,
// when the file is missing or not a playable wave.
bool PlaySoundFile(std::string_view path);

// Stops what the player plays, if anything, and lets the output go.
void StopSoundFile();

// Whether the player's sound is still playing.
bool SoundFilePlaying();

} // namespace plat
