#pragma once
// A mole with two holes: it sits in one hole and blocks that hole's
// waypoint; a tap sends it underground (both holes free) and after
// DelayMoleUnderground seconds it comes up in the other hole, for the whole
// level. The two TapableStates are the holes; other states are decoration
// that stays shown. The hammer bonus skips it.
//
// Protocol: Initialize pairs each hole state with the nearer of the two
// waypoints the object is attached to. A started tap runs the state's
// InteractionTime on the controller's own clock (every frame, in every game
// state and while paused) and then finishes with multiplier 1, unless the
// work finished it first. The object is never removed.

#include "level/interactables/controller/StateController.h"
#include "level/interactables/providers/IIgnoreBonusProvider.h"
#include "platform/tween/Sequence.h"

#include <array>

namespace level {

class Molehills : public StateController, public IIgnoreBonusProvider {
public:
    // Designer.
    float DelayMoleUnderground = 3.0f;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    void Initialize() override;
    void NextState() override;
    void OnInteractionStarted() override;
    void OnInteractionFinished(int multiplier) override;
    bool IsAvailableBonus() override { return false; }
    bool IsIgnoreHammerBonus() override { return true; }

    using StateController::AttachToPath;
    using StateController::DetachFromPath;
    void AttachToPath(WayPoint* wayPoint);
    void DetachFromPath(WayPoint* wayPoint);
    WayPoint* GetHoleWayPoint(int hole) const { return _wayPoints[hole]; }

protected:
    void Tick() override;

private:
    void NextStateWithDelay();

    float _timerInteraction = 0;
    bool _isTimerRunning = false;
    std::array<WayPoint*, 2> _wayPoints{};
    platform::tween::Sequence _underground;
};

}  // namespace level
