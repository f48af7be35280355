#pragma once
// GPoint and GVector: positions and directions on the world plane, x east and
// y north, in map units. Each operation returns a new value; none fails.

#include <cmath>

class GVector {
public:
    constexpr GVector() = default;
    constexpr GVector(double x_, double y_) : x(x_), y(y_) {}

    // Copies x and y from other and returns the result.
    GVector Assign(const GVector& other) {
        x = other.x;
        y = other.y;
        return *this;
    }
    constexpr GVector Scaled(double f) const { return {x * f, y * f}; }
    double Length() const { return std::sqrt(x * x + y * y); }
    // Divides both components by the length in place; a zero vector stays zero.
    GVector Normalize() {
        const double length = Length();
        if (length == 0) {
            x = y = 0;
        } else {
            x /= length;
            y /= length;
        }
        return *this;
    }
    // The normalised copy.
    GVector Normalized() const {
        GVector v = *this;
        return v.Normalize();
    }

    constexpr GVector operator+(const GVector& o) const { return {x + o.x, y + o.y}; }
    constexpr GVector operator-(const GVector& o) const { return {x - o.x, y - o.y}; }
    GVector& operator+=(const GVector& o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    GVector& operator-=(const GVector& o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    friend constexpr bool operator==(const GVector&, const GVector&) = default;

    double x = 0;
    double y = 0;
};

class GPoint {
public:
    constexpr GPoint() = default;
    constexpr GPoint(double x_, double y_) : x(x_), y(y_) {}

    GPoint Assign(const GPoint& other) {
        x = other.x;
        y = other.y;
        return *this;
    }
    // Moves the point by v in place and returns the moved point.
    GPoint Offset(const GVector& v) {
        x += v.x;
        y += v.y;
        return *this;
    }
    // The point moved by v; this one is unchanged.
    constexpr GPoint Plus(const GVector& v) const { return {x + v.x, y + v.y}; }

    // The vector from other to this point.
    constexpr GVector operator-(const GPoint& other) const { return {x - other.x, y - other.y}; }
    friend constexpr bool operator==(const GPoint&, const GPoint&) = default;

    double x = 0;
    double y = 0;
};

inline double Distance(const GPoint& a, const GPoint& b) {
    const double dx = a.x - b.x;
    const double dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}
