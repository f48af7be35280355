#pragma once
// The random generator the game's behaviour is written against: the classic
// C library one, state = state * 214013 + 2531011 (mod 2^32), result bits
// 16..30 (0..32767). The order of draws is part of the game's behaviour, so
// one instance is handed to everything that draws, and a seed makes a run
// repeatable.

#include <cstdint>

namespace plat {

inline constexpr int kRandMax = 0x7FFF;

class Random {
public:
    explicit Random(std::uint32_t seed = 1) : state_(seed) {}

    void Seed(std::uint32_t seed) { state_ = seed; }
    // The next number, 0..32767.
    int Next() {
        state_ = state_ * 214013u + 2531011u;
        return static_cast<int>((state_ >> 16) & 0x7FFFu);
    }
    // A chance of `percent` %: Next() mod 100 < percent (one draw).
    bool Chance(int percent) { return Next() % 100 < percent; }
    std::uint32_t State() const { return state_; }

private:
    std::uint32_t state_;
};

// The program-wide instance of the game run.
Random& GameRandom();

// Shorthands on the program-wide instance.
void Srand(std::uint32_t seed);
int Rand();
std::uint32_t RandState(); // for tests and save points

} // namespace plat
