// Where the animal goes and how it gets there: its species' spots, flights
// away from the hunter, approaches to him, and the steps across the terrain.

#include "animals/animal.h"
#include "animals/animal_host.h"
#include "animals/animal_world.h"
#include "ids/map_items.h"
#include "plat/mul_div.h"
#include "plat/random.h"
#include "world/geometry/unit.h"
#include "world/hunter/hunter.h"
#include "world/map/hunting_map.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Spots are gathered in the map's feature order up to this number, and the sort by distance sees
// only those.
constexpr int kMaxSpots = 20;
constexpr int kMaxPlaceTries = 10000;

// lo + rand() mod (hi - lo) over the truncated bounds, or lo when they meet.
double DrawBetween(plat::Random& random, double a, double b) {
    // The upper bound itself is not drawn: 103.7 and 100.2 become 100 and 103, which yields 100,
    // 101 or 102. Equal bounds must skip the draw, since the remainder by 0 is undefined.
    const int lo = static_cast<int>(std::min(a, b)), hi = static_cast<int>(std::max(a, b));
    return hi > lo ? lo + random.Next() % (hi - lo) : lo;
}

} // namespace

void GAnimal::Move() {
    if (map == nullptr)
        return;
    plat::Random& random = world.Random();
    for (const auto& f : map->Features())
        if (IsOwnSpot(f->type) && Distance(f->centre, position) < Distance(nearestSpot, position))
            nearestSpot = f->centre;

    const GVector toDest = destination - position;
    GVector desired = toDest;
    // The pull towards the nearest spot depends on the distance to the destination, not to the
    // spot: 210 units to go give a pull of 100. A running or near animal heads straight for its
    // destination.
    if (action != animal_action::Running && !near)
        desired =
            toDest +
            (nearestSpot - position).Normalized().Scaled(toDest.Length() * 0.47619047619047616) +
            HerdOffset(toDest);

    // Elapsed 50, time factor 2 and speed 10 make a step of 1 unit. velocity keeps this planned
    // step even when the search below settles on another point, and UpdateTargetView reads it to
    // choose the facing.
    const double step = map->elapsed * map->timeFactor * speed * 0.001;
    velocity = desired.Normalized().Scaled(step);
    GPoint next = position.Plus(velocity);

    // Blocked ground is met with up to fifteen random points in the box between the planned step
    // and the present position.
    if (!WalkableAt(next))
        for (int i = 0; i < 15; ++i) {
            const double x = DrawBetween(random, next.x, position.x);
            const double y = DrawBetween(random, next.y, position.y);
            if (WalkableAt({x, y})) {
                next = {x, y};
                break;
            }
        }

    // Running ignores the terrain. An animal already on forbidden ground may also step on, or it
    // could not get off it again.
    if (action == animal_action::Running || WalkableAt(next) || !WalkableAt(position))
        position = next;
    else if (random.Next() % 8 == 0)
        PickSpotDestination();
    else
        position = next;

    // Full health never leaves a mark; health 40 leaves one in 60 of 5000 draws. The cast keeps
    // the subtraction signed, so health above 100 gives a negative limit instead of a huge one.
    if (random.Next() % 5000 < 100 - static_cast<int>(health))
        map->AddMapItem(position, map_item::TrackMark);
}

GVector GAnimal::HerdOffset(const GVector& toDest) const {
    if (map == nullptr)
        return {};
    const GMapAnimal* nearest = nullptr;
    double best = 0;
    for (const auto& other : map->Animals()) {
        if (other.get() == this)
            continue;
        const double d = Distance(other->position, position);
        if (nearest == nullptr || d < best) {
            nearest = other.get();
            best = d;
        }
    }
    if (nearest == nullptr)
        return {};
    // The negative factor pushes away from the nearest other animal, however far off it is: 270
    // units to go give a push of 100.
    return (nearest->position - position)
        .Normalized()
        .Scaled(toDest.Length() * -0.37037037037037035);
}

void GAnimal::PickSpotDestination() {
    plat::Random& random = world.Random();
    std::vector<GPoint> spots;
    if (map != nullptr)
        for (const auto& f : map->Features()) {
            if (static_cast<int>(spots.size()) >= kMaxSpots)
                break;
            if (IsOwnSpot(f->type))
                spots.push_back(f->centre);
        }

    // The fallback for a map without own spots, 1000 to 8999 on both axes. The first draw goes to
    // y and the second to x.
    const int r1 = random.Next();
    const int r2 = random.Next();
    destination = {1000.0 + r2 % 8000, 1000.0 + r1 % 8000};

    const int n = static_cast<int>(spots.size());
    if (n >= 1) {
        // Sorts the spots nearest first, since the index drawn below counts by nearness.
        for (int i = 0; i < n - 1; ++i) {
            int nearest = i;
            for (int j = i + 1; j < n; ++j)
                if (Distance(spots[j], position) < Distance(spots[nearest], position))
                    nearest = j;
            std::swap(spots[i], spots[nearest]);
        }
        int c = SpotSpread();
        if (world.Host() != nullptr && world.Host()->Raining())
            c *= 2;
        // With spread 100 and five spots, k starts at 20 and is drawn from 20 to 99. The index 100
        // / k - 1 is then 4 for k = 20, 3 up to 25, 2 up to 33 and 1 beyond, so the second nearest
        // spot is by far the likeliest. The two guards prevent a remainder by 0 with one spot and
        // a division by 0 with more spots than spread.
        int k = c / n;
        int e = c - k;
        if (e == 0)
            e = 1;
        k = k + random.Next() % e;
        if (k == 0)
            k = 1;
        int i = c / k - 1;
        if (i == 0)
            i = 1;
        // One of the nearer spots, never the nearest while there are two or
        // more; a single spot is the one to go to.
        destination = spots[std::min(i, n - 1)];
    }
    const int dy = random.Next() % 100 - 50;
    const int dx = random.Next() % 100 - 50;
    destination = {destination.x + dx, destination.y + dy};
}

void GAnimal::PickDestinationAway() {
    plat::Random& random = world.Random();
    const GPoint hunter = HunterPosition();
    const double a = WanderDistance();
    for (int i = 0; i < 10; ++i) {
        // Each axis moves away from the hunter on its own. At x 5000 with the hunter at 4900 and a
        // wander distance of 400, x falls between 5400 and 5599. If ten tries find no walkable
        // ground, the last one stands.
        const double sx = position.x > hunter.x ? 1 : -1;
        const double sy = position.y > hunter.y ? 1 : -1;
        const double x = position.x + sx * (a + random.Next() % 200);
        const double y = position.y + sy * (a + random.Next() % 200);
        destination = {x, y};
        if (WalkableAt(destination))
            break;
    }
}

void GAnimal::PickDestinationToHunter() {
    plat::Random& random = world.Random();
    GVector v = HunterPosition() - position;
    const std::uint32_t attraction = Attraction();
    const std::int32_t strength =
        attraction > 0 ? static_cast<std::int32_t>(std::min<std::uint32_t>(attraction, 1u << 30))
                       : 100;
    // Attraction narrows the error in direction: a draw of 50 stays 50 degrees at strength 100 and
    // becomes 25 at 200. No attraction counts as 100, which also avoids dividing by 0.
    const std::int32_t degrees = plat::MulDiv(random.Next() % 120 - 60, 100, strength);
    v = Rotated(v, degrees * 0.017453292519444445);
    const int length = static_cast<int>(v.Length());
    // Less than one unit away truncates to 0, which the remainder below could not take.
    if (length == 0) {
        destination = position;
        return;
    }
    destination = position.Plus(v.Normalized().Scaled(random.Next() % length));
}

bool GAnimal::PlaceRandomly() {
    plat::Random& random = world.Random();
    for (int i = 0; i < kMaxPlaceTries; ++i) {
        const double x = 1000 + random.Next() % 8000;
        const double y = 1000 + random.Next() % 8000;
        position = {x, y};
        if (WalkableAt(position)) {
            // Starting at its own destination, the animal is not drawn towards an old one. On
            // failure the position is left at the last point tried.
            destination = position;
            nextAction = animal_action::Walking;
            return true;
        }
    }
    return false;
}
