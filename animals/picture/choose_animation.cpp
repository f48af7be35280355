/*
 * Turns an action and a view into a frame set and a mirror flag. Resting and dead animals are
 * settled first, without the table; the moving and standing ones read their row by view. Only
 * resting consumes a random number, which matters to anything relying on the draw sequence.
 */
#include "animals/picture/choose_animation.h"

#include "animals/picture/views.h"
#include "ids/animal_sets.h"
#include "plat/random.h"

#include <array>

namespace {

using namespace animal_set;

struct Row {
    AnimationChoice standing, walking, running;
};

// By view 0-7.
constexpr std::array<Row, animal_view::Count> kTable = {{
    {{StandingSideways, false}, {WalkingSideways, false}, {RunningSideways, false}},
    {{ThreeQuarterFront, false}, {ThreeQuarterFront, false}, {RunningSideways, false}},
    {{Front, false}, {Front, false}, {RunningToOrFrom, false}},
    {{ThreeQuarterFront, true}, {ThreeQuarterFront, true}, {RunningSideways, true}},
    {{StandingSideways, true}, {WalkingSideways, true}, {RunningSideways, true}},
    {{ThreeQuarterRear, true}, {ThreeQuarterRear, true}, {RunningSideways, true}},
    {{Rear, false}, {Rear, false}, {RunningToOrFrom, false}},
    {{ThreeQuarterRear, false}, {ThreeQuarterRear, false}, {RunningSideways, false}},
}};

// Serves resting and dead animals only; the table rows carry their own flags.
bool FacesLeft(std::int32_t view) {
    return view >= animal_view::Towards && view <= animal_view::RearLeft;
}

} // namespace

AnimationChoice ChooseAnimationFor(std::int32_t action, std::int32_t view, std::int32_t targetView,
                                   plat::Random& random) {
    if (action == animal_action::Resting)
        return {random.Next() % 2 == 0 ? RestingA : RestingB, FacesLeft(view)};
    if (action == animal_action::Dead)
        return {Dying, FacesLeft(view)};
    // The modulo keeps the index inside the eight rows whatever view is passed.
    const Row& row = kTable[static_cast<std::size_t>(view) % kTable.size()];
    switch (action) {
    case animal_action::Walking:
        return row.walking;
    case animal_action::Running:
        // Seen from straight behind, the running set is mirrored only when the picture is about to
        // turn to the rear left.
        if (view == animal_view::Away)
            return {RunningToOrFrom, targetView == animal_view::RearLeft};
        return row.running;
    default:
        return row.standing;
    }
}
