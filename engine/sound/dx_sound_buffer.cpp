/*
 * Turns the wave block held by GWave into a playback buffer on the mixer. Load takes the block
 * from the file; Play looks for a lost buffer and has Restore rebuild it from the program's
 * resource. Both paths end in FillFromBlock, which needs a block loaded first.
 */
#include "engine/sound/dx_sound_buffer.h"

#include <utility>

GDXSoundBuffer::GDXSoundBuffer(plat::Mixer* device, std::string path, std::int32_t id,
                               std::uint32_t capabilities)
    : device_(device), id_(id), capabilities_(capabilities), path_(std::move(path)) {}

GDXSoundBuffer::~GDXSoundBuffer() {
    buffer_.reset();
}

// On failure buffer_ may still hold a buffer that was created but not filled, so Load and Restore
// reset it themselves.
int GDXSoundBuffer::FillFromBlock() {
    if (device_ == nullptr)
        return 0;
    plat::BufferDescription description;
    description.flags = capabilities_;
    description.bytes = GetDataSize();
    GetFormat(&description.format);
    if (device_->CreateBuffer(description, &buffer_) != plat::kAudioOk)
        return 0;
    std::span<std::uint8_t> region;
    if (buffer_->Lock(0, 0, &region) != plat::kAudioOk)
        return 0;
    const std::uint32_t copied = ReadData(region);
    if (buffer_->Unlock(region, copied) != plat::kAudioOk)
        return 0;
    return 1;
}

int GDXSoundBuffer::Load() {
    if (loaded_)
        return 1;
    buffer_.reset(); // left from a failed attempt
    if (!LoadFile(path_))
        return 0;
    if (!FillFromBlock()) {
        // A file that cannot be played stays silent; its block is not kept.
        buffer_.reset();
        Free();
        return 0;
    }
    loaded_ = true;
    return 1;
}

void GDXSoundBuffer::Unload() {
    buffer_.reset();
    Free();
    loaded_ = false;
}

std::int32_t GDXSoundBuffer::Play(std::uint32_t flags) {
    if (!buffer_)
        return -1;
    std::uint32_t status = 0;
    if (buffer_->GetStatus(&status) == plat::kAudioOk && (status & plat::kStatusBufferLost) != 0)
        Restore();
    // A failed refill in Restore drops the buffer, so it is tested again.
    if (!buffer_)
        return -1;
    return buffer_->Play(flags);
}

int GDXSoundBuffer::Restore() {
    if (!buffer_ || buffer_->Restore() != plat::kAudioOk)
        return 0;
    // FillFromBlock creates a new buffer, so the restored one is let go first.
    buffer_.reset();
    if (!LoadResource(id_) || !FillFromBlock()) {
        buffer_.reset();
        return 0;
    }
    return 1;
}
