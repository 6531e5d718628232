/*
 * Three-component arithmetic that converts implicitly to and from Vector2, so values pass freely
 * between map-plane and full 3D code. Apart from the two map-plane helpers, lengths, distances,
 * interpolation and equality count z like the other axes. Code that cares only about the map
 * therefore has to choose those helpers or drop z first.
 */
#pragma once
// A 3D point or direction; the game lives in the x/y plane and uses z for
// depth sorting only. Equality as for Vector2 (squared distance < 1e-10).
// The map-plane helpers (Distance2D, SqrDistance2D) ignore z.

#include "platform/engine/transform/Vector2.h"

#include <cmath>
#include <ostream>

namespace platform::engine {

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    // A 2D point on the map plane (z = 0).
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}  // NOLINT: implicit as in the engine
    // Being implicit, this also applies when a Vector3 is passed to a function taking Vector2. The
    // way back does not restore the depth: (1, 2, 3) returns as (1, 2, 0).
    constexpr operator Vector2() const { return {x, y}; }      // drops z

    static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }

    float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Unit vector over all three axes, or zero when the length is at most 1e-5. A difference in
    // depth shortens the planar part: (3, 0, 4) becomes (0.6, 0, 0.8).
    Vector3 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? Vector3{x / m, y / m, z / m} : zero();
    }

    static float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Perpendicular to both inputs, and the order sets the sign: right crossed with up gives
    // forward (0, 0, 1), up crossed with right gives back. For two vectors in the x/y plane only z
    // can be nonzero, and its sign tells to which side b turns from a.
    static Vector3 Cross(const Vector3& a, const Vector3& b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    // Depth counts here: from the origin to (3, 4, 12) this gives 13, while Distance2D gives 5.
    static float Distance(const Vector3& a, const Vector3& b) { return (a - b).magnitude(); }
    static float SqrDistance(const Vector3& a, const Vector3& b) { return (a - b).sqrMagnitude(); }
    // Distance on the map plane: z is ignored.
    static float Distance2D(const Vector3& a, const Vector3& b) { return std::sqrt(SqrDistance2D(a, b)); }
    // Saves the root when distances are only compared; the limit must then be squared too, so a
    // radius of 5 is tested against 25.
    static float SqrDistance2D(const Vector3& a, const Vector3& b) {
        float dx = a.x - b.x, dy = a.y - b.y;
        return dx * dx + dy * dy;
    }
    static Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
        t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
        return LerpUnclamped(a, b, t);
    }
    // A t outside 0 to 1 extrapolates past the end points: from x = 0 to x = 10, t = 1.5 gives 15.
    static Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
        // The step is measured along the full 3D line, so when the depths differ part of it is
        // spent on z and less ground is covered in the plane.
        Vector3 delta = target - current;
        float distance = delta.magnitude();
        // Lands exactly on the target, z included, once it is within one step; the zero test
        // guards the division when the step is negative.
        if (distance <= maxDistanceDelta || distance == 0.0f) return target;
        return current + delta / distance * maxDistanceDelta;
    }
    static Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

    Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vector3 operator-() const { return {-x, -y, -z}; }
    Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(const Vector3& o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vector3& operator-=(const Vector3& o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    friend Vector3 operator*(float s, const Vector3& v) { return v * s; }

    // Two points at the same map position but with different depths are unequal; convert both to
    // Vector2 to compare the place alone.
    bool operator==(const Vector3& o) const { return SqrDistance(*this, o) < 1e-10f; }
    bool operator!=(const Vector3& o) const { return !(*this == o); }
};

inline std::ostream& operator<<(std::ostream& out, const Vector3& v) {
    return out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}

}  // namespace platform::engine
