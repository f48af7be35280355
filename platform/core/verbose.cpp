/*
 * Holds one program-wide on/off flag, atomic so that threads can share it.
 */
#include "plat/verbose.h"

#include <atomic>

namespace plat {
namespace {
std::atomic<bool> verbose{false};
} // namespace

void SetVerbose(bool on) {
    verbose.store(on);
}

bool Verbose() {
    return verbose.load();
}

} // namespace plat
