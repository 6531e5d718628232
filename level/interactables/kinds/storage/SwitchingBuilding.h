#pragma once
// A two-position object (a swinging bridge) that blocks the waypoint of its
// current position and swaps position on every finished interaction. While
// a worker works on it it stands on both waypoints for half the work time.
//
// Protocol: Initialize pairs each of its two (switchable) states with one of
// the two waypoints the object stands on and attaches at the current one;
// anything else is a configuration error that stops its start.

#include "level/interactables/controller/StateController.h"
#include "platform/tween/Tween.h"

#include <array>

namespace level {

class SwitchingBuilding : public StateController {
public:
    void Initialize() override;
    void NextState() override;
    void OnInteractionStarted() override;
    void OnInteractionFinished(int multiplier) override;

    void SwitchAttachPoint();
    using StateController::AttachToPath;
    using StateController::DetachFromPath;
    void AttachToPath(WayPoint* wayPoint);
    void DetachFromPath(WayPoint* wayPoint);
    const std::array<WayPoint*, 2>& GetAttachWayPoints() const { return _wayPoints; }

private:
    std::array<WayPoint*, 2> _wayPoints{};
    platform::tween::Tween _detachLater;
};

}  // namespace level
