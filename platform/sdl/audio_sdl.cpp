// The SDL audio device pulling the shared mixer.

#include "plat/audio_sdl.h"

#include "plat/audio_device.h"

#include <SDL.h>
#include <cstdio>
#include <string>

namespace plat {
namespace {

constexpr int kWantedRate = 48000;
constexpr Uint16 kCallbackFrames = 1024; // about 21 ms

// The callback's user data. The mixer is made once the device's rate is
// known; the device starts paused, so the callback never sees it unset.
struct Slot {
    std::shared_ptr<Mixer> mixer;
};

void Callback(void* user, Uint8* stream, int length) {
    const auto& mixer = static_cast<Slot*>(user)->mixer;
    if (!mixer) {
        SDL_memset(stream, 0, static_cast<std::size_t>(length));
        return;
    }
    mixer->Mix(reinterpret_cast<std::int16_t*>(stream),
               static_cast<std::size_t>(length) / (2 * sizeof(std::int16_t)));
}

class SdlAudioStream final : public AudioStream {
public:
    SdlAudioStream(SDL_AudioDeviceID device, int rate, std::unique_ptr<Slot> slot)
        : device_(device), rate_(rate), slot_(std::move(slot)) {}
    ~SdlAudioStream() override {
        SDL_CloseAudioDevice(device_); // waits for a running callback
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    int Rate() const override { return rate_; }

private:
    SDL_AudioDeviceID device_;
    int rate_;
    std::unique_ptr<Slot> slot_; // kept alive while the callback may run
};

struct Opened {
    SDL_AudioDeviceID device = 0;
    SDL_AudioSpec have{};
};

// Opens the default device of the current driver; the subsystem stays
// initialised only when a device was opened.
Opened OpenDevice(SDL_AudioCallback callback, void* user, std::string* error) {
    Opened opened;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        *error = SDL_GetError();
        return opened;
    }
    SDL_AudioSpec want{};
    want.freq = kWantedRate;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = kCallbackFrames;
    want.callback = callback;
    want.userdata = user;
    opened.device =
        SDL_OpenAudioDevice(nullptr, 0, &want, &opened.have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (opened.device == 0) {
        *error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    return opened;
}

std::unique_ptr<AudioStream>
OpenSdlStream(const std::function<std::shared_ptr<Mixer>(int rate)>& makeMixer) {
    auto slot = std::make_unique<Slot>();
    std::string error;
    Opened opened = OpenDevice(Callback, slot.get(), &error);
    if (opened.device == 0) {
        static bool told = false;
        if (!told) {
            std::fprintf(stderr, "sound: no audio device could be opened (%s); playing silently\n",
                         error.c_str());
            told = true;
        }
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        opened = OpenDevice(Callback, slot.get(), &error);
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        if (opened.device == 0)
            return nullptr;
    }
    slot->mixer = makeMixer(opened.have.freq);
    SDL_PauseAudioDevice(opened.device, 0);
    return std::make_unique<SdlAudioStream>(opened.device, opened.have.freq, std::move(slot));
}

} // namespace

void UseSdlAudio() {
    SetAudioStreamOpener(OpenSdlStream);
}

} // namespace plat
