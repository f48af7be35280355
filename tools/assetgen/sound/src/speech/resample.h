#pragma once
// Band-limited sample-rate conversion (windowed sinc), used to bring the speech
// synthesiser's output to the data set's rate.

#include "tools/assetgen/sound/src/synth/signal.h"

#include <vector>

namespace assetgen::sound {

// Converts samples taken at fromRate to kSampleRate. When lowering the rate the
// kernel is widened so that nothing above the new band folds back.
Signal resampleTo22050(const std::vector<float>& samples, int fromRate);

} // namespace assetgen::sound
