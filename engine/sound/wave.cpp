/*
 * Holds one wave file image in memory and finds its format and sample chunks on request. The three
 * loaders set data_ and size_, which the readers share; owned_ keeps the bytes of a file or a
 * copied span, while a resource is only pointed to. Each loader frees the old block first, so a
 * failed load leaves the object empty.
 */
#include "engine/sound/wave.h"

#include "plat/audio_wave.h"
#include "plat/resources.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <limits>
#include <new>

GWave::~GWave() {
    Free();
}

int GWave::LoadFile(std::string_view path) {
    Free();
    const auto file = plat::FindSoundFile(path);
    if (!file)
        return 0;
    // Opened at the end so that tellg gives the length. size_ has 32 bits, so longer files are
    // refused.
    std::ifstream in(*file, std::ios::binary | std::ios::ate);
    if (!in)
        return 0;
    const std::streamoff length = in.tellg();
    if (length < 0 ||
        static_cast<std::uint64_t>(length) > std::numeric_limits<std::uint32_t>::max())
        return 0;
    std::unique_ptr<std::uint8_t[]> block(new (std::nothrow)
                                              std::uint8_t[static_cast<std::size_t>(length) + 1]);
    if (!block)
        return 0;
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(block.get()), length))
        return 0;
    owned_ = std::move(block);
    data_ = owned_.get();
    size_ = static_cast<std::uint32_t>(length);
    return 1;
}

int GWave::LoadResource(int id) {
    Free();
    const auto resource = plat::FindResource(plat::ResourceKind::Wave, id);
    if (!resource || resource->size() > std::numeric_limits<std::uint32_t>::max())
        return 0;
    data_ = resource->data();
    size_ = static_cast<std::uint32_t>(resource->size());
    fromResource_ = true;
    return 1;
}

int GWave::LoadBytes(std::span<const std::uint8_t> bytes) {
    // The bytes must not lie in this object's own block, because Free runs before the copy.
    Free();
    if (bytes.size() > std::numeric_limits<std::uint32_t>::max())
        return 0;
    std::unique_ptr<std::uint8_t[]> block(new (std::nothrow) std::uint8_t[bytes.size() + 1]);
    if (!block)
        return 0;
    std::copy(bytes.begin(), bytes.end(), block.get());
    owned_ = std::move(block);
    data_ = owned_.get();
    size_ = static_cast<std::uint32_t>(bytes.size());
    return 1;
}

// 1 means only that a block is loaded; without a readable format chunk the output is just reset.
int GWave::GetFormat(plat::WaveFormat* format) const {
    if (data_ == nullptr || format == nullptr)
        return 0;
    *format = {};
    const plat::WaveChunks chunks = plat::FindWaveChunks({data_, size_});
    if (chunks.formatChunk) {
        if (const auto read = plat::ReadWaveFormat(*chunks.formatChunk))
            *format = *read;
    }
    return 1;
}

// The view points into the block and ends with the next load or Free. Without a format chunk the
// data counts as empty.
std::span<const std::uint8_t> GWave::DataChunk() const {
    if (data_ == nullptr)
        return {};
    const plat::WaveChunks chunks = plat::FindWaveChunks({data_, size_});
    if (!chunks.formatChunk || !chunks.dataChunk)
        return {};
    return *chunks.dataChunk;
}

std::uint32_t GWave::GetDataSize() const {
    return static_cast<std::uint32_t>(DataChunk().size());
}

std::uint32_t GWave::ReadData(std::span<std::uint8_t> destination) const {
    const std::span<const std::uint8_t> chunk = DataChunk();
    // The smaller size wins: a chunk of 1000 bytes with room for 800 copies 800.
    const std::size_t count = std::min(chunk.size(), destination.size());
    std::copy_n(chunk.begin(), count, destination.begin());
    return static_cast<std::uint32_t>(count);
}

std::vector<std::uint8_t> GWave::ReadData() const {
    const std::span<const std::uint8_t> chunk = DataChunk();
    return {chunk.begin(), chunk.end()};
}

// A null data_ marks the empty state. For a resource owned_ is already null, so only the pointer
// is dropped.
int GWave::Free() {
    if (data_ == nullptr)
        return 0;
    owned_.reset();
    data_ = nullptr;
    size_ = 0;
    fromResource_ = false;
    return 1;
}
