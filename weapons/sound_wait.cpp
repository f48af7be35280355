/*
 * Judges a sound's end by its own length instead of relying on the device. Start stores the tick
 * and the length from SoundLength; Finished compares them with the tick it is given, and ends
 * sooner only when playback was seen and has since stopped.
 */
#include "weapons/sound_wait.h"

#include "engine/sound/dx_sound.h"

std::uint32_t SoundLength(GDXSound* sound, std::int32_t id) {
    if (sound == nullptr)
        return 0;
    GDXSoundBuffer* entry = sound->Find(id);
    if (entry == nullptr || entry->Buffer() == nullptr)
        return 0;
    plat::SoundBuffer* buffer = entry->Buffer();
    const plat::WaveFormat& format = buffer->Format();
    std::uint32_t frequency = 0;
    if (buffer->GetFrequency(&frequency) != plat::kAudioOk || frequency == 0)
        frequency = format.samplesPerSec;
    if (format.blockAlign == 0 || frequency == 0)
        return 0;
    const std::uint64_t frames = buffer->Size() / format.blockAlign;
    // Rounds up to whole milliseconds: 22051 frames at 22050 per second give 1001. The 64-bit
    // product keeps frames * 1000 from overflowing.
    return static_cast<std::uint32_t>((frames * 1000 + frequency - 1) / frequency);
}

bool SoundPlaying(GDXSound* sound, std::int32_t id) {
    std::uint32_t status = 0;
    if (sound == nullptr)
        return false;
    sound->GetStatus(id, &status);
    return status == plat::kStatusPlaying;
}

void SoundWait::Start(GDXSound* sound, std::int32_t id, std::uint32_t now) {
    id_ = id;
    startTick_ = now;
    length_ = SoundLength(sound, id);
    started_ = true;
    seenPlaying_ = false;
}

bool SoundWait::Finished(GDXSound* sound, std::uint32_t now) {
    if (!started_)
        return true;
    // Unsigned subtraction keeps the elapsed time right when the tick count wraps past zero.
    if (now - startTick_ >= length_)
        return true;
    // A device that really plays may end the sound a little before the clock.
    const bool playing = SoundPlaying(sound, id_);
    if (playing)
        seenPlaying_ = true;
    return seenPlaying_ && !playing;
}
