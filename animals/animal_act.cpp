// The animal carries out what it decided once its picture faces the right
// way: each request (nextAction) from the present action turns the picture
// an eighth at a time, then changes the action and the speed.

#include "animals/animal.h"
#include "animals/picture/target_view.h"
#include "animals/picture/turn_step.h"

using namespace animal_action;

void GAnimal::UpdateTargetView() {
    const GPoint hunter = HunterPosition();
    ViewGeometry g;
    g.velocityX = velocity.x;
    g.velocityY = velocity.y;
    g.offsetX = position.x - hunter.x;
    g.offsetY = position.y - hunter.y;
    targetView = TargetView(targetView, view, g);
}

// A walk that ends leaves no velocity behind: the arrival test of the next
// walk compares the step just taken with the new destination, and the step of
// the old walk would take any destination behind it as reached at once (an
// animal that had walked up to the hunter would never walk away again).
void GAnimal::StopMoving() {
    velocity = GVector();
}

void GAnimal::Turn() {
    view = TurnStep(view, targetView);
}

void GAnimal::Act() {
    UpdateTargetView();
    if (nextDecision > now)
        return;
    if (nextAction == Dead) {
        if (action != Dead)
            nextDecision = now + 5000;
        speed = 0;
        action = Dead;
        return;
    }
    // Turns one step when not aligned, waiting `delay` before the next
    // decision; true when already aligned.
    auto turnOr = [&](std::uint32_t delay) {
        if (Aligned())
            return true;
        Turn();
        nextDecision = now + delay;
        return false;
    };
    switch (action * 8 + nextAction) {
    case Standing * 8 + Standing:
        speed = 0;
        turnOr(300);
        break;
    case Standing * 8 + Resting:
        targetView = view >= animal_view::Towards && view <= animal_view::RearLeft
                         ? animal_view::SideLeft
                         : animal_view::SideRight;
        if (turnOr(300)) {
            speed = 0;
            action = Resting;
            nextDecision = now + 5000;
        }
        break;
    case Standing * 8 + Walking:
        if (turnOr(500)) {
            if (mood == kAttracted)
                PickDestinationToHunter();
            else
                speed = WalkSpeed();
            action = Walking;
        }
        break;
    case Standing * 8 + Running:
        if (Aligned()) {
            speed = RunSpeed();
            action = Running;
        } else {
            Turn();
        }
        break;
    case Resting * 8 + Standing:
        action = Standing;
        nextDecision = now + 5000;
        speed = 0;
        break;
    case Resting * 8 + Resting:
        speed = 0;
        turnOr(300);
        break;
    case Resting * 8 + Walking:
        if (turnOr(500)) {
            action = Standing;
            nextDecision = now + 100;
            speed = WalkSpeed();
        }
        break;
    case Resting * 8 + Running:
        if (Aligned()) {
            action = Running;
            speed = RunSpeed();
        } else {
            Turn();
        }
        break;
    case Walking * 8 + Standing:
        speed = 0;
        if (Aligned()) {
            action = Standing;
            StopMoving();
            nextDecision = now + 5000;
        } else {
            Turn();
            nextDecision = now + 300;
        }
        break;
    case Walking * 8 + Resting:
        speed = 0;
        if (Aligned()) {
            action = Standing;
            StopMoving();
            nextDecision = now + 100;
        } else {
            Turn();
            nextDecision = now + 300;
        }
        break;
    case Walking * 8 + Walking:
        speed = WalkSpeed();
        turnOr(500);
        break;
    case Walking * 8 + Running:
        if (turnOr(100)) {
            action = Running;
            speed = RunSpeed();
        }
        break;
    case Running * 8 + Standing:
    case Running * 8 + Resting:
    case Running * 8 + Walking:
        action = Walking;
        speed = WalkSpeed();
        break;
    case Running * 8 + Running:
        speed = RunSpeed();
        if (!Aligned())
            Turn();
        break;
    case Dead * 8 + Dead:
        speed = 0;
        break;
    default:
        break;
    }
}
