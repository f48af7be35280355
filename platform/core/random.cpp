/*
 * Keeps one random generator, made on first use, which seeding, drawing and state reading share.
 */
#include "plat/random.h"

namespace plat {

Random& GameRandom() {
    static Random instance;
    return instance;
}

void Srand(std::uint32_t seed) {
    GameRandom().Seed(seed);
}

int Rand() {
    return GameRandom().Next();
}

std::uint32_t RandState() {
    return GameRandom().State();
}

} // namespace plat
