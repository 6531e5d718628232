#pragma once
// The interactable's attachment to its waypoint of the walk graph.

#include <vector>

namespace level {

class WayPoint;

class IPathController {
public:
    virtual ~IPathController() = default;
    virtual void AttachToPath() = 0;
    virtual void DetachFromPath() = 0;
    virtual bool CheckWayPoint(WayPoint* point) = 0;
    // One element, the waypoint, which may be nullptr.
    virtual std::vector<WayPoint*> GetWayPoints() = 0;
    virtual void SetWayPoint(WayPoint* point) = 0;
};

}  // namespace level
