// The RIFF WAVE reader over a byte span.

#include "plat/audio_wave.h"
#include "plat/byte_reader.h"
#include "plat/files.h"

#include <cstring>

namespace plat {
namespace {

bool IdIs(const std::uint8_t* p, const char* id) {
    return std::memcmp(p, id, 4) == 0;
}

struct Chunk {
    const std::uint8_t* id;
    std::span<const std::uint8_t> body;
};

// Walks the chunks of a span one by one. A chunk whose size runs past the end
// ends the walk: nothing after it can be trusted.
class ChunkWalker {
public:
    explicit ChunkWalker(std::span<const std::uint8_t> span) : span_(span) {}

    // With clipRiff, a "RIFF" chunk that claims more than there is is cut to
    // what there is (its sub-chunks are then checked one by one).
    std::optional<Chunk> Next(bool clipRiff = false) {
        if (offset_ > span_.size() || span_.size() - offset_ < 8)
            return std::nullopt;
        const std::uint8_t* header = span_.data() + offset_;
        std::uint64_t size = ReadU32(span_, offset_ + 4).value_or(0);
        const std::uint64_t available = span_.size() - offset_ - 8;
        if (size > available && clipRiff && IdIs(header, "RIFF"))
            size = available;
        if (size > available)
            return std::nullopt;
        Chunk chunk{header, span_.subspan(offset_ + 8, static_cast<std::size_t>(size))};
        // The next chunk starts at an even offset: odd sizes are padded.
        offset_ += 8 + static_cast<std::size_t>(size + (size & 1));
        return chunk;
    }

private:
    std::span<const std::uint8_t> span_;
    std::size_t offset_ = 0;
};

} // namespace

WaveChunks FindWaveChunks(std::span<const std::uint8_t> block) {
    WaveChunks found;
    ChunkWalker top(block);
    std::optional<std::span<const std::uint8_t>> form;
    while (auto chunk = top.Next(true)) {
        if (IdIs(chunk->id, "RIFF") && chunk->body.size() >= 4 &&
            IdIs(chunk->body.data(), "WAVE")) {
            form = chunk->body.subspan(4);
            break;
        }
    }
    if (!form)
        return found;
    found.waveForm = true;
    ChunkWalker inner(*form);
    while (auto chunk = inner.Next()) {
        if (!found.formatChunk && IdIs(chunk->id, "fmt "))
            found.formatChunk = chunk->body;
        else if (!found.dataChunk && IdIs(chunk->id, "data"))
            found.dataChunk = chunk->body;
        if (found.formatChunk && found.dataChunk)
            break;
    }
    return found;
}

std::optional<WaveFormat> ReadWaveFormat(std::span<const std::uint8_t> chunk) {
    if (chunk.size() < 16)
        return std::nullopt;
    ByteReader in(chunk);
    WaveFormat format;
    format.formatTag = in.U16();
    format.channels = in.U16();
    format.samplesPerSec = in.U32();
    format.avgBytesPerSec = in.U32();
    format.blockAlign = in.U16();
    format.bitsPerSample = in.U16();
    format.extraSize = chunk.size() >= 18 ? in.U16() : 0;
    return format;
}

std::optional<ParsedWave> ParseWave(std::span<const std::uint8_t> block) {
    const WaveChunks chunks = FindWaveChunks(block);
    if (!chunks.formatChunk || !chunks.dataChunk)
        return std::nullopt;
    const auto format = ReadWaveFormat(*chunks.formatChunk);
    if (!format || !IsPlayableFormat(*format) || chunks.dataChunk->size() < format->blockAlign)
        return std::nullopt;
    return ParsedWave{*format, *chunks.dataChunk};
}

std::optional<std::filesystem::path> FindSoundFile(std::string_view path) {
    if (!path.empty() && path.front() == '/')
        return FindGameFile(path.substr(1), "/");
    return FindGameFile(path);
}

} // namespace plat
