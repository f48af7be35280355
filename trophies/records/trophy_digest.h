#pragma once
// The digest of the trophy records ("Check" in the "Settings" section). It
// only notices records changed outside the game; every program that writes
// records must compute it the same way (the backup utility never computes it,
// it copies "Check" with the records).
//
// The function: 32-bit FNV-1a (offset basis 2166136261, prime 16777619) over,
// for Bear, Elk, Moose and Ram in that order, the hunter name's bytes (UTF-8)
// followed by a zero byte, then "Info", "Time" and "Weight" as 32-bit
// little-endian integers. The result is stored as a signed 32-bit integer.

#include <array>
#include <cstdint>
#include <string>

struct GTrophyRecord {
    std::string name;
    std::int32_t time = 0;
    std::int32_t info = 0; // the trophy word; 0: no trophy of this species
    std::int32_t weight = 0;

    bool Empty() const { return name.empty() && time == 0 && info == 0 && weight == 0; }
    friend bool operator==(const GTrophyRecord&, const GTrophyRecord&) = default;
};

// The records in the room's order: Bear, Elk, Moose, Ram.
using GTrophyRecordSet = std::array<GTrophyRecord, 4>;

std::int32_t ComputeTrophyDigest(const GTrophyRecordSet& records);
