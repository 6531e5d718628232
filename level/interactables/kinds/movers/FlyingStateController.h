#pragma once
// An object thrown by another object's state to a point, where it lands in
// an arc (one second). It refuses taps during the flight. With
// AttachToGraphAfter it takes the landing waypoint at once (blocking it from
// the start of the flight) and, on landing, clears that waypoint of other
// interactables when RemoveAllInPath, is drawn a layer lower, shows outlines
// and reports path blocks from then on; otherwise it only announces the end
// of its flight (FlyingStateControllerMoveCompleteSignal).

#include "level/interactables/forward/ForwardStateController.h"
#include "level/interactables/kinds/movers/IMovingProvider.h"
#include "platform/tween/Tween.h"

namespace level {

class FlyingStateController : public ForwardStateController, public IMovingProvider {
public:
    // Designer.
    bool AttachToGraphAfter = true;
    bool _isTutorial = false;
    bool RemoveAllInPath = false;
    bool NextStateAfterFlying = false;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    bool IsTutorial() const override { return _isTutorial; }
    bool IsShowingOutline() override;
    void NotifyPathBlocked() override;
    void SetTargetPoint(const platform::engine::Vector3& point) override;

    // The arc's control point between start and target.
    static platform::engine::Vector3 ControlPoint(const platform::engine::Vector3& start,
                                                  const platform::engine::Vector3& target);

private:
    void MoveAndAttach(const platform::engine::Vector3& target);
    void MoveWithoutAttach(const platform::engine::Vector3& target);
    // Starts the arc; the flag of a BaseState current state is cleared meanwhile.
    void Fly(const platform::engine::Vector3& target, bool attached);
    void Landed(bool attached);

    bool _isOutline = false;
    bool _savedInteractable = true;
    platform::tween::Tween _flight;
};

}  // namespace level
