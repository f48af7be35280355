// The simple sound player: the whole file is read, parsed and copied into one
// buffer on the shared output.

#include "plat/audio_device.h"
#include "plat/audio_player.h"
#include "plat/audio_wave.h"

#include <fstream>
#include <iterator>
#include <mutex>
#include <vector>

namespace plat {
namespace {

struct Player {
    std::mutex mutex;
    std::shared_ptr<Mixer> mixer;
    std::unique_ptr<SoundBuffer> buffer;
};

// Never destroyed, so a sound still playing at exit keeps its output open
// instead of closing it while other static objects are being torn down.
Player& ThePlayer() {
    static Player* player = new Player;
    return *player;
}

std::vector<std::uint8_t> ReadWhole(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void StopLocked(Player& player) {
    player.buffer.reset();
    player.mixer.reset();
}

} // namespace

bool PlaySoundFile(std::string_view path) {
    Player& player = ThePlayer();
    std::lock_guard lock(player.mutex);
    StopLocked(player);
    const auto file = FindSoundFile(path);
    if (!file)
        return false;
    const std::vector<std::uint8_t> bytes = ReadWhole(*file);
    const auto wave = ParseWave(bytes);
    if (!wave)
        return false;
    auto mixer = OpenAudio();
    BufferDescription description;
    description.flags = kBufferStatic | kBufferGlobalFocus;
    description.bytes = static_cast<std::uint32_t>(wave->samples.size());
    description.format = wave->format;
    std::unique_ptr<SoundBuffer> buffer;
    if (wave->samples.size() > 0xFFFFFFFFu || mixer->CreateBuffer(description, &buffer) != kAudioOk)
        return false;
    std::span<std::uint8_t> region;
    if (buffer->Lock(0, 0, &region) != kAudioOk)
        return false;
    std::copy(wave->samples.begin(),
              wave->samples.begin() + static_cast<std::ptrdiff_t>(region.size()), region.begin());
    if (buffer->Unlock(region, static_cast<std::uint32_t>(region.size())) != kAudioOk ||
        buffer->Play(0) != kAudioOk)
        return false;
    player.mixer = std::move(mixer);
    player.buffer = std::move(buffer);
    return true;
}

void StopSoundFile() {
    Player& player = ThePlayer();
    std::lock_guard lock(player.mutex);
    StopLocked(player);
}

bool SoundFilePlaying() {
    Player& player = ThePlayer();
    std::lock_guard lock(player.mutex);
    std::uint32_t status = 0;
    return player.buffer && player.buffer->GetStatus(&status) == kAudioOk &&
           (status & kStatusPlaying) != 0;
}

} // namespace plat
