#pragma once
// GDXSoundBuffer: one sound of the sound table. It keeps its file's path and
// its id; while loaded it holds the wave block and one playback buffer on the
// mixer. There is one playback buffer per sound, so a sound never overlaps
// itself.

#include "engine/sound/wave.h"
#include "plat/audio.h"

#include <cstdint>
#include <memory>
#include <string>

class GDXSoundBuffer : public GWave {
public:
    // Stores the arguments; nothing is loaded. The device is not owned.
    GDXSoundBuffer(plat::Mixer* device, std::string path, std::int32_t id,
                   std::uint32_t capabilities);
    ~GDXSoundBuffer() override;

    // Reads the file and creates and fills the playback buffer. 1 if loaded
    // (also when it already was), 0 on failure.
    int Load();
    // Releases the playback buffer and frees the wave block.
    void Unload();
    // -1 without a playback buffer; else restores a lost buffer first and
    // plays from the current position with the flags (the platform's result).
    std::int32_t Play(std::uint32_t flags);
    // Asks the platform to restore a lost buffer and refills it from the
    // program's "WAVE" resource with the sound's id; 1 on success, 0 if not.
    int Restore();

    plat::SoundBuffer* Buffer() const { return buffer_.get(); }
    std::int32_t Id() const { return id_; }
    std::uint32_t Capabilities() const { return capabilities_; }
    bool Loaded() const { return loaded_; }
    const std::string& Path() const { return path_; }

private:
    // Creates, fills and publishes a buffer from the current wave block.
    int FillFromBlock();

    plat::Mixer* device_;
    std::unique_ptr<plat::SoundBuffer> buffer_;
    std::int32_t id_;
    std::uint32_t capabilities_;
    bool loaded_ = false;
    std::string path_;
};
