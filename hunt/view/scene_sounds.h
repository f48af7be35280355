#pragma once
// The sounds a hunt loads while its view is shown: those of the area, those
// common to every area, and the spoken judgements of an animal seen through
// the binoculars.

#include <cstdint>
#include <vector>

namespace hunt_sounds {

// The area's own sounds (areas 1 to 4; none for any other).
std::vector<std::int32_t> AreaSounds(int area);
// The same, less the sounds that belong to the whole run and must stay
// loaded when a hunt ends (the lodge's nightingale).
std::vector<std::int32_t> AreaSoundsToUnload(int area);
// The calls, the remarks on hits and weather, the animals' voices, the thunder
// and the scent.
std::vector<std::int32_t> CommonSounds();
// The remarks on an animal's size, 190 to 201.
std::vector<std::int32_t> RemarkSounds();

} // namespace hunt_sounds
