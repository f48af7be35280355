// playwave FILE [--loop SECONDS] [--volume V] [--pan P] [--frequency HZ]
//               [--restart-every SECONDS] [--render OUT.wav]
//
// Plays a wave file through the game's sound system on the real audio device
// (SDL's dummy device when there is none) and waits until it has played.
// Volume and pan are in hundredths of a decibel, as the game gives them.
// --restart-every restarts the sound (stop, position 0, play) at that period,
// as the game restarts its sounds. --render mixes into a 16-bit stereo wave
// file instead of the device, to look at or listen to the mixer's output.

#include "engine/sound/dx_sound.h"
#include "plat/audio_device.h"
#include "plat/audio_sdl.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

// The tool registers a single sound, and each later call refers to it by this id.
constexpr std::int32_t kId = 1;

// Settings from the command line. Zero in the two times means no loop and no restarts, an empty
// optional leaves the sound's own setting untouched, and an empty render path means playing on the
// device.
struct Options {
    std::filesystem::path file;
    double loopSeconds = 0;
    double restartEvery = 0;
    std::optional<std::int32_t> volume;
    std::optional<std::int32_t> pan;
    std::optional<std::uint32_t> frequency;
    std::filesystem::path render;
};

// Returns 2 so that a wrong command line can be told apart from a failed playback, which exits
// with 1.
int Usage() {
    std::fprintf(stderr, "usage: playwave FILE [--loop SECONDS] [--volume V] [--pan P] "
                         "[--frequency HZ] [--restart-every SECONDS] [--render OUT.wav]\n");
    return 2;
}

std::optional<Options> Parse(int argc, char** argv) {
    if (argc < 2)
        return std::nullopt;
    Options options;
    // The path is later split into directory and file name; making it absolute first gives a bare
    // name such as tone.wav a directory too.
    options.file = std::filesystem::absolute(argv[1]);
    // Options come in pairs of name and value, so a name at the end without its value is refused.
    for (int i = 2; i < argc; i += 2) {
        if (i + 1 >= argc)
            return std::nullopt;
        const std::string option = argv[i];
        // Handled before the number is parsed, because its value is a path.
        if (option == "--render") {
            options.render = argv[i + 1];
            continue;
        }
        char* end = nullptr;
        const double value = std::strtod(argv[i + 1], &end);
        // The whole text must be a number: an empty value or one like 12x is refused.
        if (end == argv[i + 1] || *end != '\0')
            return std::nullopt;
        if (option == "--loop")
            options.loopSeconds = value;
        else if (option == "--restart-every")
            options.restartEvery = value;
        else if (option == "--volume")
            options.volume = static_cast<std::int32_t>(value);
        else if (option == "--pan")
            options.pan = static_cast<std::int32_t>(value);
        else if (option == "--frequency")
            options.frequency = static_cast<std::uint32_t>(value);
        else
            return std::nullopt;
    }
    return options;
}

// Turns a result code into a yes or no and prints a refusal with its code, so callers can chain
// several settings.
bool Check(const char* what, std::int32_t result) {
    if (result != plat::kAudioOk) {
        std::fprintf(stderr, "playwave: %s refused (0x%08X)\n", what,
                     static_cast<unsigned>(result));
        return false;
    }
    return true;
}

// Writes the lowest byte first, as wave files require, whatever the machine's own byte order:
// 0x1234 in two bytes comes out as 34 12.
void Put(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Writes a 44-byte PCM header followed by the interleaved samples. A file that could not be opened
// leaves the stream in a failed state, so the test at the end reports that as well as failed
// writes.
bool WriteWave(const std::filesystem::path& path, const std::vector<std::int16_t>& stereo,
               int rate) {
    std::ofstream out(path, std::ios::binary);
    const auto dataBytes = static_cast<std::uint32_t>(stereo.size() * 2);
    out.write("RIFF", 4);
    // This size counts what follows it: 36 remaining header bytes plus the samples.
    Put(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    Put(out, 16, 4);
    Put(out, plat::kWaveFormatPcm, 2);
    Put(out, 2, 2);
    Put(out, static_cast<std::uint32_t>(rate), 4);
    // Bytes per second: one frame is two channels of two bytes, hence the 4 here and in the block
    // size below.
    Put(out, static_cast<std::uint32_t>(rate) * 4, 4);
    Put(out, 4, 2);
    Put(out, 16, 2);
    out.write("data", 4);
    Put(out, dataBytes, 4);
    for (std::int16_t sample : stereo)
        Put(out, static_cast<std::uint16_t>(sample), 2);
    return static_cast<bool>(out);
}

// Advances the sound by about `seconds`: on the device by waiting, when
// rendering by mixing into `rendered`. Returns the time that passed.
double Advance(double seconds, std::vector<std::int16_t>* rendered) {
    if (rendered == nullptr) {
        const auto start = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
        // A sleep may last longer than asked, so the measured time is returned and the caller's
        // total stays true.
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    auto mixer = plat::CurrentAudio();
    const auto frames = static_cast<std::size_t>(seconds * mixer->OutputRate());
    const std::size_t start = rendered->size();
    // Each frame takes two samples, so 441 frames add 882. The write address is taken after the
    // resize, which may move the storage.
    rendered->resize(start + 2 * frames);
    mixer->Mix(rendered->data() + start, frames);
    return seconds;
}

} // namespace

int main(int argc, char** argv) {
    const auto options = Parse(argc, argv);
    if (!options)
        return Usage();
    // When rendering, no SDL device is set up; Advance asks the current audio for its samples
    // instead.
    const bool rendering = !options->render.empty();
    if (!rendering)
        plat::UseSdlAudio();

    GDXSound sound;
    sound.SetDirectory(options->file.parent_path().string());
    GSoundEntry entry{};
    entry.id = kId;
    // The entry starts out zeroed and the copy stops one short of the array, so the name stays
    // terminated; a longer name is cut.
    std::strncpy(entry.fileName, options->file.filename().string().c_str(),
                 sizeof entry.fileName - 1);
    if (!sound.Create(&entry, 1, GDXSound::kGameCapabilities)) {
        std::fprintf(stderr, "playwave: the sound system could not be created\n");
        return 1;
    }
    sound.LoadSounds(&entry.id, 1);
    GDXSoundBuffer* buffer = sound.Find(kId);
    // The result of loading is read from the buffer itself, before its format and size are used.
    if (!buffer->Loaded()) {
        std::fprintf(stderr, "playwave: %s is missing or not a playable wave file\n",
                     options->file.string().c_str());
        return 1;
    }
    const plat::WaveFormat& format = buffer->Buffer()->Format();
    // Bytes divided by the frame size give frames, and frames divided by the rate give seconds:
    // 88200 bytes of 16-bit mono at 22050 Hz last 2 s.
    const double seconds =
        static_cast<double>(buffer->Buffer()->Size()) / format.blockAlign / format.samplesPerSec;
    std::printf("%s: %u Hz, %u-bit, %s, %.2f s\n", options->file.filename().string().c_str(),
                format.samplesPerSec, format.bitsPerSample,
                format.channels == 2 ? "stereo" : "mono", seconds);
    // Only settings given on the command line are applied, before playback starts; the first
    // refusal ends the program.
    if ((options->volume && !Check("volume", sound.SetVolume(kId, *options->volume))) ||
        (options->pan && !Check("pan", sound.SetPan(kId, *options->pan))) ||
        (options->frequency && !Check("frequency", sound.SetFrequency(kId, *options->frequency))))
        return 1;

    const bool looping = options->loopSeconds > 0;
    if (!Check("play", sound.Play(kId, looping ? plat::kPlayLooping : 0)))
        return 1;
    std::uint32_t rate = 0;
    sound.GetFrequency(kId, &rate);
    // A changed frequency changes the duration: 2 s recorded at 22050 Hz and played at 44100 Hz
    // take 1 s.
    const double expected = looping ? options->loopSeconds : seconds * format.samplesPerSec / rate;
    // A sound played once gets two seconds of grace to end by itself, which the loop sees from its
    // status. With restarts the expected time is the exact limit.
    const double limit = options->restartEvery > 0 ? expected : expected + 2.0;
    constexpr double kStep = 0.01;
    std::vector<std::int16_t> rendered;
    double played = 0;
    double sinceRestart = 0;
    std::uint32_t status = 1;
    while (played < limit) {
        sound.GetStatus(kId, &status);
        // With restarts a stopped sound is not the end, as the next restart plays it again.
        if (status == 0 && options->restartEvery <= 0)
            break;
        // Checked once per step of about 10 ms, so a restart falls on the first step at or after
        // its period.
        if (options->restartEvery > 0 && sinceRestart >= options->restartEvery) {
            sound.Stop(kId);
            sound.SetPosition(kId, 0);
            sound.Play(kId, looping ? plat::kPlayLooping : 0);
            sinceRestart = 0;
        }
        const double passed = Advance(kStep, rendering ? &rendered : nullptr);
        // Both clocks add the time Advance reports rather than the nominal step, so a late wake-up
        // on the device does not stretch the run.
        played += passed;
        sinceRestart += passed;
    }
    sound.Stop(kId);
    std::printf("played for %.2f s\n", played);
    if (rendering) {
        // The sound has already been told to stop, so this mixes its last 20 ms into the buffer;
        // it has to happen before the file is written.
        Advance(0.02, &rendered); // the stop's fade
        if (!WriteWave(options->render, rendered, plat::CurrentAudio()->OutputRate())) {
            std::fprintf(stderr, "playwave: cannot write %s\n", options->render.string().c_str());
            return 1;
        }
    }
    // The status is the one read last in the loop. If it is still nonzero for a sound played once,
    // the time limit ended the loop and not the sound.
    if (status != 0 && !looping && options->restartEvery <= 0) {
        std::fprintf(stderr, "playwave: the sound did not end in time\n");
        return 1;
    }
    return 0;
}
