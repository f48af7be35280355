#pragma once
// GTimer: paces the frames of the hunting view, the target range and the
// overhead map. Each Update asks whether a frame is due; a frame that comes
// more than one period late resets the schedule to now, so a slow frame never
// produces a burst of catch-up frames. Times are the multimedia clock's
// milliseconds, 32-bit and wrapping.

#include "engine/base/object.h"

#include <cstdint>

class GTimer : public GObject {
public:
    explicit GTimer(std::uint32_t now = 0) : nextDue(now) {}

    // Sets the rate and the period of 1000 / rate milliseconds.
    void SetRate(std::int32_t rate);
    // Starts the schedule afresh: the next frame is due now.
    void Restart(std::uint32_t time) { nextDue = time; }
    // Reads the time and sets due when a frame is due.
    void Update(std::uint32_t time);

    std::int32_t framesPerSecond = 30;
    std::int32_t measuredRate = 0;
    std::int32_t period = 33;
    std::uint32_t nextDue;
    std::uint32_t lateBy = 0;
    std::uint32_t now = 0;
    std::uint32_t lastDue = 0;
    std::int32_t due = 0;
};
