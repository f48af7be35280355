#pragma once
// Piecewise-linear curves over time: amplitude envelopes, pitch glides and
// filter sweeps of the recipes.

#include <initializer_list>
#include <utility>
#include <vector>

namespace assetgen::sound {

class Curve {
public:
    // Points (seconds, value) in rising time order; before the first point the
    // first value holds, after the last the last value holds.
    Curve(std::initializer_list<std::pair<double, double>> points) : points_(points) {}
    explicit Curve(std::vector<std::pair<double, double>> points) : points_(std::move(points)) {}
    static Curve constant(double v) { return Curve{{0.0, v}}; }

    double at(double seconds) const;
    double end() const { return points_.empty() ? 0.0 : points_.back().first; }

private:
    std::vector<std::pair<double, double>> points_;
};

// Exponential decay by 60 dB over decaySeconds, reached at t = 0 from 1.
double decay60(double t, double decaySeconds);

// Attack-then-decay hit: rises linearly over attack, then falls by 60 dB over decay.
double hitEnvelope(double t, double attack, double decay);

} // namespace assetgen::sound
