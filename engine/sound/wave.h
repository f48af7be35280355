#pragma once
// GWave: a wave held whole in memory, read from a file or taken from a "WAVE"
// resource of the program, with a RIFF reader for its format and samples.
// Every read stays inside the block: a wave that is truncated or lies about
// its chunk sizes has no data (and a load that uses it fails). The file handle
// inherited from GData is not used: files are read whole through a local stream.

#include "engine/data/data.h"
#include "plat/audio.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

class GWave : public GData {
public:
    GWave() = default;
    GWave(const GWave&) = delete;
    GWave& operator=(const GWave&) = delete;
    ~GWave() override;

    // Frees the current block, then reads the whole file (a path as the game
    // builds it: Windows separators, any case). 1 on success, 0 when the file
    // cannot be opened or read or memory cannot be had.
    int LoadFile(std::string_view path);
    // Frees the current block, then takes the program's "WAVE" resource with
    // that id as the block (not freed later). 1 on success.
    int LoadResource(int id);
    // Frees the current block, then copies the bytes as the block (waves that
    // come from memory: tools and tests). 1 on success.
    int LoadBytes(std::span<const std::uint8_t> bytes);

    // The format record of the "fmt " chunk (all zero without one); 1 if
    // there is a block, 0 otherwise.
    int GetFormat(plat::WaveFormat* format) const;
    // The size of the "data" chunk; 0 without a block, without a RIFF "WAVE"
    // form, a "fmt " chunk or a "data" chunk.
    std::uint32_t GetDataSize() const;
    // Copies the "data" chunk, at most destination.size() bytes; the count.
    std::uint32_t ReadData(std::span<std::uint8_t> destination) const;
    // A new block holding the whole "data" chunk.
    std::vector<std::uint8_t> ReadData() const;
    // Frees the block (unless it is a resource); 0 if there was none.
    int Free();

    const std::uint8_t* Data() const { return data_; }
    std::uint32_t Size() const { return size_; }
    bool FromResource() const { return fromResource_; }

private:
    std::span<const std::uint8_t> DataChunk() const;

    const std::uint8_t* data_ = nullptr;
    std::uint32_t size_ = 0;
    bool fromResource_ = false;
    std::unique_ptr<std::uint8_t[]> owned_;
};
