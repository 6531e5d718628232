/*
 * Small value arithmetic on two floats, with no state beyond the two components. Lengths,
 * distances and equality all go through sqrMagnitude, so a square root is taken only where a true
 * length is wanted. The operators return new values, except the compound ones, which change the
 * left side and return it.
 */
#pragma once
// A 2D point or direction. Two vectors compare equal when their squared
// distance is below 1e-10, as the host engine compares them.

#include <cmath>
#include <ostream>

namespace platform::engine {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }
    static constexpr Vector2 up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 right() { return {1.0f, 0.0f}; }

    float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // The unit vector of the same direction; zero for a (near) zero vector.
    Vector2 normalized() const {
        // The bound keeps a tiny length from being used as divisor, and a NaN length fails the
        // test as well and gives zero. (3, 4) has length 5 and becomes (0.6, 0.8).
        float m = magnitude();
        return m > 1e-5f ? Vector2{x / m, y / m} : zero();
    }

    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return Vector2{a.x - b.x, a.y - b.y}.magnitude(); }
    static float SqrDistance(Vector2 a, Vector2 b) { return Vector2{a.x - b.x, a.y - b.y}.sqrMagnitude(); }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        // Clamping keeps the result between a and b: from (0, 0) to (10, 0), a t of 1.5 gives (10,
        // 0), not (15, 0).
        t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
        Vector2 delta{target.x - current.x, target.y - current.y};
        float distance = delta.magnitude();
        // Returning the target itself prevents overshoot and makes the arrival exact. The zero
        // test matters for a negative step, where the first test fails and the division below
        // would be by zero. From (0, 0) to (3, 4) with step 1, the result is (0.6, 0.8).
        if (distance <= maxDistanceDelta || distance == 0.0f) return target;
        return {current.x + delta.x / distance * maxDistanceDelta, current.y + delta.y / distance * maxDistanceDelta};
    }
    static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

    Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    Vector2 operator-() const { return {-x, -y}; }
    Vector2 operator*(float s) const { return {x * s, y * s}; }
    Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
    friend Vector2 operator*(float s, Vector2 v) { return v * s; }

    // The tolerance is about 1e-5 units and is not transitive: x values 0 and 0.000008 are equal,
    // as are 0.000008 and 0.000016, but 0 and 0.000016 are not.
    bool operator==(Vector2 o) const { return SqrDistance(*this, o) < 1e-10f; }
    bool operator!=(Vector2 o) const { return !(*this == o); }
};

inline std::ostream& operator<<(std::ostream& out, Vector2 v) { return out << "(" << v.x << ", " << v.y << ")"; }

}  // namespace platform::engine
