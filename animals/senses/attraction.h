#pragma once
// How strongly an animal is drawn to the hunter at one sense check (a chance
// in 10000 of walking towards him). Bear and ram: their mood's attraction.
// The elk answers a bull call used two to five times (the big bulls more,
// the small less) and the elk scent carried on the wind; the moose answers
// its scent on the wind alone.

#include <cstdint>

struct ElkLure {
    std::int32_t bullCall = 0; // the bull call's strength counter
    bool downwind = false;     // the wind blows from the hunter towards the elk
    bool scentCarried = false; // the elk scent is among the carried items
    std::int32_t scent = 0;    // the elk scent's strength
};

std::uint32_t ElkAttraction(std::uint32_t attraction, double score, const ElkLure& lure);
std::uint32_t MooseAttraction(std::uint32_t attraction, bool downwind, std::int32_t scent);

// Whether the wind carries the hunter's scent to an animal offset (dx, dy)
// from him: the wind is not calm and the cosine between the wind and the
// offset exceeds 0.35.
bool DownwindOfHunter(bool calm, double windX, double windY, double dx, double dy);
