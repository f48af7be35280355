// Small 3D vector and rotation helpers for the model renderer.
#pragma once

#include <cmath>

namespace art {

struct Vec3 {
    double x = 0, y = 0, z = 0;
};

inline Vec3 operator+(Vec3 a, Vec3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline Vec3 operator-(Vec3 a, Vec3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline Vec3 operator*(Vec3 a, double s) {
    return {a.x * s, a.y * s, a.z * s};
}
inline Vec3 operator*(double s, Vec3 a) {
    return a * s;
}
inline double Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double Length(Vec3 a) {
    return std::sqrt(Dot(a, a));
}
inline Vec3 Normalize(Vec3 a) {
    double l = Length(a);
    return l > 0 ? a * (1.0 / l) : Vec3{1, 0, 0};
}
inline Vec3 Lerp(Vec3 a, Vec3 b, double t) {
    return a + (b - a) * t;
}

// A rotation as three orthonormal columns: the images of the x, y and z axes.
struct Basis {
    Vec3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1};

    Vec3 apply(Vec3 v) const { return x * v.x + y * v.y + z * v.z; }
    Vec3 applyInverse(Vec3 v) const { return {Dot(x, v), Dot(y, v), Dot(z, v)}; }
    Basis then(const Basis& outer) const {
        return {outer.apply(x), outer.apply(y), outer.apply(z)};
    }
};

inline Basis RotateX(double a) {
    double c = std::cos(a), s = std::sin(a);
    return {{1, 0, 0}, {0, c, s}, {0, -s, c}};
}
inline Basis RotateY(double a) {
    double c = std::cos(a), s = std::sin(a);
    return {{c, 0, -s}, {0, 1, 0}, {s, 0, c}};
}
inline Basis RotateZ(double a) {
    double c = std::cos(a), s = std::sin(a);
    return {{c, s, 0}, {-s, c, 0}, {0, 0, 1}};
}

// A basis whose x axis points along `dir`, with y as close to `up` as possible.
inline Basis AlongAxis(Vec3 dir, Vec3 up = {0, 1, 0}) {
    Vec3 x = Normalize(dir);
    if (std::fabs(Dot(x, Normalize(up))) > 0.999)
        up = {0, 0, 1};
    Vec3 z = Normalize(Cross(x, up));
    Vec3 y = Cross(z, x);
    return {x, y, z};
}

constexpr double kPi = 3.14159265358979323846;

} // namespace art
