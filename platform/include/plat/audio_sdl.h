#pragma once
// The SDL audio device as the sound output's stream: stereo 16-bit, the mixer
// run in SDL's audio callback. When no real device can be opened, SDL's dummy
// device is used (sound is then silent) and a note goes to standard error
// once, so the program still runs.

namespace plat {

// Installs the SDL audio device as the opener of the shared sound output.
void UseSdlAudio();

} // namespace plat
