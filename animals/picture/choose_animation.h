#pragma once
// Which frame set an animal shows, and whether mirrored, for its action and
// view. Resting picks one of the two resting sets at random (one draw);
// dying and dead show the dying set. Unmirrored pictures face screen right,
// so an animal moving to the hunter's left (views 3, 4, 5) is mirrored.

#include <cstdint>

namespace plat {
class Random;
}

struct AnimationChoice {
    std::int32_t kind = 0;
    bool mirrored = false;
    bool operator==(const AnimationChoice&) const = default;
};

AnimationChoice ChooseAnimationFor(std::int32_t action, std::int32_t view, std::int32_t targetView,
                                   plat::Random& random);
