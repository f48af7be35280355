/*
 * Answers sound calls by id. Create turns the sound table into two parallel vectors, ids_ and
 * buffers_, and later calls look an id up there and pass the work to that row's buffer. Create
 * reads no wave data, so LoadSounds has to run before a sound can be heard. Two separate switches
 * guard the calls: open_ is set by Create and cleared by Release, while enabled_ holds back only
 * Play and PlayAdjusted and keeps its value across both.
 */
#include "engine/sound/dx_sound.h"

#include "plat/audio_device.h"

#include <cstring>
#include <filesystem>
#include <system_error>

namespace {

constexpr std::size_t kMaxDirectory = 256;

// The error_code overload reports failure without throwing, and the result is then an empty
// string. A longer path is cut: one of 300 characters keeps its first 256.
std::string CurrentDirectory() {
    std::error_code error;
    std::string directory = std::filesystem::current_path(error).string();
    if (directory.size() > kMaxDirectory)
        directory.resize(kMaxDirectory);
    return directory;
}

} // namespace

GDXSound::GDXSound() : directory_(CurrentDirectory()) {}

GDXSound::~GDXSound() {
    Release();
}

std::int32_t GDXSound::Create(const GSoundEntry* entries, int count, std::uint32_t capabilities,
                              const void* deviceId) {
    // Only the Windows 95 family has the sound services this system uses; the
    // platform layer reports it.
    if (plat::SoundPlatformFamily() != plat::kPlatformWindows95Family) {
        open_ = false;
        return 0;
    }
    open_ = true;
    // The sound buffers keep a raw pointer to the device, so the old ones go before the device
    // does. Release keeps the same order.
    DeleteAll();
    device_.reset();
    // A non-null deviceId opens nothing, so device_ stays null and Create fails below.
    if (deviceId == nullptr)
        device_ = plat::OpenAudio();
    if (!device_) {
        Release();
        return 0;
    }
    // The mixer has no cooperative levels: every program plays, muted while
    // it is inactive.
    if (count < 0 || (count > 0 && entries == nullptr))
        count = 0;
    // A negative count or a null table has become 0 by now and still succeeds, with an empty
    // table.
    count_ = count;
    ids_.resize(static_cast<std::size_t>(count));
    buffers_.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const GSoundEntry& entry = entries[i];
        ids_[static_cast<std::size_t>(i)] = entry.id;
        // A name that fills all 256 bytes without a zero is taken whole.
        const std::size_t length = strnlen(entry.fileName, sizeof entry.fileName);
        std::string path = directory_ + "\\" + std::string(entry.fileName, length);
        buffers_[static_cast<std::size_t>(i)] = std::make_unique<GDXSoundBuffer>(
            device_.get(), std::move(path), entry.id, capabilities);
    }
    return 1;
}

// Searches in table order; when two rows share an id, the later one cannot be reached by id.
GDXSoundBuffer* GDXSound::Find(std::int32_t id) const {
    for (std::size_t i = 0; i < ids_.size() && i < buffers_.size(); ++i) {
        if (ids_[i] == id)
            return buffers_[i].get();
    }
    return nullptr;
}

plat::SoundBuffer* GDXSound::PlaybackBuffer(std::int32_t id) const {
    if (!open_)
        return nullptr;
    GDXSoundBuffer* sound = Find(id);
    return sound != nullptr ? sound->Buffer() : nullptr;
}

std::int32_t GDXSound::LoadSounds(const std::int32_t* ids, int count) {
    if (!open_)
        return 0;
    // A null list skips the loop and unknown ids are passed over; the result is 1 even when a file
    // fails to load.
    for (int i = 0; ids != nullptr && i < count; ++i) {
        if (GDXSoundBuffer* sound = Find(ids[i]))
            sound->Load();
    }
    return 1;
}

std::int32_t GDXSound::UnloadSounds(const std::int32_t* ids, int count) {
    if (!open_)
        return 0;
    for (int i = 0; ids != nullptr && i < count; ++i) {
        if (GDXSoundBuffer* sound = Find(ids[i]))
            sound->Unload();
    }
    return 1;
}

std::int32_t GDXSound::Play(std::int32_t id, std::uint32_t flags) {
    if (!enabled_ || !open_)
        return 0;
    // Goes through GDXSoundBuffer::Play, not the bare playback buffer, so that a lost buffer is
    // restored first. An unloaded sound gives -1 here, an unknown id 0.
    GDXSoundBuffer* sound = Find(id);
    return sound != nullptr ? sound->Play(flags) : 0;
}

std::int32_t GDXSound::PlayAdjusted(std::int32_t id, int kind, std::int32_t value,
                                    std::uint32_t flags) {
    if (!enabled_ || !open_)
        return 0;
    std::int32_t result = -1;
    switch (kind) {
    case kAdjustFrequency:
        result = SetFrequency(id, static_cast<std::uint32_t>(value));
        break;
    case kAdjustVolume:
        result = SetVolume(id, value);
        break;
    case kAdjustPan:
        result = SetPan(id, value);
        break;
    default:
        break;
    }
    if (result == plat::kAudioOk)
        Play(id, flags);
    return 0;
}

std::int32_t GDXSound::Stop(std::int32_t id) {
    plat::SoundBuffer* buffer = PlaybackBuffer(id);
    return buffer != nullptr ? buffer->Stop() : 0;
}

std::int32_t GDXSound::SetPosition(std::int32_t id, std::uint32_t byteOffset) {
    plat::SoundBuffer* buffer = PlaybackBuffer(id);
    return buffer != nullptr ? buffer->SetPosition(byteOffset) : 0;
}

std::int32_t GDXSound::SetVolume(std::int32_t id, std::int32_t volume) {
    plat::SoundBuffer* buffer = PlaybackBuffer(id);
    return buffer != nullptr ? buffer->SetVolume(volume) : 0;
}

std::int32_t GDXSound::SetPan(std::int32_t id, std::int32_t pan) {
    plat::SoundBuffer* buffer = PlaybackBuffer(id);
    return buffer != nullptr ? buffer->SetPan(pan) : 0;
}

std::int32_t GDXSound::SetFrequency(std::int32_t id, std::uint32_t frequency) {
    plat::SoundBuffer* buffer = PlaybackBuffer(id);
    return buffer != nullptr ? buffer->SetFrequency(frequency) : 0;
}

// Clears the output before the lookup, so the caller reads 0 and not an old value when the sound
// has no buffer; GetFrequency and GetStatus do the same.
std::int32_t GDXSound::GetVolume(std::int32_t id, std::int32_t* volume) {
    if (volume == nullptr)
        return 0;
    *volume = 0;
    plat::SoundBuffer* buffer = PlaybackBuffer(id);
    return buffer != nullptr ? buffer->GetVolume(volume) : 0;
}

std::int32_t GDXSound::GetFrequency(std::int32_t id, std::uint32_t* frequency) {
    if (frequency == nullptr)
        return 0;
    *frequency = 0;
    plat::SoundBuffer* buffer = PlaybackBuffer(id);
    return buffer != nullptr ? buffer->GetFrequency(frequency) : 0;
}

std::int32_t GDXSound::GetStatus(std::int32_t id, std::uint32_t* status) {
    if (status == nullptr)
        return 0;
    *status = 0;
    plat::SoundBuffer* buffer = PlaybackBuffer(id);
    return buffer != nullptr ? buffer->GetStatus(status) : 0;
}

std::int32_t GDXSound::Enable(bool on) {
    enabled_ = on;
    // The sounds stay loaded, and switching on again restarts none of them. Unloaded sounds have
    // no playback buffer and are skipped.
    if (!on && open_) {
        for (const auto& sound : buffers_) {
            if (sound && sound->Buffer() != nullptr)
                sound->Buffer()->Stop();
        }
    }
    return 1;
}

void GDXSound::DeleteAll() {
    buffers_.clear();
    ids_.clear();
    count_ = 0;
}

void GDXSound::Release() {
    DeleteAll();
    device_.reset();
    open_ = false;
}
