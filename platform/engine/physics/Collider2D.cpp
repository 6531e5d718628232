/*
 * Computes the geometry of the box and circle colliders. The box takes world input into local
 * space, where it is axis-aligned, and brings results back to world space; the circle works wholly
 * in world space from its centre and scaled radius. Nothing is cached, so each call sees the
 * current transform, size and offset. Touching an edge counts as overlap in both shapes, and both
 * casts answer a ray that starts inside before doing the general case.
 */
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/physics/CircleCollider2D.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform::engine {

void Collider2D::DescribeFields(FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("offset", _offset);
    fields.Field("isTrigger", _isTrigger);
}

// --- box ---

bool BoxCollider2D::OverlapPoint(const Vector2& point) const {
    Vector3 local = transform().InverseTransformPoint(Vector3(point));
    return std::fabs(local.x - offset().x) <= _size.x * 0.5f && std::fabs(local.y - offset().y) <= _size.y * 0.5f;
}

bool BoxCollider2D::OverlapCircle(const Vector2& center, float radius) const {
    const Transform& t = transform();
    Vector3 local = t.InverseTransformPoint(Vector3(center));
    Vector2 half{_size.x * 0.5f, _size.y * 0.5f};
    // Clamping the centre to the box gives its nearest local point. That point goes back to world
    // space because the radius is in world units. Unscaled, size 1 by 1 and centre (2, 0) give
    // (0.5, 0), so a radius of 1.5 just touches: 2.25 <= 2.25.
    Vector2 closest{std::clamp(local.x, offset().x - half.x, offset().x + half.x),
                    std::clamp(local.y, offset().y - half.y, offset().y + half.y)};
    Vector3 world = t.TransformPoint({closest.x, closest.y, 0.0f});
    return Vector2::SqrDistance(Vector2(world), center) <= radius * radius;
}

std::optional<Collider2D::Hit> BoxCollider2D::Cast(const Vector2& origin, const Vector2& direction,
                                                   float maxDistance) const {
    if (OverlapPoint(origin)) return Hit{0.0f, -direction};
    const Transform& t = transform();
    // In local space the ray keeps its parameter, so t is still the world distance.
    Vector3 localOrigin = t.InverseTransformPoint(Vector3(origin));
    // Transforming a second point, rather than the direction, keeps the scale in d. Do not
    // normalize d: the slab parameters below would no longer be world distances.
    Vector3 localAhead = t.InverseTransformPoint(Vector3(origin + direction));
    Vector2 o{localOrigin.x, localOrigin.y};
    Vector2 d{localAhead.x - localOrigin.x, localAhead.y - localOrigin.y};
    Vector2 lo{offset().x - _size.x * 0.5f, offset().y - _size.y * 0.5f};
    Vector2 hi{offset().x + _size.x * 0.5f, offset().y + _size.y * 0.5f};
    // Starting enter at 0 drops boxes behind the origin, since their leave is negative and falls
    // below it.
    float enter = 0.0f, leave = std::numeric_limits<float>::infinity();
    Vector2 normal;
    const float os[2] = {o.x, o.y}, ds[2] = {d.x, d.y}, los[2] = {lo.x, lo.y}, his[2] = {hi.x, hi.y};
    for (int axis = 0; axis < 2; ++axis) {
        // A ray parallel to this pair of sides never crosses them, so it misses unless it already
        // runs between them; skipping the axis also avoids dividing by almost zero.
        if (std::fabs(ds[axis]) < 1e-12f) {
            if (os[axis] < los[axis] || os[axis] > his[axis]) return std::nullopt;
            continue;
        }
        // For a unit box at the origin and a ray from (-2, 0) along +x, the x axis gives t1 = 1.5
        // and t2 = 2.5, so the hit is at 1.5 with normal (-1, 0).
        float t1 = (los[axis] - os[axis]) / ds[axis];
        float t2 = (his[axis] - os[axis]) / ds[axis];
        float sign = -1.0f;
        // A ray running towards negative values meets the high side first, so the outward normal
        // turns positive.
        if (t1 > t2) {
            std::swap(t1, t2);
            sign = 1.0f;
        }
        if (t1 > enter) {
            enter = t1;
            normal = axis == 0 ? Vector2{sign, 0.0f} : Vector2{0.0f, sign};
        }
        leave = std::min(leave, t2);
        if (enter > leave) return std::nullopt;
    }
    if (enter > maxDistance) return std::nullopt;
    Vector3 worldNormal = t.TransformDirection(Vector3(normal));
    return Hit{enter, Vector2(worldNormal).normalized()};
}

Bounds BoxCollider2D::bounds() const {
    const Transform& t = transform();
    Vector2 half{_size.x * 0.5f, _size.y * 0.5f};
    // Starts as a zero-sized box on one corner and grows over the other three; once the box is
    // rotated, two opposite corners no longer span its extent.
    Bounds result(t.TransformPoint({offset().x - half.x, offset().y - half.y, 0.0f}), Vector3::zero());
    result.Encapsulate(t.TransformPoint({offset().x + half.x, offset().y - half.y, 0.0f}));
    result.Encapsulate(t.TransformPoint({offset().x - half.x, offset().y + half.y, 0.0f}));
    result.Encapsulate(t.TransformPoint({offset().x + half.x, offset().y + half.y, 0.0f}));
    return result;
}

void BoxCollider2D::DescribeFields(FieldVisitor& fields) {
    Collider2D::DescribeFields(fields);
    fields.Field("size", _size);
}

// --- circle ---

Vector2 CircleCollider2D::worldCenter() const {
    return Vector2(transform().TransformPoint({offset().x, offset().y, 0.0f}));
}

float CircleCollider2D::worldRadius() const {
    Vector3 scale = transform().lossyScale();
    // The absolute values keep the radius positive on mirrored objects: radius 0.5 with scale (2,
    // -3) gives 1.5.
    return _radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
}

bool CircleCollider2D::OverlapPoint(const Vector2& point) const {
    float r = worldRadius();
    return Vector2::SqrDistance(point, worldCenter()) <= r * r;
}

bool CircleCollider2D::OverlapCircle(const Vector2& center, float radius) const {
    float r = worldRadius() + radius;
    return Vector2::SqrDistance(center, worldCenter()) <= r * r;
}

std::optional<Collider2D::Hit> CircleCollider2D::Cast(const Vector2& origin, const Vector2& direction,
                                                      float maxDistance) const {
    Vector2 center = worldCenter();
    float r = worldRadius();
    Vector2 m = origin - center;
    // Solves t*t + 2*b*t + c = 0 for a unit direction. From (-3, 0) along +x at a unit circle on
    // the origin, c = 8, b = -3 and the discriminant is 1, so the near root is 3 - 1 = 2.
    float c = m.sqrMagnitude() - r * r;
    if (c <= 0.0f) return Hit{0.0f, -direction};
    float b = Vector2::Dot(m, direction);
    if (b > 0.0f) return std::nullopt;  // outside and pointing away
    float discriminant = b * b - c;
    if (discriminant < 0.0f) return std::nullopt;
    float distance = -b - std::sqrt(discriminant);
    if (distance > maxDistance) return std::nullopt;
    Vector2 point = origin + direction * distance;
    return Hit{distance, (point - center).normalized()};
}

Bounds CircleCollider2D::bounds() const {
    float r = worldRadius();
    Vector2 center = worldCenter();
    return Bounds(Vector3(center), {2.0f * r, 2.0f * r, 0.0f});
}

void CircleCollider2D::DescribeFields(FieldVisitor& fields) {
    Collider2D::DescribeFields(fields);
    fields.Field("radius", _radius);
}

}  // namespace platform::engine
