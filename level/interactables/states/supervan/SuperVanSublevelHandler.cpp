/*
 * Runs the van's production cycle from a per-frame callback instead of from a building state.
 * Construct stores the services and registers the callback; each frame it checks game state and
 * pause, and VanTick then counts the timer down, waits for the last delivery to be collected, or
 * starts a new cycle. _producing and _spawnedResources together hold the phase: the destroyed
 * signal empties the list, which lets the next cycle begin.
 */
#include "level/interactables/states/supervan/SuperVanSublevelHandler.h"

#include "app/flow/IGameStateSource.h"
#include "app/pause/GamePauseManager.h"
#include "core/logging/LogSystem.h"
#include "core/scene/GameObjectExtensions.h"
#include "level/interactables/controller/StateController.h"
#include "level/interactables/kinds/droppable/ResourceTap.h"
#include "level/interactables/states/base/BaseState.h"
#include "level/interactables/states/supervan/SuperVanFields.h"
#include "level/tasks/registry/InteractableSignals.h"
#include "level/tasks/settings/SettingsFields.h"
#include "level/tasks/sublevels/SubLevelManager.h"
#include "meta/economy/BoosterSceneHandler.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/host/Host.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/host/Time.h"
#include "platform/signals/SignalBus.h"
#include "ui/hud/bars/timers/RoundBarSignals.h"

#include <algorithm>

namespace level {

void SuperVanSublevelHandler::DescribeFields(platform::engine::FieldVisitor& fields) {
    fields.Field("_superVanBalance", _superVanBalance);
    fields.Field("_resources", _resources);
}

void SuperVanSublevelHandler::Construct(platform::signals::SignalBus& signalBus,
                                        meta::BoosterSceneHandler* boosterSceneHandler,
                                        SubLevelManager* subLevelManager, platform::di::DiContainer& diContainer,
                                        platform::engine::Template* tapResourcePrefab,
                                        app::IGameStateSource* gameManager, app::GamePauseManager* gamePauseManager) {
    _signalBus = &signalBus;
    _boosterSceneHandler = boosterSceneHandler;
    _subLevelManager = subLevelManager;
    // The level's container: a drop made in the building's own one would take the building's states as its own.
    _diContainer = diContainer.Parent() != nullptr ? diContainer.Parent() : &diContainer;
    _tapResourcePrefab = tapResourcePrefab;
    _gameManager = gameManager;
    _gamePauseManager = gamePauseManager;
    _stateController = gameObject().GetComponent<StateController>();
    // Without a balance the time is 0, so a cycle delivers on the first following tick with a
    // positive delta.
    _productionTime = _superVanBalance != nullptr ? _superVanBalance->FloatParam0 : 0.0f;
    _currentResource = 0;
    // The flag keeps a repeated Construct from subscribing twice and tells Dispose whether there
    // is anything to undo.
    if (!_subscribed && _signalBus->IsDeclared<InteractableDestroyedSignal>()) {
        _signalBus->Subscribe<InteractableDestroyedSignal>(this, &SuperVanSublevelHandler::OnInteractableDestroyed);
        _subscribed = true;
    }
    if (_resources.empty()) {
        core::LogSystem::Error("SuperVanSublevelHandler has no delivery entry; it stays idle on " +
                               core::GameObjectExtensions::GetScenePath(gameObject()));
    }
    _tick = gameObject().host().AddPhaseHandler(platform::engine::FramePhase::Tick, [this] {
        if (IsPlaying()) VanTick();
    });
}

// The tick token goes first, because its callback captures this. A second call, as when OnDestroy
// follows an explicit Dispose, finds the flag cleared and skips the bus.
void SuperVanSublevelHandler::Dispose() {
    _tick.Reset();
    if (_subscribed && _signalBus != nullptr) {
        _signalBus->TryUnsubscribe<InteractableDestroyedSignal>(this, &SuperVanSublevelHandler::OnInteractableDestroyed);
    }
    _subscribed = false;
}

void SuperVanSublevelHandler::OnDestroy() { Dispose(); }

// A missing manager does not block play: without a game manager the state counts as Gameplay,
// without a pause manager as unpaused.
bool SuperVanSublevelHandler::IsPlaying() const {
    if (_gameManager != nullptr && _gameManager->GetCurrentState() != save::GameState::Gameplay) return false;
    return _gamePauseManager == nullptr || !_gamePauseManager->IsPaused();
}

// Unlike in IsPlaying, a missing service here means inactive. Non-null booster settings are the
// sign that the booster applies.
bool SuperVanSublevelHandler::IsActive() const {
    if (_resources.empty() || _boosterSceneHandler == nullptr) return false;
    if (_boosterSceneHandler->GetBoosterSettings(core::BoosterType::ProductionVan) == nullptr) return false;
    return _subLevelManager != nullptr && _subLevelManager->GetSubLevelType() != ESubLevelType::Main;
}

void SuperVanSublevelHandler::VanTick() {
    // Leaving early keeps _producing and _currentTimeout as they are, so a cycle interrupted by a
    // return to the main sub-level resumes with the time it had left.
    if (!IsActive()) return;
    BaseState* state = _stateController != nullptr ? dynamic_cast<BaseState*>(_stateController->CurrentState()) : nullptr;
    if (_producing) {
        _currentTimeout -= platform::engine::Time::deltaTime();
        // The time must drop below zero, and the tick that starts a cycle subtracts nothing. With
        // 5 s and frames of 0.5 s, ten ticks reach exactly 0 and the eleventh delivers.
        if (_currentTimeout < 0) {
            _producing = false;
            SpawnResources();
            if (_signalBus != nullptr) _signalBus->TryFire(ui::RoundBarStopSignal{state});
        }
        return;
    }
    // A delivery that made no taps leaves the list empty, so the next active tick starts a new
    // cycle.
    if (!_spawnedResources.empty()) return;
    _producing = true;
    _currentTimeout = _productionTime;
    if (_signalBus != nullptr) {
        _signalBus->TryFire(ui::RoundBarStartSignal{state, EResourceType::Food, _productionTime, _productionTime, 1.0f});
    }
}

void SuperVanSublevelHandler::SpawnResources() {
    if (_resources.empty()) return;
    if (_tapResourcePrefab == nullptr || _diContainer == nullptr) {
        if (!_reportedNoTemplate) {
            core::LogSystem::Error("SuperVanSublevelHandler: no tap-resource template bound; deliveries are skipped on " +
                                   core::GameObjectExtensions::GetScenePath(gameObject()));
        }
        _reportedNoTemplate = true;
    } else {
        const platform::engine::Vector3 at = _stateController != nullptr ? _stateController->GetTapResourceSpawnPosition()
                                                                          : transform().position();
        for (auto& tap : SuperVanDelivery::SpawnResources(*_diContainer, *_tapResourcePrefab, at, _resources,
                                                         _currentResource)) {
            _spawnedResources.push_back(tap);
        }
    }
    // The turn passes even when the delivery was skipped. With three entries the index runs 0, 1,
    // 2, 0; the check at the top keeps the divisor above zero.
    _currentResource = (_currentResource + 1) % static_cast<int>(_resources.size());
}

void SuperVanSublevelHandler::OnInteractableDestroyed(const InteractableDestroyedSignal& signal) {
    if (signal.InteractableTarget == nullptr) return;
    platform::engine::SceneObject* object = signal.InteractableTarget->GetGameObject();
    // The signal may concern other interactables, so the target is looked up among this van's
    // drops, by interface pointer or by scene object. The second also matches a target that is
    // another component of the same drop.
    auto it = std::find_if(_spawnedResources.begin(), _spawnedResources.end(), [&](const auto& ref) {
        ResourceTap* tap = ref.Get();
        if (tap == nullptr) return false;
        return static_cast<IInteractableTarget*>(tap) == signal.InteractableTarget ||
               (object != nullptr && &tap->gameObject() == object);
    });
    if (it != _spawnedResources.end()) _spawnedResources.erase(it);
}

}  // namespace level
