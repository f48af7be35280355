#pragma once
// GDXSound: the sound system. It owns the sound device (the shared mixer),
// one GDXSoundBuffer per row of the sound table and the id lookup. Sounds are
// loaded into playback buffers only on demand (LoadSounds / UnloadSounds).
//
// Every operation returns a signed 32-bit result; 0 means nothing was done
// (closed system, an id not in the table, a sound without a buffer) unless
// it is the platform's success code.

#include "engine/sound/dx_sound_buffer.h"
#include "engine/sound/sound.h"
#include "engine/sound/sound_entry.h"
#include "plat/audio.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class GDXSound : public GSound {
public:
    // Kinds of PlayAdjusted.
    static constexpr int kAdjustFrequency = 0;
    static constexpr int kAdjustVolume = 1;
    static constexpr int kAdjustPan = 2;
    // The capabilities the game creates its buffers with.
    static constexpr std::uint32_t kGameCapabilities =
        plat::kBufferStatic | plat::kBufferCtrlVolume | plat::kBufferCtrlPan |
        plat::kBufferCtrlFrequency;

    // The directory starts as the current directory (at most 256 characters).
    GDXSound();
    ~GDXSound() override;
    GDXSound(const GDXSound&) = delete;
    GDXSound& operator=(const GDXSound&) = delete;

    // Opens the device and builds one buffer per row (nothing is loaded).
    // deviceId null is the default device, the only one there is. 1 on
    // success, 0 on failure (the system is then closed and silent).
    std::int32_t Create(const GSoundEntry* entries, int count, std::uint32_t capabilities,
                        const void* deviceId = nullptr);
    std::int32_t LoadSounds(const std::int32_t* ids, int count);
    std::int32_t UnloadSounds(const std::int32_t* ids, int count);
    std::int32_t Play(std::int32_t id, std::uint32_t flags);
    // Sets the frequency, volume or pan (kind 0, 1, 2) to value and, if that
    // succeeded, plays the sound; always 0.
    std::int32_t PlayAdjusted(std::int32_t id, int kind, std::int32_t value, std::uint32_t flags);
    std::int32_t Stop(std::int32_t id);
    std::int32_t SetPosition(std::int32_t id, std::uint32_t byteOffset);
    std::int32_t SetVolume(std::int32_t id, std::int32_t volume);
    std::int32_t SetPan(std::int32_t id, std::int32_t pan);
    std::int32_t SetFrequency(std::int32_t id, std::uint32_t frequency);
    std::int32_t GetVolume(std::int32_t id, std::int32_t* volume);
    std::int32_t GetFrequency(std::int32_t id, std::uint32_t* frequency);
    std::int32_t GetStatus(std::int32_t id, std::uint32_t* status);
    // Switching off stops every sound at once; Play does nothing while off.
    std::int32_t Enable(bool on);
    // Destroys every buffer and empties the table.
    void DeleteAll();
    // DeleteAll, then lets the device go; the system is closed after it.
    void Release();

    // The buffer of the first row with this id, or null.
    GDXSoundBuffer* Find(std::int32_t id) const;

    const std::string& Directory() const { return directory_; }
    void SetDirectory(std::string directory) { directory_ = std::move(directory); }
    bool IsOpen() const { return open_; }
    bool IsEnabled() const { return enabled_; }
    int Count() const { return count_; }

private:
    // The playback buffer of a loaded sound while the system is open, or null.
    plat::SoundBuffer* PlaybackBuffer(std::int32_t id) const;

    std::shared_ptr<plat::Mixer> device_;
    std::vector<std::int32_t> ids_;
    std::vector<std::unique_ptr<GDXSoundBuffer>> buffers_;
    int count_ = 0;
    bool enabled_ = true;
    bool open_ = true;
    std::string directory_;
};
