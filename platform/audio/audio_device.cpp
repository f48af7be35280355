// The shared sound output: one mixer, opened on first use and closed when the
// last holder lets it go.

#include "plat/audio_device.h"

#include "plat/backend.h"

#include <atomic>
#include <mutex>

namespace plat {
namespace {

struct Output {
    std::mutex mutex;
    AudioStreamOpener opener;
    std::weak_ptr<Mixer> mixer;
    bool muted = false;
};

// Never destroyed: the device's thread may still run while the program's
// static objects are torn down at exit.
Output& TheOutput() {
    static Output* output = new Output;
    return *output;
}

// The mixer's holder: destroying the last reference closes the stream first
// (it stops pulling), then the mixer.
struct OpenOutput {
    std::shared_ptr<Mixer> mixer;
    std::unique_ptr<AudioStream> stream;
    int activationListener = 0;
    ~OpenOutput() {
        RemoveActivationListener(activationListener);
        stream.reset();
    }
};

} // namespace

void SetAudioStreamOpener(AudioStreamOpener opener) {
    std::lock_guard lock(TheOutput().mutex);
    TheOutput().opener = std::move(opener);
}

std::shared_ptr<Mixer> OpenAudio() {
    Output& output = TheOutput();
    std::lock_guard lock(output.mutex);
    if (auto open = output.mixer.lock())
        return open;
    auto holder = std::make_shared<OpenOutput>();
    auto makeMixer = [&holder](int rate) {
        holder->mixer = std::make_shared<Mixer>(rate);
        return holder->mixer;
    };
    if (output.opener)
        holder->stream = output.opener(makeMixer);
    if (!holder->mixer)
        makeMixer(Mixer::kDefaultRate);
    holder->mixer->SetMuted(output.muted);
    // The program's sounds are silent while it is not the active application.
    holder->activationListener = AddActivationListener([](bool active) { SetAudioMuted(!active); });
    // Hand out the mixer with a lifetime tied to the whole holder.
    std::shared_ptr<Mixer> shared(holder, holder->mixer.get());
    output.mixer = shared;
    return shared;
}

std::shared_ptr<Mixer> CurrentAudio() {
    std::lock_guard lock(TheOutput().mutex);
    return TheOutput().mixer.lock();
}

void SetAudioMuted(bool muted) {
    Output& output = TheOutput();
    std::lock_guard lock(output.mutex);
    output.muted = muted;
    if (auto open = output.mixer.lock())
        open->SetMuted(muted);
}

namespace {
std::atomic<int> reportedFamily{kPlatformWindows95Family};
} // namespace

int SoundPlatformFamily() {
    return reportedFamily.load();
}

void SetSoundPlatformFamily(int family) {
    reportedFamily.store(family);
}

} // namespace plat
