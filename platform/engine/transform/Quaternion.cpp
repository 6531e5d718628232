/*
 * Builds quaternions from angles and recovers angles from them. Euler composes three AngleAxis
 * turns, and eulerAngles undoes that order through rotation matrix entries, so the two must change
 * together.
 */
#include "platform/engine/transform/Quaternion.h"

#include "platform/engine/transform/Mathf.h"

#include <cmath>

namespace platform::engine {

Quaternion Quaternion::Euler(const Vector3& degrees) {
    Quaternion qx = AngleAxis(degrees.x, Vector3::right());
    Quaternion qy = AngleAxis(degrees.y, Vector3::up());
    Quaternion qz = AngleAxis(degrees.z, Vector3::forward());
    // The rightmost factor acts first: z, then x, then y.
    return qy * qx * qz;
}

Quaternion Quaternion::AngleAxis(float degrees, const Vector3& axis) {
    Vector3 n = axis.normalized();
    float half = degrees * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    // q and -q are the same rotation, so the sign of the dot product is dropped.
    float dot = std::fabs(Dot(a.normalized(), b.normalized()));
    if (dot > 1.0f) dot = 1.0f;
    // Near 1 rounding noise dominates acos, so angles below roughly 0.16 degrees are reported as
    // 0.
    return dot > 1.0f - 1e-6f ? 0.0f : std::acos(dot) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::normalized() const {
    float m = std::sqrt(x * x + y * y + z * z + w * w);
    if (m < 1e-12f) return identity();
    return {x / m, y / m, z / m, w / m};
}

Vector3 Quaternion::eulerAngles() const {
    Quaternion q = normalized();
    // Rotation matrix entries needed for the z-x-y decomposition R = Ry * Rx * Rz.
    float r02 = 2.0f * (q.x * q.z + q.w * q.y);
    float r10 = 2.0f * (q.x * q.y + q.w * q.z);
    float r11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
    float r12 = 2.0f * (q.y * q.z - q.w * q.x);
    float r22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
    float r00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
    float r20 = 2.0f * (q.x * q.z - q.w * q.y);

    // Rounding can push the sine just past 1, where asin would return NaN.
    float sx = Mathf::Clamp(-r12, -1.0f, 1.0f);
    float ax = std::asin(sx);
    float ay, az;
    if (std::fabs(sx) < 0.99999f) {
        ay = std::atan2(r02, r22);
        az = std::atan2(r10, r11);
    } else {
        // Gimbal lock: fold the z turn into y.
        ay = std::atan2(-r20, r00);
        // Only the combined turn can be recovered here: Euler(90, 30, 10) reads back as about (90,
        // 20, 0).
        az = 0.0f;
    }
    // Brings angles into range and turns a value just under 360, left by rounding, into 0.
    auto snap = [](float degrees) {
        float n = Mathf::NormalizeAngle(degrees);
        return std::fabs(n - 360.0f) < 1e-4f ? 0.0f : n;
    };
    return {snap(ax * Mathf::Rad2Deg), snap(ay * Mathf::Rad2Deg), snap(az * Mathf::Rad2Deg)};
}

}  // namespace platform::engine
