#pragma once
// One entrance of a tunnel: the entrance waypoint (central), its neighbour
// inside the passage (inner) and the one outside (outer). Attach claims the
// three waypoints for the teleporter, so that workers reaching them are
// reported to it.

#include "platform/engine/objects/ObjectRef.h"

namespace level {

class IAIFacade;
class ITeleport;
class WayPoint;

class TeleporterPart {
public:
    enum class State : int { None = 0, Outer = 1, Central = 2, Inner = 3 };

    TeleporterPart(WayPoint* innerPoint, WayPoint* centralPoint, WayPoint* outerPoint, ITeleport* parentTeleport);

    void Attach();
    // Where the worker's latest waypoint lies, as a State.
    int CheckState(IAIFacade& aiFacade) const;

    platform::engine::ObjectRef<WayPoint> CentralPoint;
    platform::engine::ObjectRef<WayPoint> InnerPoint;
    platform::engine::ObjectRef<WayPoint> OuterPoint;
    ITeleport* ParentTeleport = nullptr;
};

}  // namespace level
