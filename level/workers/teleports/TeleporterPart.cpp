/*
 * Ties three waypoints to one teleporter and tells which of them a worker reached last. The
 * constructor stores the references and runs Attach at once; CheckState then compares the worker's
 * latest waypoint with the same three.
 */
#include "level/workers/teleports/TeleporterPart.h"

#include "level/workers/paths/WayPoint.h"
#include "level/workers/worker/IAIFacade.h"

namespace level {

TeleporterPart::TeleporterPart(WayPoint* innerPoint, WayPoint* centralPoint, WayPoint* outerPoint,
                               ITeleport* parentTeleport)
    : CentralPoint(centralPoint), InnerPoint(innerPoint), OuterPoint(outerPoint), ParentTeleport(parentTeleport) {
    Attach();
}

void TeleporterPart::Attach() {
    for (WayPoint* point : {OuterPoint.Get(), CentralPoint.Get(), InnerPoint.Get()}) {
        if (point != nullptr) point->SetTeleport(ParentTeleport);
    }
}

int TeleporterPart::CheckState(IAIFacade& aiFacade) const {
    WayPoint* latest = aiFacade.GetMovementController().GetLatestWayPoint();
    // Tested first: with a waypoint missing, a null latest would otherwise equal the empty
    // reference and give, say, Outer instead of None.
    if (latest == nullptr) return static_cast<int>(State::None);
    if (latest == OuterPoint.Get()) return static_cast<int>(State::Outer);
    if (latest == CentralPoint.Get()) return static_cast<int>(State::Central);
    if (latest == InnerPoint.Get()) return static_cast<int>(State::Inner);
    return static_cast<int>(State::None);
}

}  // namespace level
