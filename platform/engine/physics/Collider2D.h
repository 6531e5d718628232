#pragma once
// Base of the 2D colliders. Shapes live in the object's local space (they
// turn and scale with the transform); z is ignored. Only colliders that are
// active and enabled take part in Physics2D queries.

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/transform/Bounds.h"
#include "platform/engine/transform/Vector2.h"

#include <optional>

namespace platform::engine {

class Collider2D : public Behaviour {
public:
    const Vector2& offset() const { return _offset; }
    void SetOffset(const Vector2& offset) { _offset = offset; }
    bool isTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool trigger) { _isTrigger = trigger; }

    // World-space point test.
    virtual bool OverlapPoint(const Vector2& point) const = 0;
    virtual bool OverlapCircle(const Vector2& center, float radius) const = 0;
    struct Hit {
        float distance;
        Vector2 normal;
    };
    // The first crossing of the ray (unit direction) within maxDistance; a
    // ray starting inside hits at distance 0 with the normal against it.
    virtual std::optional<Hit> Cast(const Vector2& origin, const Vector2& direction, float maxDistance) const = 0;
    virtual Bounds bounds() const = 0;

    void DescribeFields(FieldVisitor& fields) override;

protected:
    Collider2D() = default;
    Collider2D(const Collider2D&) = default;

private:
    Vector2 _offset;
    bool _isTrigger = false;
};

}  // namespace platform::engine
