#pragma once
// A tunnel, house, staircase or skin switcher that claims waypoints of the
// walk graph (WayPoint::SetTeleport) and takes over a worker reaching one.

namespace level {

class IAIFacade;

class ITeleport {
public:
    virtual ~ITeleport() = default;
    virtual void Teleported(IAIFacade& aiFacade) = 0;
    // Whether the teleport is usable now.
    virtual bool IsAvailability() = 0;
};

}  // namespace level
