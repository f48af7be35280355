#pragma once
// Waiting for a sound that always ends. A weapon's reload lasts as long as its
// reload sound; the sound counts as finished once its length has passed since
// it was started, whatever the device does — with no audio device the mixer
// never advances, a muted or switched-off program plays nothing, and a sound
// that failed to load has no length at all (it is finished at once). A sound
// the device reports stopped earlier is finished then.

#include <cstdint>

class GDXSound;

// The length of a loaded sound in milliseconds at its present frequency; 0
// when it has no playback buffer.
std::uint32_t SoundLength(GDXSound* sound, std::int32_t id);

class SoundWait {
public:
    // Notes that the sound was just started at the tick count now.
    void Start(GDXSound* sound, std::int32_t id, std::uint32_t now);
    // Whether the wait begun by Start is over; true when nothing was started.
    bool Finished(GDXSound* sound, std::uint32_t now);
    bool Started() const { return started_; }
    void Clear() { started_ = false; }

private:
    std::int32_t id_ = 0;
    std::uint32_t startTick_ = 0;
    std::uint32_t length_ = 0;
    bool started_ = false;
    bool seenPlaying_ = false;
};

// The sound system's status word says the sound is playing.
bool SoundPlaying(GDXSound* sound, std::int32_t id);
