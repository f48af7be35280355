// A playback buffer's operations, each under the device lock.

#include "mixer_core.h"

#include <algorithm>

namespace plat {

// Holds only a slot number into the core's voice table, and the methods expect that slot to stay
// filled until the destructor empties it. The shared pointer keeps the core and its mutex alive
// for as long as the buffer exists.
SoundBuffer::SoundBuffer(std::shared_ptr<MixerCore> core, int voice, std::uint32_t size,
                         const WaveFormat& format)
    : core_(std::move(core)), voice_(voice), size_(size), format_(format) {}

// Emptying the slot takes away the samples, the cursor and a fading tail together, so a sound
// still playing is cut at once rather than faded. RenderAll skips empty slots.
SoundBuffer::~SoundBuffer() {
    std::lock_guard lock(core_->mutex);
    core_->voices[static_cast<std::size_t>(voice_)].reset();
}

namespace {

// The slot is dereferenced unchecked, and the reference is good only while the caller holds the
// core mutex.
Voice& VoiceAt(MixerCore& core, int slot) {
    return *core.voices[static_cast<std::size_t>(slot)];
}

} // namespace

std::int32_t SoundBuffer::Lock(std::uint32_t offset, std::uint32_t bytes,
                               std::span<std::uint8_t>* region) {
    // Refusing an offset at or past the end also keeps size_ - offset below from wrapping.
    if (region == nullptr || offset >= size_)
        return kAudioInvalidParam;
    // Zero means everything from offset to the end. With 1000 bytes and offset 900 it becomes 100,
    // while an explicit 200 is refused by the next test. Comparing with the remainder avoids a sum
    // that could overflow.
    if (bytes == 0)
        bytes = size_ - offset;
    if (bytes > size_ - offset)
        return kAudioInvalidParam;
    std::lock_guard lock(core_->mutex);
    Voice& voice = VoiceAt(*core_, voice_);
    // The mixer plays from the decoded samples, so the bytes may be written
    // outside the lock until Unlock publishes them.
    *region = std::span<std::uint8_t>(voice.bytes.data() + offset, bytes);
    return kAudioOk;
}

// Publishes written bytes by decoding them into the samples the mixer reads; until then the old
// sound is heard. The region has to lie inside this voice's own bytes.
std::int32_t SoundBuffer::Unlock(std::span<std::uint8_t> region, std::uint32_t written) {
    std::lock_guard lock(core_->mutex);
    Voice& voice = VoiceAt(*core_, voice_);
    const std::uint8_t* base = voice.bytes.data();
    if (region.data() < base || region.data() + region.size() > base + voice.bytes.size() ||
        written > region.size())
        return kAudioInvalidParam;
    const auto offset = static_cast<std::uint32_t>(region.data() - base);
    const std::uint32_t align = voice.format.blockAlign;
    // Rounds outward to whole frames, so a partly written frame is decoded too. With a block of 4,
    // offset 6 and 5 bytes written, first is 1 and last is (6 + 5 + 3) / 4 = 3, so frames 1 and 2
    // are decoded. Capping at voice.frames leaves out trailing bytes that fill no frame.
    const std::uint32_t first = offset / align;
    const std::uint32_t last = std::min(voice.frames, (offset + written + align - 1) / align);
    if (first < last)
        DecodeFrames(voice, first, last);
    return kAudioOk;
}

// On a voice that already plays, only the looping flag changes; the position and gains carry on.
// Otherwise play resumes from the stored position, and snap makes RenderAll set gains and rate at
// once instead of ramping from stale values.
std::int32_t SoundBuffer::Play(std::uint32_t flags) {
    std::lock_guard lock(core_->mutex);
    Voice& voice = VoiceAt(*core_, voice_);
    voice.cursor.looping = (flags & kPlayLooping) != 0;
    if (!voice.playing) {
        voice.playing = true;
        voice.snap = true;
        // Starting in the middle of the data fades in instead of clicking.
        voice.fadeIn = voice.cursor.position != 0;
    }
    return kAudioOk;
}

// The cursor stays where it was, so a later Play continues from there. StartTail copies the cursor
// into a tail that RenderAll fades to silence even though playing is already false.
std::int32_t SoundBuffer::Stop() {
    std::lock_guard lock(core_->mutex);
    Voice& voice = VoiceAt(*core_, voice_);
    if (voice.playing)
        core_->StartTail(voice);
    voice.playing = false;
    return kAudioOk;
}

std::int32_t SoundBuffer::SetPosition(std::uint32_t byteOffset) {
    if (byteOffset >= size_)
        return kAudioInvalidParam;
    std::lock_guard lock(core_->mutex);
    Voice& voice = VoiceAt(*core_, voice_);
    // A byte offset inside a frame rounds down to its start: with a block of 4, offset 10 gives
    // frame 2, which GetPosition reports as 8. The cap keeps a trailing partial frame from
    // pointing past the last one.
    const std::uint32_t frame = std::min(byteOffset / format_.blockAlign, voice.frames - 1);
    if (voice.playing) {
        // The old play fades out while the new one fades in.
        core_->StartTail(voice);
        voice.snap = true;
        voice.fadeIn = true;
    }
    // Frames sit in the upper 32 bits and the fraction in the lower. This has to follow StartTail,
    // which copies the old position for the fade-out.
    voice.cursor.position = static_cast<std::uint64_t>(frame) << 32;
    return kAudioOk;
}

std::int32_t SoundBuffer::GetPosition(std::uint32_t* byteOffset) const {
    if (byteOffset == nullptr)
        return kAudioInvalidParam;
    std::lock_guard lock(core_->mutex);
    Voice& voice = VoiceAt(*core_, voice_);
    *byteOffset = static_cast<std::uint32_t>(voice.cursor.position >> 32) * format_.blockAlign;
    return kAudioOk;
}

// Only the target is stored. RenderAll reads it on its next pass and ramps a playing voice toward
// it. A buffer made without volume control is refused before the value is looked at.
std::int32_t SoundBuffer::SetVolume(std::int32_t volume) {
    std::lock_guard lock(core_->mutex);
    Voice& voice = VoiceAt(*core_, voice_);
    if ((voice.flags & kBufferCtrlVolume) == 0)
        return kAudioControlUnavailable;
    // Out-of-range values are refused and the old value stays.
    if (volume < kVolumeMin || volume > kVolumeMax)
        return kAudioInvalidParam;
    voice.volume = volume;
    return kAudioOk;
}

std::int32_t SoundBuffer::GetVolume(std::int32_t* volume) const {
    if (volume == nullptr)
        return kAudioInvalidParam;
    std::lock_guard lock(core_->mutex);
    Voice& voice = VoiceAt(*core_, voice_);
    if ((voice.flags & kBufferCtrlVolume) == 0)
        return kAudioControlUnavailable;
    *volume = voice.volume;
    return kAudioOk;
}

std::int32_t SoundBuffer::SetPan(std::int32_t pan) {
    std::lock_guard lock(core_->mutex);
    Voice& voice = VoiceAt(*core_, voice_);
    if ((voice.flags & kBufferCtrlPan) == 0)
        return kAudioControlUnavailable;
    if (pan < kPanLeft || pan > kPanRight)
        return kAudioInvalidParam;
    voice.pan = pan;
    return kAudioOk;
}

std::int32_t SoundBuffer::GetPan(std::int32_t* pan) const {
    if (pan == nullptr)
        return kAudioInvalidParam;
    std::lock_guard lock(core_->mutex);
    Voice& voice = VoiceAt(*core_, voice_);
    if ((voice.flags & kBufferCtrlPan) == 0)
        return kAudioControlUnavailable;
    *pan = voice.pan;
    return kAudioOk;
}

std::int32_t SoundBuffer::SetFrequency(std::uint32_t frequency) {
    std::lock_guard lock(core_->mutex);
    Voice& voice = VoiceAt(*core_, voice_);
    if ((voice.flags & kBufferCtrlFrequency) == 0)
        return kAudioControlUnavailable;
    // Swapped for the format's own rate before the range test, so GetFrequency later reports that
    // real rate and not the special value.
    if (frequency == kFrequencyOriginal)
        frequency = format_.samplesPerSec;
    if (frequency < kFrequencyMin || frequency > kFrequencyMax)
        return kAudioInvalidParam;
    voice.frequency = frequency;
    return kAudioOk;
}

std::int32_t SoundBuffer::GetFrequency(std::uint32_t* frequency) const {
    if (frequency == nullptr)
        return kAudioInvalidParam;
    std::lock_guard lock(core_->mutex);
    Voice& voice = VoiceAt(*core_, voice_);
    if ((voice.flags & kBufferCtrlFrequency) == 0)
        return kAudioControlUnavailable;
    *frequency = voice.frequency;
    return kAudioOk;
}

std::int32_t SoundBuffer::GetStatus(std::uint32_t* status) const {
    if (status == nullptr)
        return kAudioInvalidParam;
    std::lock_guard lock(core_->mutex);
    Voice& voice = VoiceAt(*core_, voice_);
    *status = 0;
    // Looping is reported only together with playing; a stopped buffer gives 0 even if its last
    // Play asked for a loop.
    if (voice.playing)
        *status = kStatusPlaying | (voice.cursor.looping ? kStatusLooping : 0);
    return kAudioOk;
}

std::int32_t SoundBuffer::Restore() {
    return kAudioOk;
}

} // namespace plat
