/*
 * Answers point, circle, ray and bounds queries for a box, each worked out on the call from the
 * size, the inherited offset and the current transform, so a new size takes effect with the next
 * query.
 */
#pragma once
// A box collider: size (local units) around the offset.

#include "platform/engine/physics/Collider2D.h"

namespace platform::engine {

class BoxCollider2D : public Collider2D {
public:
    const Vector2& size() const { return _size; }
    void SetSize(const Vector2& size) { _size = size; }

    bool OverlapPoint(const Vector2& point) const override;
    bool OverlapCircle(const Vector2& center, float radius) const override;
    std::optional<Hit> Cast(const Vector2& origin, const Vector2& direction, float maxDistance) const override;
    Bounds bounds() const override;
    void DescribeFields(FieldVisitor& fields) override;

private:
    Vector2 _size{1.0f, 1.0f};
};

}  // namespace platform::engine
