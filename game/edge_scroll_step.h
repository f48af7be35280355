#pragma once
// The scroll step for a cursor at the edges of the 640 x 480 screen: the
// closer to the edge, the larger the step, doubling every few pixels.

struct GScrollStep {
    int dx = 0;
    int dy = 0;
    friend bool operator==(const GScrollStep&, const GScrollStep&) = default;
};

GScrollStep EdgeScrollStep(int x, int y);
