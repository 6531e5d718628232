#pragma once
// The queue variant that moves customers without advancing them and reports
// every move to the components that listen (a queue camera): each move calls
// OnControllerStartMove when it begins and OnControllerEndMove when it ends,
// with the customer and whether it walks up to the target.

#include "level/interactables/kinds/queue/QueueAccumulateController.h"

#include <functional>
#include <vector>

namespace level {

class QueueAccumulateStateController : public QueueAccumulateController {
public:
    using MoveCallback = std::function<void(StateController&, bool)>;

    // A listener's callback, removed again by its owner.
    struct MoveListener {
        const void* Owner = nullptr;
        MoveCallback Callback;
    };
    std::vector<MoveListener> OnControllerStartMove;
    std::vector<MoveListener> OnControllerEndMove;

    StateController* CurrentController() const { return GetCurrentController(); }

    void Go(bool toTarget, StateController& controller, float speed);
    // Attaches (trigger) or detaches the current customer at the waypoints
    // blocked before (isBefore) or after the target.
    void BlockedPoints(bool isBefore, bool trigger);

protected:
    void AfterChangeState() override;
    void OnDestroyed() override;
};

}  // namespace level
