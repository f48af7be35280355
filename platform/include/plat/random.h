#pragma once
// The random generator the game's behaviour is written against: the classic
// C library one, state = state * 214013 + 2531011 (mod 2^32), result bits
// 16..30 (0..32767). One program-wide state, seeded with 1 at start.

#include <cstdint>

namespace plat {

inline constexpr int kRandMax = 0x7FFF;

void Srand(std::uint32_t seed);
int Rand();
std::uint32_t RandState(); // for tests and save points

} // namespace plat
