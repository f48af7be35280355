/*
 * Folds the four records into one 32-bit hash, a byte at a time and in array order, so equal
 * record sets give equal digests.
 */
#include "trophies/records/trophy_digest.h"

namespace {

constexpr std::uint32_t kFnvOffsetBasis = 2166136261u;
constexpr std::uint32_t kFnvPrime = 16777619u;

void Mix(std::uint32_t& hash, std::uint8_t byte) {
    hash ^= byte;
    hash *= kFnvPrime;
}

void MixInt(std::uint32_t& hash, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    // Shifting the value sends the low byte first whatever the machine's own byte order.
    for (int shift = 0; shift < 32; shift += 8) {
        Mix(hash, static_cast<std::uint8_t>(bits >> shift));
    }
}

} // namespace

std::int32_t ComputeTrophyDigest(const GTrophyRecordSet& records) {
    std::uint32_t hash = kFnvOffsetBasis;
    for (const GTrophyRecord& r : records) {
        for (const char c : r.name) {
            Mix(hash, static_cast<std::uint8_t>(c));
        }
        // Without this end mark, bytes could move between the name and Info unnoticed.
        Mix(hash, 0);
        MixInt(hash, r.info);
        MixInt(hash, r.time);
        MixInt(hash, r.weight);
    }
    return static_cast<std::int32_t>(hash);
}
