#include "plat/random.h"

namespace plat {
namespace {
std::uint32_t state = 1;
} // namespace

void Srand(std::uint32_t seed) {
    state = seed;
}

int Rand() {
    state = state * 214013u + 2531011u;
    return static_cast<int>((state >> 16) & 0x7FFFu);
}

std::uint32_t RandState() {
    return state;
}

} // namespace plat
