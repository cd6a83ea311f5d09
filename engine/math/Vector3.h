/*
 * Small value types for points, directions and scales, shared by the transforms, rotations and
 * input. The operators work component by component and return new values; only += and -= change
 * their operand. Whatever needs a square root is left out of constexpr.
 */
#pragma once
// Three floats in scene units (or degrees where a caller says so). x right, y up, z forward.
#include <cmath>

namespace engine {

struct Vector3 {
    float x = 0, y = 0, z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    // The divisor is not checked, so a caller that may hold zero tests it first, as normalized
    // does.
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    constexpr Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    // Exact, with no tolerance: two results that differ only by rounding compare unequal.
    constexpr bool operator==(const Vector3&) const = default;

    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    // Unit vector in the same direction; the zero vector stays zero.
    Vector3 normalized() const {
        float m = magnitude();
        // Below this length the direction would be mostly noise and the division could blow up.
        // (3, 0, 4) has length 5 and gives (0.6, 0, 0.8).
        return m > 1e-9f ? *this / m : zero();
    }
    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Order matters, as swapping the arguments flips the sign: right cross up is forward, up cross
    // right is minus forward.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    // A separate name keeps the per-axis product apart from Dot and Cross; Transform uses it to
    // apply and combine scales.
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
};

// A member operator needs the vector on its left, so this free one allows 2 * v as well.
inline constexpr Vector3 operator*(float s, Vector3 v) {
    return v * s;
}

// The flat counterpart for screen positions and movements, with no conversion to or from Vector3.
struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr bool operator==(const Vector2&) const = default;
};

}  // namespace engine
