#pragma once
// The walking part of a worker, as AI steps drive it: MoveTo starts a walk
// along the walk graph on the next tick, IsMoving stays true until it ends,
// Reset stops the worker where it stands.

#include "platform/engine/transform/Vector2.h"
#include "platform/engine/transform/Vector3.h"

#include <cstdint>

namespace platform::engine {
class SceneObject;
}

namespace level {

class WayPoint;

class IAIMovementController {
public:
    virtual ~IAIMovementController() = default;
    virtual void Reset() = 0;
    // Inclusive: the target's own point is the last one walked to.
    virtual void MoveTo(platform::engine::SceneObject& target, bool inclusive) = 0;
    virtual void MoveTo(const platform::engine::Vector3& target, bool inclusive) = 0;
    virtual bool IsMoving() const = 0;
    // The waypoint the worker heads for (or last headed for); nullptr before any walk.
    virtual WayPoint* GetLatestWayPoint() const = 0;
    virtual WayPoint* GetPreviousWayPoint() const = 0;
    // Unit vector toward the next waypoint; zero when not moving.
    virtual platform::engine::Vector2 GetMoveVector() const = 0;
    virtual void SetBetweenSubLevel(bool value) = 0;
    virtual bool IsBetweenSubLevel() const = 0;

    // Advances whenever any worker's GetLatestWayPoint answer changes (an
    // implementation whose answer changes calls NoteLatestWayPointChanged):
    // equal readings, with Transform::ChangeCounter equal too, mean no
    // worker's standing waypoint moved in between.
    static std::uint64_t LatestWayPointChanges() { return s_latestWayPointChanges; }

protected:
    static void NoteLatestWayPointChanged() { ++s_latestWayPointChanges; }

private:
    inline static std::uint64_t s_latestWayPointChanges = 0;
};

}  // namespace level
