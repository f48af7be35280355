#pragma once
// The sound mixer: one playback buffer per sound, mixed into a stereo 16-bit
// stream. Buffers follow DirectSound's rules and units: volume and pan in
// hundredths of a decibel, frequency in samples per second, positions in bytes,
// the status word and the result codes. The mixer is plain code: the audio
// device pulls it from its callback, and a test can run it into a buffer.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace plat {

// Result codes (DirectSound's values; 0 is success).
inline constexpr std::int32_t kAudioOk = 0;
inline constexpr std::int32_t kAudioInvalidParam = static_cast<std::int32_t>(0x80070057u);
inline constexpr std::int32_t kAudioBadFormat = static_cast<std::int32_t>(0x88780064u);
inline constexpr std::int32_t kAudioControlUnavailable = static_cast<std::int32_t>(0x8878001Eu);
inline constexpr std::int32_t kAudioInvalidCall = static_cast<std::int32_t>(0x88780032u);
inline constexpr std::int32_t kAudioOutOfMemory = static_cast<std::int32_t>(0x8007000Eu);
inline constexpr std::int32_t kAudioNoDriver = static_cast<std::int32_t>(0x88780078u);

// Buffer capability flags.
inline constexpr std::uint32_t kBufferStatic = 0x02;
inline constexpr std::uint32_t kBufferCtrlFrequency = 0x20;
inline constexpr std::uint32_t kBufferCtrlPan = 0x40;
inline constexpr std::uint32_t kBufferCtrlVolume = 0x80;
// The buffer keeps sounding while the program is inactive (not muted).
inline constexpr std::uint32_t kBufferGlobalFocus = 0x8000;

// Status word bits.
inline constexpr std::uint32_t kStatusPlaying = 1;
inline constexpr std::uint32_t kStatusBufferLost = 2;
inline constexpr std::uint32_t kStatusLooping = 4;

// Play flags.
inline constexpr std::uint32_t kPlayLooping = 1;

// Value ranges.
inline constexpr std::int32_t kVolumeMin = -10000; // silent
inline constexpr std::int32_t kVolumeMax = 0;      // full
inline constexpr std::int32_t kPanLeft = -10000;   // left only
inline constexpr std::int32_t kPanRight = 10000;   // right only
inline constexpr std::uint32_t kFrequencyMin = 100;
inline constexpr std::uint32_t kFrequencyMax = 100000;
inline constexpr std::uint32_t kFrequencyOriginal = 0; // the buffer format's own rate

inline constexpr std::uint16_t kWaveFormatPcm = 1;

// The 18-byte wave format record.
struct WaveFormat {
    std::uint16_t formatTag = 0;
    std::uint16_t channels = 0;
    std::uint32_t samplesPerSec = 0;
    std::uint32_t avgBytesPerSec = 0;
    std::uint16_t blockAlign = 0;
    std::uint16_t bitsPerSample = 0;
    std::uint16_t extraSize = 0;
};

// Whether the mixer can play buffers of this format: PCM, 8- or 16-bit, mono
// or stereo, a consistent block alignment and a rate from 100 to 100000 Hz.
bool IsPlayableFormat(const WaveFormat& format);

struct BufferDescription {
    std::uint32_t flags = 0; // capability flags
    std::uint32_t bytes = 0; // size of the sample data
    WaveFormat format;
};

class MixerCore;

// One playback buffer. Every operation takes the device lock. Destroying the
// buffer removes it from the mixer.
class SoundBuffer {
public:
    ~SoundBuffer();
    SoundBuffer(const SoundBuffer&) = delete;
    SoundBuffer& operator=(const SoundBuffer&) = delete;

    // The region [offset, offset + bytes) of the sample data for writing;
    // bytes 0 means up to the end. Refused when it leaves the buffer.
    std::int32_t Lock(std::uint32_t offset, std::uint32_t bytes, std::span<std::uint8_t>* region);
    // Publishes the first `written` bytes of the locked region to the mixer.
    std::int32_t Unlock(std::span<std::uint8_t> region, std::uint32_t written);

    // Plays from the current position, once or looping. Playing a buffer that
    // plays does not restart it (the looping flag is taken over).
    std::int32_t Play(std::uint32_t flags);
    // Stops, keeping the position.
    std::int32_t Stop();
    std::int32_t SetPosition(std::uint32_t byteOffset);
    std::int32_t GetPosition(std::uint32_t* byteOffset) const;
    std::int32_t SetVolume(std::int32_t volume);
    std::int32_t GetVolume(std::int32_t* volume) const;
    std::int32_t SetPan(std::int32_t pan);
    std::int32_t GetPan(std::int32_t* pan) const;
    std::int32_t SetFrequency(std::uint32_t frequency);
    std::int32_t GetFrequency(std::uint32_t* frequency) const;
    std::int32_t GetStatus(std::uint32_t* status) const;
    // Buffers of this mixer are never lost; restoring always succeeds.
    std::int32_t Restore();

    std::uint32_t Size() const { return size_; }
    const WaveFormat& Format() const { return format_; }

private:
    friend class Mixer;
    SoundBuffer(std::shared_ptr<MixerCore> core, int voice, std::uint32_t size,
                const WaveFormat& format);

    std::shared_ptr<MixerCore> core_;
    int voice_;
    std::uint32_t size_;
    WaveFormat format_;
};

class Mixer {
public:
    static constexpr int kDefaultRate = 44100;
    // Volume, pan and frequency changes, muting and stops are ramped over this
    // time so that they never click.
    static constexpr int kRampMilliseconds = 5;

    explicit Mixer(int outputRate = kDefaultRate);
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    int OutputRate() const;

    // Creates a buffer of the description; refused for an unplayable format
    // or a size that holds no whole sample frame.
    std::int32_t CreateBuffer(const BufferDescription& description,
                              std::unique_ptr<SoundBuffer>* buffer);

    // Renders `frames` stereo frames (left, right interleaved) of every
    // playing buffer, clamped to 16 bits, and advances them.
    void Mix(std::int16_t* out, std::size_t frames);

    // Silences every buffer without kBufferGlobalFocus (the program is
    // inactive); they go on playing inaudibly.
    void SetMuted(bool muted);
    bool Muted() const;

private:
    std::shared_ptr<MixerCore> core_;
};

} // namespace plat
