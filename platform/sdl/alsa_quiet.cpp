#include "alsa_quiet.h"

#include <dlfcn.h>
#include <mutex>

namespace plat {
namespace {

void QuietAlsaHandler(const char*, int, const char*, int, const char*, ...) {}

using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
using SetErrorHandler = int (*)(ErrorHandler);

} // namespace

void SilenceAlsaMessages() {
    static std::once_flag once;
    std::call_once(once, [] {
        // Looked up at run time: a system without ALSA has nothing to silence.
        void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
        if (!alsa)
            return;
        if (auto set = reinterpret_cast<SetErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
            set(QuietAlsaHandler);
    });
}

} // namespace plat
