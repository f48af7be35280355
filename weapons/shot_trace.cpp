/*
 * Carries one shot forward by one frame per StepTrace call. The call drops the probe, advances the
 * distance, ends the shot if that passes the range, lets the follower move, and then tests the
 * sprites in the new depth band. ShotFlight holds what lasts between frames, and testedDepth is
 * where the next band begins. A hit is left in ShotResult; a miss that ends the shot clears it.
 */
#include "weapons/shot_trace.h"

#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_list.h"

namespace {

// Whether the probe strikes an opaque pixel of s, also where s crosses the
// panorama's right edge and the probe lies at the start of the panorama.
bool Strikes(GSprite* s, const plat::Rect& probe, int panoramaWidth) {
    plat::Rect bounds{};
    s->GetRect(&bounds);
    if (!plat::Intersect(probe, bounds).IsEmpty() && s->HitTest(probe.left, probe.top))
        return true;
    if (panoramaWidth <= 0 || bounds.right <= panoramaWidth)
        return false;
    // On a panorama 4000 wide, a sprite spanning 3950 to 4050 is struck by a probe at x 20, tested
    // as 4020.
    const plat::Rect wrapped = probe.Offset(panoramaWidth, 0);
    return !plat::Intersect(wrapped, bounds).IsEmpty() && s->HitTest(wrapped.left, wrapped.top);
}

} // namespace

void ShotFlight::Start(int x, int y) {
    inFlight = true;
    travelled = 0;
    drop = 0;
    aimTop = y;
    probe = {x, y, x + 1, y + 1};
    testedDepth = LLONG_MIN;
}

void ShotFlight::End() {
    inFlight = false;
    travelled = 0;
    drop = 0;
    testedDepth = LLONG_MIN;
}

TraceStep StepTrace(ShotFlight& flight, const TraceParams& params, const GSpriteList* sprites,
                    ShotResult& result, int panoramaWidth, bool listEndsShot,
                    TraceFollower* follower) {
    TraceStep step;
    if (!flight.inFlight)
        return step;
    const int a = flight.travelled;
    if (a > 0) {
        // The fall is taken from the distance before this step, so the first frame tests the aim
        // point itself.
        flight.drop = static_cast<int>(static_cast<double>(a) * params.dropRate * 0.01);
        flight.probe.top = flight.aimTop + flight.drop;
        flight.probe.bottom = flight.probe.top + 1;
    } else {
        flight.testedDepth = LLONG_MIN;
    }
    flight.travelled = a + params.step;
    // Widened before multiplying, so a large factor times distance does not overflow an int.
    const long long limit = static_cast<long long>(params.depthFactor) * flight.travelled;

    if (flight.travelled > params.range) {
        flight.End();
        result.Clear();
        step.event = TraceEvent::OutOfRange;
        return step;
    }
    if (follower != nullptr)
        follower->ProbeMoved(flight);

    const long long from = flight.testedDepth;
    bool untested = false;
    GSprite* struck = nullptr;
    GSprite* last = nullptr;
    if (sprites != nullptr) {
        for (GSprite* s : sprites->Sprites()) {
            last = s;
            const long long depth = s->Depth();
            if (depth <= from)
                continue;
            untested = true;
            // Stopping here relies on the list running from near to far.
            if (depth > limit)
                break;
            if (Strikes(s, flight.probe, panoramaWidth))
                struck = s;
        }
    }
    // After a break, last is a sprite beyond the band, so its depth is checked again before it
    // counts as reached.
    step.reachedLastSprite = last != nullptr && last->Depth() > from && last->Depth() <= limit;

    if (struck != nullptr) {
        result.kind = struck->SpriteKind();
        result.x = flight.probe.left;
        result.y = flight.probe.top;
        result.distance = struck->Depth() / 100;
        result.sprite = struck;
        flight.End();
        step.event = TraceEvent::Hit;
        return step;
    }
    // Nothing lies deeper than the earlier bands, so flying on could strike nothing in the list as
    // it stands.
    if (!untested && listEndsShot) {
        flight.End();
        result.Clear();
        step.event = TraceEvent::ListEnded;
        return step;
    }
    flight.testedDepth = limit;
    step.event = TraceEvent::Flying;
    return step;
}
