// playwave FILE [--loop SECONDS] [--volume V] [--pan P] [--frequency HZ]
//
// Plays a wave file through the game's sound system on the real audio device
// (SDL's dummy device when there is none) and waits until it has played.
// Volume and pan are in hundredths of a decibel, as the game gives them.

#include "engine/sound/dx_sound.h"
#include "plat/audio_sdl.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>

namespace {

constexpr std::int32_t kId = 1;

int Usage() {
    std::fprintf(stderr, "usage: playwave FILE [--loop SECONDS] [--volume V] [--pan P] "
                         "[--frequency HZ]\n");
    return 2;
}

bool Check(const char* what, std::int32_t result) {
    if (result != plat::kAudioOk) {
        std::fprintf(stderr, "playwave: %s refused (0x%08X)\n", what,
                     static_cast<unsigned>(result));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return Usage();
    const std::filesystem::path file = std::filesystem::absolute(argv[1]);
    double loopSeconds = 0;
    bool setVolume = false, setPan = false, setFrequency = false;
    long volume = 0, pan = 0, frequency = 0;
    for (int i = 2; i < argc; i += 2) {
        if (i + 1 >= argc)
            return Usage();
        const std::string option = argv[i];
        char* end = nullptr;
        const double value = std::strtod(argv[i + 1], &end);
        if (end == argv[i + 1] || *end != '\0')
            return Usage();
        if (option == "--loop")
            loopSeconds = value;
        else if (option == "--volume")
            setVolume = true, volume = static_cast<long>(value);
        else if (option == "--pan")
            setPan = true, pan = static_cast<long>(value);
        else if (option == "--frequency")
            setFrequency = true, frequency = static_cast<long>(value);
        else
            return Usage();
    }

    plat::UseSdlAudio();
    GDXSound sound;
    sound.SetDirectory(file.parent_path().string());
    GSoundEntry entry{};
    entry.id = kId;
    std::strncpy(entry.fileName, file.filename().string().c_str(), sizeof entry.fileName - 1);
    if (!sound.Create(&entry, 1, GDXSound::kGameCapabilities)) {
        std::fprintf(stderr, "playwave: the sound system could not be created\n");
        return 1;
    }
    sound.LoadSounds(&entry.id, 1);
    GDXSoundBuffer* buffer = sound.Find(kId);
    if (!buffer->Loaded()) {
        std::fprintf(stderr, "playwave: %s is missing or not a playable wave file\n",
                     file.string().c_str());
        return 1;
    }
    const plat::WaveFormat& format = buffer->Buffer()->Format();
    const double seconds =
        static_cast<double>(buffer->Buffer()->Size()) / format.blockAlign / format.samplesPerSec;
    std::printf("%s: %u Hz, %u-bit, %s, %.2f s\n", file.filename().string().c_str(),
                format.samplesPerSec, format.bitsPerSample,
                format.channels == 2 ? "stereo" : "mono", seconds);
    if ((setVolume && !Check("volume", sound.SetVolume(kId, static_cast<std::int32_t>(volume)))) ||
        (setPan && !Check("pan", sound.SetPan(kId, static_cast<std::int32_t>(pan)))) ||
        (setFrequency &&
         !Check("frequency", sound.SetFrequency(kId, static_cast<std::uint32_t>(frequency)))))
        return 1;

    const bool looping = loopSeconds > 0;
    if (!Check("play", sound.Play(kId, looping ? plat::kPlayLooping : 0)))
        return 1;
    std::uint32_t rate = 0;
    sound.GetFrequency(kId, &rate);
    const double expected = looping ? loopSeconds : seconds * format.samplesPerSec / rate;
    const auto start = std::chrono::steady_clock::now();
    const auto limit = start + std::chrono::duration<double>(expected + 2.0);
    std::uint32_t status = 0;
    while (true) {
        sound.GetStatus(kId, &status);
        const auto now = std::chrono::steady_clock::now();
        if (status == 0 || now > limit)
            break;
        if (looping && now - start >= std::chrono::duration<double>(loopSeconds)) {
            sound.Stop(kId);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const double played =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("played for %.2f s\n", played);
    if (status != 0 && !looping) {
        std::fprintf(stderr, "playwave: the sound did not end in time\n");
        return 1;
    }
    return 0;
}
