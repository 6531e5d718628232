#pragma once
// The per-frame step and the facing shared by the moving states. Both work
// in the map plane; a step never changes z.

#include "level/workers/worker/eDirection.h"
#include "platform/engine/transform/Transform.h"
#include "platform/engine/transform/Vector2.h"
#include "platform/engine/transform/Vector3.h"

#include <cmath>

namespace level {

// From p toward t by speed * dt; lands on t when the step would reach or pass it.
inline platform::engine::Vector3 StepTowards(const platform::engine::Vector3& p, const platform::engine::Vector3& t,
                                             float speed, float dt) {
    const float dx = t.x - p.x;
    const float dy = t.y - p.y;
    const float squared = dx * dx + dy * dy;
    const float m = speed * dt;
    if (squared == 0.0f || (m >= 0.0f && squared <= m * m)) return {t.x, t.y, p.z};
    const float length = std::sqrt(squared);
    return {p.x + dx / length * m, p.y + dy / length * m, p.z};
}

inline eDirection DirectionOf(float x, float y) {
    if (x > 0 && y > 0) return eDirection::TopRight;
    if (x < 0 && y <= 0) return eDirection::BottomLeft;
    if (x < 0 && y > 0) return eDirection::TopLeft;
    return eDirection::BottomRight;
}

// The unit map-plane vector from `from` to `to`; zero when they coincide.
inline platform::engine::Vector3 PlanarDirection(const platform::engine::Vector3& from,
                                                 const platform::engine::Vector3& to) {
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    if (length <= 1e-5f) return {};
    return {dx / length, dy / length, 0.0f};
}

// The world point of a straight mover's target: the local offset scaled by
// the object's own local scale before the transform applies it (and its
// scale) once more, as the level data was made for.
inline platform::engine::Vector2 WorldTargetPoint(const platform::engine::Transform& transform,
                                                  const platform::engine::Vector2& targetPoint) {
    const auto& scale = transform.localScale();
    const platform::engine::Vector3 world =
        transform.TransformPoint({targetPoint.x * scale.x, targetPoint.y * scale.y, 0.0f});
    return {world.x, world.y};
}

}  // namespace level
