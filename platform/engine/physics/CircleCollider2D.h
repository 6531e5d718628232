#pragma once
// A circle collider: radius (local units) around the offset; the world radius
// scales with the larger of the x and y scales.

#include "platform/engine/physics/Collider2D.h"

namespace platform::engine {

class CircleCollider2D : public Collider2D {
public:
    float radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }
    Vector2 worldCenter() const;
    float worldRadius() const;

    bool OverlapPoint(const Vector2& point) const override;
    bool OverlapCircle(const Vector2& center, float radius) const override;
    std::optional<Hit> Cast(const Vector2& origin, const Vector2& direction, float maxDistance) const override;
    Bounds bounds() const override;
    void DescribeFields(FieldVisitor& fields) override;

private:
    float _radius = 0.5f;
};

}  // namespace platform::engine
