#pragma once
// Where the heart and lungs lie in each frame set of the species' sprite
// files: one rectangle per species and set, in unscaled, unmirrored frame
// pixels. The game tests a shot's hit point against the rectangle of the set
// the animal shows, and the data generator draws every frame of a set so that
// its heart-lung area fills that same rectangle. The dying set has none.

#include "ids/animal_sets.h"
#include "ids/species.h"

#include <optional>

namespace vital_zone {

// left <= x < right, top <= y < bottom, as a window rectangle.
struct Zone {
    int left = 0, top = 0, right = 0, bottom = 0;

    constexpr bool Contains(int x, int y) const {
        return x >= left && x < right && y >= top && y < bottom;
    }
    constexpr int CentreX() const { return (left + right) / 2; }
    constexpr int CentreY() const { return (top + bottom) / 2; }
    constexpr bool operator==(const Zone&) const = default;
};

namespace detail {
// One row per kind of picture; columns bear, ram, elk, moose.
enum Row {
    Standing,
    ThreeQuarterFront,
    Front,
    ThreeQuarterRear,
    Rear,
    Sideways,
    RunToOrFrom,
    RunSideways,
    RowCount
};

inline constexpr Zone kZones[RowCount][ids::kSpeciesCount] = {
    {{66, 10, 91, 36}, {61, 41, 90, 66}, {78, 72, 109, 97}, {83, 41, 121, 75}},
    {{37, 25, 58, 50}, {47, 51, 64, 77}, {39, 92, 53, 112}, {40, 64, 53, 81}},
    {{34, 29, 59, 48}, {32, 47, 43, 58}, {48, 92, 62, 106}, {44, 68, 62, 79}},
    {{67, 32, 83, 63}, {41, 50, 54, 65}, {55, 84, 65, 98}, {55, 56, 65, 78}},
    {{35, 24, 63, 44}, {44, 59, 64, 71}, {46, 84, 67, 96}, {31, 51, 52, 63}},
    {{88, 20, 116, 45}, {63, 42, 89, 67}, {75, 71, 106, 95}, {85, 44, 125, 79}},
    {{26, 33, 61, 49}, {45, 58, 59, 71}, {40, 76, 66, 93}, {35, 53, 51, 63}},
    {{51, 19, 79, 49}, {45, 48, 54, 58}, {55, 84, 65, 98}, {53, 55, 66, 74}},
};

constexpr std::optional<Row> RowOfSet(std::int32_t set) {
    switch (set) {
    case animal_set::RestingA:
    case animal_set::RestingB:
    case animal_set::StandingSideways:
        return Standing;
    case animal_set::RunningToOrFrom:
        return RunToOrFrom;
    case animal_set::RunningSideways:
        return RunSideways;
    case animal_set::WalkingSideways:
        return Sideways;
    case animal_set::Rear:
        return Rear;
    case animal_set::ThreeQuarterRear:
        return ThreeQuarterRear;
    case animal_set::Front:
        return Front;
    case animal_set::ThreeQuarterFront:
        return ThreeQuarterFront;
    default:
        return std::nullopt;
    }
}
} // namespace detail

// The rectangle of a species' frame set; none for the dying set and for any
// number that is not a set.
constexpr std::optional<Zone> OfSet(ids::Species species, std::int32_t set) {
    const std::optional<detail::Row> row = detail::RowOfSet(set);
    const int column = ids::SpeciesIndex(species);
    if (!row || column < 0 || column >= ids::kSpeciesCount)
        return std::nullopt;
    return detail::kZones[*row][column];
}

} // namespace vital_zone
