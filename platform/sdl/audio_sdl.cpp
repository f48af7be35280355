// The SDL audio device pulling the shared mixer. Finding and opening a device
// can take a quarter of a second (the sound servers and ALSA are probed), so
// it happens on a thread of its own: the mixer exists at once, sounds can be
// created and started, and they are heard as soon as the device runs.

#include "plat/audio_sdl.h"

#include "alsa_quiet.h"
#include "plat/audio_device.h"

#include <SDL.h>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>

namespace plat {
namespace {

// The mixer always runs at this rate; SDL converts when the device differs.
constexpr int kMixerRate = 48000;
constexpr Uint16 kCallbackFrames = 1024; // about 21 ms

void Callback(void* user, Uint8* stream, int length) {
    static_cast<Mixer*>(user)->Mix(reinterpret_cast<std::int16_t*>(stream),
                                   static_cast<std::size_t>(length) / (2 * sizeof(std::int16_t)));
}

// Starts SDL's audio with driver (null: the usual choice) and opens its
// default device; 0 when that fails, with SDL's audio shut down again.
SDL_AudioDeviceID OpenDevice(const char* driver, Mixer* mixer, std::string* error) {
    if (SDL_AudioInit(driver) != 0) {
        *error = SDL_GetError();
        return 0;
    }
    SDL_AudioSpec want{};
    want.freq = kMixerRate;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = kCallbackFrames;
    want.callback = Callback;
    want.userdata = mixer;
    SDL_AudioSpec have{};
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device == 0) {
        *error = SDL_GetError();
        SDL_AudioQuit();
    }
    return device;
}

class SdlAudioStream final : public AudioStream {
public:
    explicit SdlAudioStream(std::shared_ptr<Mixer> mixer) : mixer_(std::move(mixer)) {
        // An SDL thread, so that what SDL keeps for the thread (its error
        // text) goes with it.
        opening_ = SDL_CreateThread(
            [](void* self) {
                static_cast<SdlAudioStream*>(self)->Open();
                return 0;
            },
            "kvrn sound", this);
        if (!opening_)
            Open();
    }
    ~SdlAudioStream() override {
        if (opening_)
            SDL_WaitThread(opening_, nullptr);
        if (device_ != 0) {
            SDL_CloseAudioDevice(device_); // waits for a running callback
            SDL_AudioQuit();
        }
    }
    int Rate() const override { return kMixerRate; }

private:
    void Open() {
        // What ALSA says about missing cards is ours to report, in one line.
        SilenceAlsaMessages();
        std::string error;
        device_ = OpenDevice(nullptr, mixer_.get(), &error);
        if (device_ == 0) {
            static std::once_flag told;
            std::call_once(told, [&] {
                std::fprintf(stderr,
                             "sound: no audio device could be opened (%s); playing silently\n",
                             error.c_str());
            });
            // The dummy device plays the mixer in real time, so sounds still end.
            device_ = OpenDevice("dummy", mixer_.get(), &error);
        }
        if (device_ != 0)
            SDL_PauseAudioDevice(device_, 0);
    }

    std::shared_ptr<Mixer> mixer_; // kept alive while the callback may run
    SDL_AudioDeviceID device_ = 0;
    SDL_Thread* opening_ = nullptr;
};

std::unique_ptr<AudioStream>
OpenSdlStream(const std::function<std::shared_ptr<Mixer>(int rate)>& makeMixer) {
    return std::make_unique<SdlAudioStream>(makeMixer(kMixerRate));
}

} // namespace

void UseSdlAudio() {
    SetAudioStreamOpener(OpenSdlStream);
}

} // namespace plat
