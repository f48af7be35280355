#pragma once
// The program's one sound output: a shared mixer and the stream that plays it.
// The sound system and the simple sound player both play on it. The stream is
// opened by the installed opener (the SDL audio device); without one nothing
// pulls the mixer, which is how tests run: they call Mix themselves.

#include "plat/audio.h"

#include <functional>
#include <memory>

namespace plat {

// Something that pulls a mixer (an audio device); closing it is destroying it.
class AudioStream {
public:
    virtual ~AudioStream() = default;
    // The rate the stream wants the mixer to produce.
    virtual int Rate() const = 0;
};

// Opens a stream for a mixer that it creates with the stream's rate. Returns
// the stream (or null when none can be opened: the mixer then stays silent).
using AudioStreamOpener = std::function<std::unique_ptr<AudioStream>(
    const std::function<std::shared_ptr<Mixer>(int rate)>& makeMixer)>;

// Installs how the output is opened (replacing any opener). An output that is
// already open keeps its stream.
void SetAudioStreamOpener(AudioStreamOpener opener);

// The shared mixer, opening the output if nobody holds it. The output closes
// when the last holder lets go.
std::shared_ptr<Mixer> OpenAudio();

// The open mixer, or null (without opening one).
std::shared_ptr<Mixer> CurrentAudio();

// Mutes the output while the program is inactive. Kept for an output that is
// opened later.
void SetAudioMuted(bool muted);

// The operating-system family this layer reports to the sound system: the
// Windows 95 family (platform id 1), the only one the game's sound accepts.
inline constexpr int kPlatformWindows95Family = 1;
inline constexpr int kPlatformWindowsNt = 2;
int SoundPlatformFamily();
// Makes the layer report another family (tests of the sound system's check).
void SetSoundPlatformFamily(int family);

} // namespace plat
