/*
 * Shows one floor of the map at a time by switching registered objects on and off. Objects are
 * filed under a floor by their height when they register; SetSubLevel then walks that list, moves
 * the camera and announces the change. Entering the BoosterApplying game state brings the view
 * back to the main floor.
 */
#include "level/tasks/sublevels/SubLevelManager.h"

#include "app/cameras/CameraManager.h"
#include "app/flow/GameSignals.h"
#include "level/interactables/controller/StateController.h"
#include "level/tasks/goals/GoalManager.h"
#include "level/tasks/sublevels/SubLevelChangedSignal.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"

#include <algorithm>

namespace level {

namespace {
// Lower edge of the main floor. With bands of 18 it puts the main floor's centre at 0, which is
// where its camera stands.
constexpr float kTop = -9.0f;
constexpr float kBand = 18.0f;
}  // namespace

SubLevelManager::SubLevelManager(platform::signals::SignalBus& signalBus, app::CameraManager* cameraManager,
                                 GoalManager* goalManager)
    : _signalBus(&signalBus), _cameraManager(cameraManager), _goalManager(goalManager) {
    // Declared by the game flow; a context without it never starts a level.
    if (_signalBus->IsDeclared<app::GameStateChangedSignalPtr>()) {
        // The callback captures this, so the token must be reset before the manager goes away.
        _gameStateToken = _signalBus->Subscribe<app::GameStateChangedSignalPtr>(
            [this](const app::GameStateChangedSignalPtr& signal) { OnGameStateChanged(signal); });
    }
}

SubLevelManager::~SubLevelManager() = default;

// The token ends the subscription, also when the bus went first.
void SubLevelManager::Dispose() { _gameStateToken.Reset(); }

// A height on an edge belongs to the upper floor: -9 is still Main. For y = -30 the edge of floor
// 1 is -27, too high, and that of floor 2 is -45, so the result is SubDown1. Anything below -99
// falls to SubDown5, which has no lower end.
ESubLevelType SubLevelManager::SubLevelTypeForHeight(float y) {
    constexpr int kLowest = static_cast<int>(ESubLevelType::SubDown5);
    if (y >= kTop) return ESubLevelType::Main;
    for (int floor = 1; floor < kLowest; ++floor) {
        if (y >= kTop - kBand * static_cast<float>(floor)) return static_cast<ESubLevelType>(floor);
    }
    return ESubLevelType::SubDown5;
}

platform::engine::Vector2 SubLevelManager::GetCameraPosition(ESubLevelType subLevel) const {
    const auto position = GetCameraPositionStatic(subLevel);
    return {position.x, position.y};
}

// Centres the camera on the floor's band: SubDown1 has the value 2 and gives y = -36, midway
// between -27 and -45.
platform::engine::Vector3 SubLevelManager::GetCameraPositionStatic(ESubLevelType subLevel) {
    return {0.0f, -kBand * static_cast<float>(static_cast<int>(subLevel)), -10000.0f};
}

// The floor is worked out only here, so an object that moves to another floor keeps its old one
// until it registers again. Registering twice updates the entry instead of adding a second.
void SubLevelManager::Register(StateController& interactable) {
    const ESubLevelType subLevel = GetSubLevelTypeForObject(interactable.transform().position());
    for (auto& entry : _allObjects) {
        if (entry.first == &interactable) {
            entry.second = subLevel;
            return;
        }
    }
    _allObjects.emplace_back(&interactable, subLevel);
}

void SubLevelManager::Unregister(StateController& interactable) {
    std::erase_if(_allObjects, [&interactable](const auto& entry) { return entry.first == &interactable; });
}

// Matches the object's GoalTag against the goal ids; null goals are skipped, and without a goal
// manager no object counts as a goal.
bool SubLevelManager::IsGoalObject(StateController& interactable) const {
    if (_goalManager == nullptr) return false;
    const std::string& tag = interactable.GoalTag;
    const auto& goals = _goalManager->GetAllGoals();
    return std::any_of(goals.begin(), goals.end(), [&tag](IGoal* goal) { return goal && goal->GetId() == tag; });
}

void SubLevelManager::SetSubLevel(ESubLevelType newSubLevel) {
    // An object switched on may register or leave; walk a copy.
    const auto objects = _allObjects;
    for (const auto& [interactable, subLevel] : objects) {
        if (interactable->IsIgnoreDeactiveOnSubLevel) continue;
        if (subLevel == newSubLevel) {
            interactable->gameObject().SetActive(true);
        } else if (!IsGoalObject(*interactable)) {
            interactable->gameObject().SetActive(false);
        }
    }
    // Stored before the signal fires, so listeners that ask for the current floor get the new one.
    // Choosing the floor already shown still runs every step and fires again.
    _subLevelType = newSubLevel;
    if (_cameraManager != nullptr) _cameraManager->SetCameraPosition(GetCameraPosition(newSubLevel));
    if (_signalBus != nullptr) _signalBus->Fire(SubLevelChangedSignal{newSubLevel});
}

void SubLevelManager::OnGameStateChanged(const std::shared_ptr<app::GameStateChangedSignal>& signal) {
    if (signal != nullptr && signal->NewGameState == save::GameState::BoosterApplying) SetSubLevel(ESubLevelType::Main);
}

}  // namespace level
