// The animal's decisions: its health, what it does next, and what it senses
// of the hunter.

#include "animals/animal.h"
#include "animals/animal_host.h"
#include "animals/animal_world.h"
#include "plat/random.h"
#include "world/geometry/angles.h"
#include "world/hunter/hunter.h"
#include "world/map/hunting_map.h"

#include <cmath>

using namespace animal_action;

// Health drifts away from the middle: once more than 1000 ms of clock time have passed since the
// last tick, 50 or less loses 0 to 2 points and anything higher gains as much.
void GAnimal::HealthStep() {
    const std::uint32_t clock = map != nullptr ? map->Clock() : now;
    if (clock > lastHealthTick + 1000) {
        lastHealthTick = clock;
        const std::uint32_t r = static_cast<std::uint32_t>(world.Random().Next() % 3);
        // The ends are settled first. As 2 or less goes straight to 0, the subtraction below
        // starts from at least 3 and cannot wrap.
        if (health <= 2)
            health = 0;
        else if (health >= 98)
            health = kHealthy;
        else if (health <= 50)
            health -= r;
        else
            health += r;
    }
    // Tested outside the one-second gate, so an animal already at zero dies without waiting for
    // the next tick.
    if (health == 0)
        Die();
}

bool GAnimal::Arrived() const {
    const double d = Distance(position, destination);
    // The second test catches a step that would overshoot: if the next position lies farther from
    // the goal than this one, the animal is as close as it will get.
    return d < kArrivedDistance || Distance(position.Plus(velocity), destination) > d;
}

bool GAnimal::FleeTimerDue() {
    // A true answer also rearms the timer, 2000 to 3999 ms ahead, so asking is not free of side
    // effects.
    if (now < fleeTimer)
        return false;
    fleeTimer = now + 2000 + static_cast<std::uint32_t>(world.Random().Next() % 2000);
    return true;
}

void GAnimal::Think() {
    HealthStep();
    // Decisions only write nextAction. While a change of action is still pending, or once the
    // animal is dead, nothing new is decided.
    if (action != nextAction || action > Running)
        return;
    plat::Random& random = world.Random();
    switch (action) {
    case Standing:
        if (approached) {
            nextAction = Walking;
            mood = kCalm;
            nextDecision = now + 100;
            PickDestinationAway();
        } else if (mood == kAttracted) {
            // No destination is picked here, so the animal walks on to the one it already has,
            // such as the hunter's position from BecomeAttracted.
            nextAction = Walking;
            nextDecision = now + 3000 + static_cast<std::uint32_t>(random.Next() % 2000);
        } else if (random.Next() % 100 < 15 && health > 95) {
            velocity = GVector();
            nextAction = Resting;
            nextDecision = now + 3000 + static_cast<std::uint32_t>(random.Next() % 5000);
        } else {
            nextAction = Walking;
            PickSpotDestination();
        }
        break;
    case Resting:
        if (random.Next() % 100 > 15) {
            nextAction = Standing;
            nextDecision = now + 3000 + static_cast<std::uint32_t>(random.Next() % 5000);
        } else {
            nextAction = Walking;
            PickSpotDestination();
            speed = WalkSpeed();
        }
        break;
    case Walking:
        if (Arrived()) {
            nextAction = Standing;
            nextDecision = now;
            break;
        }
        {
            const double d = DistanceToHunter();
            // The flag makes one approach count once: it stops the animal here, sends it away from
            // Standing, and clears only when a later walk is beyond kApproachReset.
            if (d < kApproachDistance && !approached) {
                nextDecision = now;
                nextAction = Standing;
                approached = true;
            } else if (approached && d > kApproachReset) {
                approached = false;
            }
        }
        Move();
        break;
    case Running: {
        const double d = DistanceToHunter();
        if (d < kNearDistance) {
            Move();
            if (Arrived() || FleeTimerDue()) {
                // A new goal well away from the old one, so that the flight
                // changes course.
                for (int i = 0; i < 10; ++i) {
                    const GPoint old = destination;
                    PickDestinationAway();
                    const double was = DirectionOf(old - position);
                    const double is = DirectionOf(destination - position);
                    // 0.4 radians is about 23 degrees. If ten picks never turn that far, the last
                    // one stands.
                    if (std::fabs(AngleBetween(was, is)) >= 0.4)
                        break;
                }
            }
        } else if (d < kSlowDistance) {
            Move();
            if (Arrived()) {
                nextAction = Standing;
                nextDecision = now + 5000;
            }
        } else {
            nextAction = Walking;
            nextDecision = now;
        }
        break;
    }
    default:
        break;
    }
}

void GAnimal::Sense() {
    const GHunter* hunter = Hunter();
    if (hunter == nullptr || map == nullptr || DistanceToHunter() >= kSenseDistance)
        return;
    if (static_cast<double>(now - lastSense) <= map->timeFactor * 1000)
        return;
    std::uint32_t w = DetectionValue();
    std::uint32_t a = Attraction();
    // With a at 0 neither draw below can succeed, so the animal is not lured and does not call.
    if (!WalkableAt(position))
        a = 0;
    MovementSound(world.Host() != nullptr ? world.Host()->Sound() : nullptr);
    if (hunter->InTreeStand())
        w = w - w / 4;

    plat::Random& random = world.Random();
    // A w of 3000 gives 1000 chances in 32767, about 3 percent per sensing. Wariness above 750
    // alarms regardless of the draw, and the tree stand's quarter off w does not soften that.
    const bool alarmed =
        static_cast<std::uint32_t>(random.Next() % 32767) < w / 3 || Wariness() > 750;
    if (alarmed) {
        if (action != Running)
            Flee();
    } else if (mood == kAttracted) {
        AttractedStep();
    } else if (action != Running && health == kHealthy) {
        if (static_cast<std::uint32_t>(random.Next() % 10000) < a)
            BecomeAttracted();
        if (static_cast<std::uint32_t>(random.Next() % 15000) < a)
            Vocalize();
    }
    lastSense = now;
}

void GAnimal::Flee() {
    PickDestinationAway();
    nextDecision = now;
    nextAction = Running;
    mood = kAlarmed;
    fleeTimer = now + 3000 + static_cast<std::uint32_t>(world.Random().Next() % 2000);
}

void GAnimal::BecomeAttracted() {
    PickDestinationToHunter();
    nextDecision = now;
    nextAction = Walking;
    mood = kAttracted;
}

void GAnimal::AttractedStep() {
    // Out of 200 values, 0 sends the animal wandering, 1 to 4 halt it, and the rest leave its
    // course alone. The mood stays attracted throughout.
    const int r = world.Random().Next() % 200;
    if (r == 0) {
        nextDecision = now;
        nextAction = Walking;
        PickSpotDestination();
    } else if (r <= 4) {
        nextDecision = now;
        nextAction = Standing;
        destination = position;
    }
}
