#pragma once
// The goal icons that fly from the map into their items on the gameplay
// panel. DropGoalInUi flies straight in (0.8 s, growing to 1.5); DropGoal
// flies to the world origin, holds, then flies in (1.2 s). Sounds:
// GoalFlying at the start, GoalInCenter at the hold, GoalCompleted on
// arrival; on arrival the icon goes back to its pool and the callback runs.
// A goal without an item on the panel flies to the panel itself and its
// callback runs all the same. IsInProgress holds from a spawn until its
// callback has run (the win sequence waits on it). Flights stand still
// while the game is paused. Main thread only.

#include "fx/effects/goals/FXFlyingGoal.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Inject.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/transform/Vector3.h"
#include "platform/signals/SubscriptionToken.h"
#include "platform/tween/Sequence.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform::signals {
class SignalBus;
}
namespace ui {
class GamePlayPanel;
}

namespace fx {

class FXFlyingGoalManager : public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IDisposable>;
    using Inject = platform::di::Inject<ui::GamePlayPanel*, FXFlyingGoal::Pool&, platform::signals::SignalBus&>;
    FXFlyingGoalManager(ui::GamePlayPanel* gamePlayPanel, FXFlyingGoal::Pool& fxFlyingGoalPool,
                        platform::signals::SignalBus& signalBus);
    ~FXFlyingGoalManager() override;

    void DropGoalInUi(const platform::engine::Vector3& position, const std::string& goalId, std::function<void()> callback);
    void DropGoal(const platform::engine::Vector3& position, const std::string& goalId, std::function<void()> callback);
    FXFlyingGoal* SpawnGoal(const platform::engine::Vector3& position, const std::string& goalId);
    bool IsInProgress() const { return !_dictionaryFXFlyingGoal.empty(); }

    void Dispose() override;

    // Expires with the manager: for drops scheduled by objects that may outlive it.
    std::weak_ptr<int> Alive() const { return _alive; }

private:
    struct Flight {
        platform::engine::ObjectRef<FXFlyingGoal> goal;
        platform::tween::Sequence sequence;
        std::uint64_t serial = 0;
    };
    platform::engine::Vector3 TargetOf(const std::string& goalId) const;
    void Fly(FXFlyingGoal* goal, platform::tween::Sequence sequence, std::function<void()> callback);
    void PlaySound(int clip);
    void OnPauseChanged(bool paused);

    ui::GamePlayPanel* _gamePlayPanel;
    FXFlyingGoal::Pool& _fxFlyingGoalPool;
    platform::signals::SignalBus& _signalBus;
    std::vector<Flight> _dictionaryFXFlyingGoal;
    platform::signals::SubscriptionToken _pauseToken;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
    std::uint64_t _flightSerial = 0;
};

}  // namespace fx
