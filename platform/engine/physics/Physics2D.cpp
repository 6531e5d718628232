/*
 * Runs the 2D queries by a linear walk over the current host's collider list, leaving the shape
 * tests to each collider. One shared walk filters by activity and layer, then hands each candidate
 * to the query's callback, which returns false to stop early. Overlap results follow list order,
 * while ray hits are sorted by distance. Triggers are not filtered out, and the returned pointers
 * do not own their colliders.
 */
#include "platform/engine/physics/Physics2D.h"

#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/detail/HostImpl.h"

#include <algorithm>

namespace platform::engine {

namespace {
template <class F>
void ForEachCandidate(int layerMask, F&& visit) {
    // Copy: a query never runs hooks, but keep the walk independent of the list anyway.
    const std::vector<Collider2D*>& colliders = Host::Current().Internal().colliders;
    for (Collider2D* collider : colliders) {
        if (!collider->isActiveAndEnabled()) continue;
        // SetLayer keeps layers within 0..31, so the shift stays in range. A mask of 0 matches
        // nothing.
        if ((layerMask & (1 << collider->gameObject().layer())) == 0) continue;
        if (!visit(*collider)) return;
    }
}
}  // namespace

Collider2D* Physics2D::OverlapPoint(const Vector2& point, int layerMask) {
    Collider2D* found = nullptr;
    ForEachCandidate(layerMask, [&](Collider2D& collider) {
        // The first match in list order wins, not the nearest, and ends the walk.
        if (collider.OverlapPoint(point)) found = &collider;
        return found == nullptr;
    });
    return found;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(const Vector2& point, int layerMask) {
    std::vector<Collider2D*> found;
    ForEachCandidate(layerMask, [&](Collider2D& collider) {
        if (collider.OverlapPoint(point)) found.push_back(&collider);
        return true;
    });
    return found;
}

Collider2D* Physics2D::OverlapCircle(const Vector2& center, float radius, int layerMask) {
    Collider2D* found = nullptr;
    ForEachCandidate(layerMask, [&](Collider2D& collider) {
        if (collider.OverlapCircle(center, radius)) found = &collider;
        return found == nullptr;
    });
    return found;
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(const Vector2& center, float radius, int layerMask) {
    std::vector<Collider2D*> found;
    ForEachCandidate(layerMask, [&](Collider2D& collider) {
        if (collider.OverlapCircle(center, radius)) found.push_back(&collider);
        return true;
    });
    return found;
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(const Vector2& origin, const Vector2& direction, float distance,
                                                int layerMask) {
    std::vector<RaycastHit2D> hits;
    // Cast needs a unit direction for its distances to be world distances: (3, 4) becomes (0.6,
    // 0.8).
    Vector2 unit = direction.normalized();
    // The negated comparison rejects NaN as well as negative distances. Distance 0 is allowed and
    // still finds colliders containing the origin.
    if (unit.sqrMagnitude() == 0.0f || !(distance >= 0.0f)) return hits;
    ForEachCandidate(layerMask, [&](Collider2D& collider) {
        if (auto hit = collider.Cast(origin, unit, distance)) {
            hits.push_back({&collider, origin + unit * hit->distance, hit->normal, hit->distance});
        }
        return true;
    });
    // Stable, so hits at equal distance, such as several colliders around the origin at 0, keep
    // their list order.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
    return hits;
}

RaycastHit2D Physics2D::Raycast(const Vector2& origin, const Vector2& direction, float distance, int layerMask) {
    // The nearest hit is known only after every candidate has been cast, so this cannot stop at
    // the first one.
    std::vector<RaycastHit2D> hits = RaycastAll(origin, direction, distance, layerMask);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

}  // namespace platform::engine
