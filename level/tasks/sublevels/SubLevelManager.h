#pragma once
// The floors of the map: which floor a position belongs to, the registry of
// interactables with the floor each stood on when it registered, and the
// switch of the shown floor.
//
// Protocol:
// - Interactables Register when constructed and Unregister when destroyed; a
//   second registration overwrites the first. The recorded floor is not
//   updated when the object moves later.
// - SetSubLevel activates the objects of the new floor and deactivates the
//   others, except objects that ignore the switch and goal objects (a goal of
//   the level, open or done, whose id is their goal tag); then it stores the
//   floor, moves both cameras to its offset and fires SubLevelChangedSignal.
//   Showing the shown floor again repeats the whole pass.
// - Entering BoosterApplying shows Main. The manager subscribes when made
//   (where the game flow declares the state signal) and unsubscribes on
//   Dispose. Made without a bus it only answers the position rule.

// Complete types for the injection list, wherever the manager is bound.
#include "app/cameras/CameraManager.h"
#include "level/tasks/goals/GoalManager.h"
#include "level/tasks/sublevels/ESubLevelType.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Inject.h"
#include "platform/engine/transform/Vector2.h"
#include "platform/engine/transform/Vector3.h"
#include "platform/signals/SubscriptionToken.h"

#include <memory>
#include <utility>
#include <vector>

namespace platform::signals {
class SignalBus;
}
namespace app {
struct GameStateChangedSignal;
}

namespace level {

class StateController;

class SubLevelManager : public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IDisposable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&, app::CameraManager*, GoalManager*>;

    SubLevelManager() = default;
    SubLevelManager(platform::signals::SignalBus& signalBus, app::CameraManager* cameraManager,
                    GoalManager* goalManager);
    ~SubLevelManager() override;

    void Dispose() override;

    // By the height alone: Main from y -9 up, then one floor per 18 units
    // down, everything below y -99 on SubDown5.
    static ESubLevelType SubLevelTypeForHeight(float y);

    ESubLevelType GetSubLevelTypeForObject(const platform::engine::Vector3& position) const {
        return SubLevelTypeForHeight(position.y);
    }

    void Register(StateController& interactable);
    void Unregister(StateController& interactable);
    void SetSubLevel(ESubLevelType newSubLevel);

    // The shown floor.
    ESubLevelType GetSubLevelType() const { return _subLevelType; }

    // The camera offset of a floor: (0, -18 per floor below Main).
    platform::engine::Vector2 GetCameraPosition(ESubLevelType subLevel) const;
    static platform::engine::Vector3 GetCameraPositionStatic(ESubLevelType subLevel);

private:
    void OnGameStateChanged(const std::shared_ptr<app::GameStateChangedSignal>& signal);
    bool IsGoalObject(StateController& interactable) const;

    platform::signals::SignalBus* _signalBus = nullptr;
    app::CameraManager* _cameraManager = nullptr;
    ESubLevelType _subLevelType = ESubLevelType::Main;
    // In registration order.
    std::vector<std::pair<StateController*, ESubLevelType>> _allObjects;
    GoalManager* _goalManager = nullptr;
    platform::signals::SubscriptionToken _gameStateToken;
};

}  // namespace level
