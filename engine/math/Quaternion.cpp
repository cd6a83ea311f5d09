/*
 * Builds, combines and applies rotations, and reads them back as angles. Degrees are turned into
 * radians on the way in and back on the way out. The product and the vector turn assume unit
 * length and don't restore it, while the angle readers normalize their own copies first.
 */
#include "engine/math/Quaternion.h"

#include <algorithm>
#include <numbers>

namespace engine {
namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

float Wrap360(float deg) {
    float r = std::fmod(deg, 360.0f);
    if (r < 0) r += 360.0f;
    // A tiny negative angle such as -0.000001 rounds to exactly 360 when 360 is added, which would
    // fall outside [0, 360).
    return r >= 360.0f ? 0.0f : r;
}
}  // namespace

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    Vector3 n = axis.normalized();
    // The exact comparison works because Vector3::normalized returns a true zero for a vector too
    // short to have a direction.
    if (n == Vector3::zero()) return identity();
    float half = degrees * kDegToRad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
    // The rightmost factor acts first: z, then x, then y.
    return AngleAxis(yDeg, Vector3::up()) * AngleAxis(xDeg, Vector3::right()) *
           AngleAxis(zDeg, Vector3::forward());
}

Quaternion Quaternion::operator*(const Quaternion& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vector3 Quaternion::operator*(Vector3 v) const {
    Vector3 u{x, y, z};
    Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * w + Vector3::Cross(u, t);
}

Quaternion Quaternion::normalized() const {
    float m = std::sqrt(x * x + y * y + z * z + w * w);
    if (m < 1e-12f) return identity();
    return {x / m, y / m, z / m, w / m};
}

Vector3 Quaternion::eulerAngles() const {
    // Inverse of R = Ry * Rx * Rz: the x angle comes from the rotated forward axis' height.
    Quaternion q = normalized();
    // This is the rotated forward axis' height with its sign flipped, since a positive x turn tips
    // forward downwards.
    float sinX = 2.0f * (q.w * q.x - q.y * q.z);
    // Rounding can push the value just past 1, where asin gives NaN.
    sinX = std::clamp(sinX, -1.0f, 1.0f);
    float ax, ay, az;
    if (std::fabs(sinX) > 0.99999f) {
        // Gimbal lock: put the whole turn about the vertical into y.
        ax = std::copysign(90.0f, sinX);
        // Forward is vertical here and has no heading, so the rotated right axis supplies it.
        // Euler(90, 30, 10) reads back as about (90, 20, 0), the same turn.
        ay = std::atan2(-2.0f * (q.x * q.z - q.w * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z)) * kRadToDeg;
        az = 0;
    } else {
        ax = std::asin(sinX) * kRadToDeg;
        ay = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y)) * kRadToDeg;
        az = std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z)) * kRadToDeg;
    }
    return {Wrap360(ax), Wrap360(ay), Wrap360(az)};
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    Quaternion an = a.normalized(), bn = b.normalized();
    // q and -q are the same rotation, so the sign is dropped and the result lies between 0 and
    // 180.
    float d = std::fabs(an.x * bn.x + an.y * bn.y + an.z * bn.z + an.w * bn.w);
    return 2.0f * std::acos(std::min(d, 1.0f)) * kRadToDeg;
}

}  // namespace engine
