#pragma once
// The sounds draw from the generator's one random generator.

#include "tools/assetgen/core/random.h"

namespace assetgen::sound {
using Random = assetgen::Random;
} // namespace assetgen::sound
