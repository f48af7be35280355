#pragma once
// GWorldHost: what the world asks of the game that runs it. The game object
// implements it; tests supply their own. The world never reaches further into
// the game than this.

#include <cstdint>

class GWorldHost {
public:
    virtual ~GWorldHost() = default;

    // Whether the game's frame timer has a frame due this turn.
    virtual bool FrameDue() const = 0;
    // The hunting area of the current hunt (1-4, 5 the target range).
    virtual std::int32_t Area() const = 0;
    // A spoken remark of a kind, with a chance in percent.
    virtual void Speak(int kind, int chance) = 0;
    // Stops a sound, rewinds it and plays it once.
    virtual void RestartSound(int id) = 0;
    // Forgets the pending kill: the animal it named is about to be deleted.
    virtual void ClearPendingKill() = 0;
};
