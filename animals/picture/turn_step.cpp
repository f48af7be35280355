/*
 * Moves the view one step round a ring of eight: from 7 towards 1, d is 6, so it goes up and wraps
 * to 0. Equal views would still step, so call it only when they differ.
 */
#include "animals/picture/turn_step.h"

#include "animals/picture/views.h"

std::int32_t TurnStep(std::int32_t view, std::int32_t targetView) {
    const std::int32_t d = view - targetView;
    if (d < -3 || (d > 0 && d <= 4))
        return view == 0 ? animal_view::Count - 1 : view - 1;
    return view == animal_view::Count - 1 ? 0 : view + 1;
}
