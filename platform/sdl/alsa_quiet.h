#pragma once
// ALSA writes its own lines ("ALSA lib ...") to standard error when it looks
// for a sound card that is not there. The program says in one line of its own
// that it plays silently, so ALSA's messages are switched off.

namespace plat {

// Installs a silent error handler in the ALSA library, when it is installed;
// the library stays loaded, so SDL later uses the same, quiet, instance.
void SilenceAlsaMessages();

} // namespace plat
