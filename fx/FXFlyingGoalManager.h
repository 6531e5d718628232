#pragma once
// The goal icons flying to the goal panel. Stand-in until the effects
// subsystem exists: a flight is started and ended by its owner, and the
// manager is in progress while any flight is open. DropGoalInUi records the
// icon and lands it FlightTime seconds (scaled time) later, then runs its
// action; nothing lands once the manager is gone.

#include "platform/engine/transform/Vector3.h"
#include "platform/tween/Tween.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace fx {

class FXFlyingGoalManager {
public:
    struct GoalDrop {
        platform::engine::Vector3 Position;
        std::string Tag;
    };
    static constexpr float FlightTime = 0.5f;

    bool IsInProgress() const { return _inFlight > 0; }
    void StartFlight() { ++_inFlight; }
    void EndFlight() {
        if (_inFlight > 0) --_inFlight;
    }

    void DropGoalInUi(const platform::engine::Vector3& position, const std::string& tag,
                      std::function<void()> onLanded) {
        _drops.push_back({position, tag});
        StartFlight();
        std::weak_ptr<int> alive = _alive;
        platform::tween::Tween::DelayedCall(
            FlightTime,
            [this, alive, onLanded = std::move(onLanded)] {
                if (alive.expired()) return;
                EndFlight();
                if (onLanded) onLanded();
            },
            false);
    }
    // Every icon dropped so far, in order.
    const std::vector<GoalDrop>& Drops() const { return _drops; }
    // Expires with the manager, for work that may outlive it.
    std::weak_ptr<int> Alive() const { return _alive; }

private:
    int _inFlight = 0;
    std::vector<GoalDrop> _drops;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace fx
