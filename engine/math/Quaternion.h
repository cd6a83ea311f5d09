#pragma once
// Unit quaternion rotations with the engine's conventions: Euler (x, y, z) in degrees means
// AngleAxis(y, up) * AngleAxis(x, right) * AngleAxis(z, forward); angles read back lie in [0, 360).
#include "engine/math/Vector3.h"

namespace engine {

struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }
    // Turn of `degrees` about `axis` (need not be unit length); a zero axis gives the identity.
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    static Quaternion Euler(float xDeg, float yDeg, float zDeg);
    static Quaternion Euler(Vector3 deg) { return Euler(deg.x, deg.y, deg.z); }

    Quaternion operator*(const Quaternion& o) const;
    Vector3 operator*(Vector3 v) const;
    bool operator==(const Quaternion&) const = default;

    Quaternion Inverse() const { return {-x, -y, -z, w}; }
    Quaternion normalized() const;
    // Euler angles (x, y, z) in degrees, each in [0, 360), such that Euler(result) gives this turn.
    Vector3 eulerAngles() const;
    // Angle in degrees between two rotations.
    static float Angle(const Quaternion& a, const Quaternion& b);
};

}  // namespace engine
