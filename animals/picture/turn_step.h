#pragma once
// One eighth of a turn of the picture towards the target view, the shorter
// way round.

#include <cstdint>

std::int32_t TurnStep(std::int32_t view, std::int32_t targetView);
