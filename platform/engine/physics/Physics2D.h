#pragma once
// 2D queries over the current Host's active, enabled colliders whose object
// layer is in the mask. Results come in collider creation order (RaycastAll:
// by distance, ties in creation order).

#include "platform/engine/physics/LayerMask.h"
#include "platform/engine/transform/Vector2.h"

#include <limits>
#include <vector>

namespace platform::engine {

class Collider2D;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point;
    Vector2 normal;
    float distance = 0.0f;
    explicit operator bool() const { return collider != nullptr; }
};

class Physics2D {
public:
    static constexpr int DefaultRaycastLayers = LayerMask::DefaultRaycastLayers;
    static constexpr int AllLayers = LayerMask::AllLayers;

    static Collider2D* OverlapPoint(const Vector2& point, int layerMask = DefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapPointAll(const Vector2& point, int layerMask = DefaultRaycastLayers);
    static Collider2D* OverlapCircle(const Vector2& center, float radius, int layerMask = DefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapCircleAll(const Vector2& center, float radius,
                                                     int layerMask = DefaultRaycastLayers);
    // The nearest hit along the direction (normalised here); none: collider null.
    static RaycastHit2D Raycast(const Vector2& origin, const Vector2& direction,
                                float distance = std::numeric_limits<float>::infinity(),
                                int layerMask = DefaultRaycastLayers);
    static std::vector<RaycastHit2D> RaycastAll(const Vector2& origin, const Vector2& direction,
                                                float distance = std::numeric_limits<float>::infinity(),
                                                int layerMask = DefaultRaycastLayers);
};

}  // namespace platform::engine
