// The mixer: creating buffers, mixing every playing buffer into the output and
// muting.

#include "mixer_core.h"

#include <algorithm>
#include <new>

namespace plat {
namespace {

constexpr std::uint32_t kMaxBufferBytes = 0x0FFFFFFF;

} // namespace

// Each buffer is handed the same shared core, so mixer and buffers work on one set of voices under
// one lock.
Mixer::Mixer(int outputRate) : core_(std::make_shared<MixerCore>(outputRate)) {}

Mixer::~Mixer() = default;

int Mixer::OutputRate() const {
    return core_->rate;
}

std::int32_t Mixer::CreateBuffer(const BufferDescription& description,
                                 std::unique_ptr<SoundBuffer>* buffer) {
    if (buffer == nullptr)
        return kAudioInvalidParam;
    // Cleared first, so the caller holds no buffer after any failure below.
    buffer->reset();
    const WaveFormat& format = description.format;
    if (!IsPlayableFormat(format))
        return kAudioBadFormat;
    // Only whole frames count: 10 bytes at a blockAlign of 4 make 2 frames, and fewer than 4 bytes
    // make none and are refused.
    const std::uint32_t frames = description.bytes / format.blockAlign;
    if (frames == 0 || description.bytes > kMaxBufferBytes)
        return kAudioInvalidParam;
    int slot = -1;
    try {
        // The voice is filled before the lock is taken, so these allocations do not hold up Mix.
        auto voice = std::make_unique<Voice>();
        voice->flags = description.flags;
        voice->format = format;
        voice->channels = format.channels;
        voice->frames = frames;
        voice->frequency = format.samplesPerSec;
        // Silence is 0x80 for 8-bit data, which is unsigned, and 0 for the signed wider samples.
        voice->bytes.assign(description.bytes, format.bitsPerSample == 8 ? 0x80 : 0);
        voice->samples.assign(static_cast<std::size_t>(frames) * format.channels, 0);
        std::lock_guard lock(core_->mutex);
        // A voice is known by its index, so a free slot is reused in place and the others never
        // shift. With slots {voice, null, voice} the new one gets slot 1.
        auto free = std::find(core_->voices.begin(), core_->voices.end(), nullptr);
        if (free == core_->voices.end()) {
            core_->voices.push_back(std::move(voice));
            slot = static_cast<int>(core_->voices.size()) - 1;
        } else {
            *free = std::move(voice);
            slot = static_cast<int>(free - core_->voices.begin());
        }
    } catch (const std::bad_alloc&) {
        return kAudioOutOfMemory;
    }
    buffer->reset(new SoundBuffer(core_, slot, description.bytes, format));
    return kAudioOk;
}

// Fills out with frames x 2 samples. The accumulator only grows, so later calls of the same size
// allocate nothing, and it must be zeroed each time because RenderAll adds to it. A sum of 40000
// comes out as 32767.
void Mixer::Mix(std::int16_t* out, std::size_t frames) {
    std::lock_guard lock(core_->mutex);
    std::vector<float>& acc = core_->accumulator;
    if (acc.size() < frames * 2)
        acc.resize(frames * 2);
    std::fill(acc.begin(), acc.begin() + static_cast<std::ptrdiff_t>(frames * 2), 0.0f);
    core_->RenderAll(acc.data(), frames);
    // The sum is clamped to the 16-bit range, never wrapped.
    for (std::size_t i = 0; i < frames * 2; ++i)
        out[i] = static_cast<std::int16_t>(std::clamp(acc[i], -32768.0f, 32767.0f));
}

void Mixer::SetMuted(bool muted) {
    std::lock_guard lock(core_->mutex);
    core_->muted = muted;
}

bool Mixer::Muted() const {
    std::lock_guard lock(core_->mutex);
    return core_->muted;
}

} // namespace plat
