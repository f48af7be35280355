#pragma once
// What a rocket's blast reaches: the scene's inverse projection and the
// hunting map's animals.

struct GroundPoint {
    double x = 0; // map point
    double y = 0;
    double scale = 1; // drawing scale at that distance
    int depth = 0;    // depth key of the ground seen there
};

class GBlastWorld {
public:
    // The ground under a panorama point.
    virtual GroundPoint ScreenToMap(int x, int y) = 0;
    // Kills the animal nearest to the map point when it is close enough.
    virtual void KillAnimalNear(double x, double y) = 0;

protected:
    ~GBlastWorld() = default;
};
