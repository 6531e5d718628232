/*
 * Keeps an interactable's availability flags current by listening to signals instead of being
 * polled. Path and resource changes are recomputed through the task and resource managers, while
 * light and frost arrive mostly as ready values in their signals. A changed path, resource or
 * light flag leads to UpdateAviability, which combines the three and announces only a change of
 * the result. Initialize must run before any of this reacts to signals, and Dispose ends it.
 */
#include "level/interactables/handlers/AviabilityHandler.h"

#include "app/flow/GameSignals.h"
#include "app/flow/IGameStateSource.h"
#include "fx/light/LightSystem.h"
#include "level/interactables/controller/IPathController.h"
#include "level/interactables/controller/StateController.h"
#include "level/interactables/controller/InteractableSignals.h"
#include "level/tasks/manager/TaskManager.h"
#include "level/tasks/registry/InteractableSignals.h"
#include "level/tasks/resources/ResourceChangedSignal.h"
#include "level/tasks/resources/ResourceManager.h"
#include "level/tasks/tasks/ITaskTarget.h"
#include "level/workers/paths/IPathGraph.h"
#include "level/workers/paths/PathChangedSignal.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"
#include "platform/signals/SignalBus.h"

namespace level {

AviabilityHandler::AviabilityHandler(platform::di::Lazy<IPathController> pathController,
                                     platform::di::Lazy<ITaskTarget> taskTarget, app::IGameStateSource& gameManager,
                                     TaskManager* taskManager, platform::signals::SignalBus& signalBus,
                                     fx::LightSystem* lightSystem, IPathGraph* pathGraph,
                                     ResourceManager* resourceManager)
    : _pathController(pathController),
      _taskTarget(taskTarget),
      _gameManager(gameManager),
      _taskManager(taskManager),
      _signalBus(signalBus),
      _lightSystem(lightSystem),
      _pathGraph(pathGraph),
      _resourceManager(resourceManager) {
    // Nothing to wait for without a task system.
    if (_taskManager == nullptr) _isPathAvailable = _isResourcesAvailable = _isAvailable = true;
}

void AviabilityHandler::Initialize() {
    _subscriptions.Add<PathChangedSignal>(_signalBus, [this] { OnPathChanged(); });
    _subscriptions.Add<ResourceChangedSignal>(_signalBus, [this] { OnResourceChanged(); });
    _subscriptions.Add<app::GameStateChangedSignalPtr>(_signalBus, [this](const app::GameStateChangedSignalPtr& s) {
        // The signal travels as a pointer, so an empty one is ignored.
        if (s != nullptr) OnGameStateChanged(s->NewGameState);
    });
    _subscriptions.Add<FrozenStateChangedSignal>(
        _signalBus, [this](const FrozenStateChangedSignal& s) { OnFrozenStateCanged(s.Point, s.Flag); });
    // A new state may have a different cost, so the resource check runs again even though the
    // stock has not moved.
    _subscriptions.Add<StateChangedSignal>(_signalBus, [this] { OnResourceChanged(); });
    _subscriptions.Add<LightChangedSignal>(_signalBus,
                                           [this](const LightChangedSignal& s) { OnLightChanged(s.SignalState); });
    // An object made during play (spawned, dropped) attached itself to the
    // walk graph before this handler listened: it computes its flags now.
    const save::GameState state = _gameManager.GetCurrentState();
    // Light is not sampled here: it keeps its starting value of true until a light signal or one
    // of the game states handled in OnGameStateChanged.
    if (state == save::GameState::PreGameplay || state == save::GameState::Gameplay) {
        OnPathChanged();
        OnResourceChanged();
    }
}

// The callbacks capture this, so the subscriptions must be dropped before the handler goes away.
void AviabilityHandler::Dispose() { _subscriptions.Clear(); }

bool AviabilityHandler::CheckPath() {
    if (_taskManager == nullptr) return true;
    // In the default mode the task manager judges the path to the target as a whole. With the way
    // point flag set, the object's own points are tried one by one below.
    if (!_isCheckPathOnWayPoint) return _taskManager->CheckWorkerPathAvailable(*_taskTarget);
    IPathController* pathController = &*_pathController;
    if (pathController == nullptr || _pathGraph == nullptr) return false;
    for (WayPoint* point : pathController->GetWayPoints()) {
        if (point == nullptr) continue;
        // One reachable point is enough. With a null first point and a reachable second one, the
        // loop skips the first, returns true at the second and does not try a third.
        if (_taskManager->CheckPathAvailable(*_taskTarget, _pathGraph->GetWayPointIndex(point))) return true;
    }
    return false;
}

void AviabilityHandler::OnPathChanged() {
    const bool available = CheckPath();
    if (available == _isPathAvailable) return;
    _isPathAvailable = available;
    // This signal goes out before the combined one. A listener that calls IsAvailable here already
    // gets the new result, because that method reads the separate flags and not _isAvailable.
    _signalBus.Fire(PathAviabilityChangedSignal{available});
    UpdateAviability();
}

bool AviabilityHandler::CheckResources() {
    if (_taskManager == nullptr) return true;
    if (!_costReaderLooked) {
        // The flag is separate from the pointer so that a target of another kind, for which the
        // cast gives null, is not cast again on each stock change.
        _costReaderLooked = true;
        _costReader = dynamic_cast<StateController*>(&*_taskTarget);
    }
    // Every object asks this on each change of stock: read the cost in place
    // instead of the copy the task manager's check takes.
    if (_costReader != nullptr && _resourceManager != nullptr) {
        return _resourceManager->HasResources(_costReader->ReadRequireResourceStack());
    }
    // Targets that are not a StateController, and levels without a resource manager, take this
    // route.
    return _taskManager->CheckRequireResources(*_taskTarget);
}

void AviabilityHandler::OnResourceChanged() {
    const bool available = CheckResources();
    // If stock rises from 3 to 5 against a cost of 2, the check was true and stays true, so no
    // signal is fired. A rise from 1 to 2 flips it and announces the change.
    if (available == _isResourcesAvailable) return;
    _isResourcesAvailable = available;
    _signalBus.Fire(ResourcesAviabilityChangedSignal{available});
    UpdateAviability();
}

void AviabilityHandler::OnGameStateChanged(save::GameState newState) {
    // The other game states leave the flags as they are, since path, stock and light changes
    // during play arrive through their own signals.
    if (newState != save::GameState::BoosterApplying && newState != save::GameState::PreGameplay) return;
    OnPathChanged();
    OnResourceChanged();
    InitializeLight();
}

void AviabilityHandler::InitializeLight() {
    // Without a light system or a scene object there is no point to test, and the object counts as
    // lit.
    bool lit = true;
    if (_lightSystem != nullptr) {
        platform::engine::SceneObject* object = _taskTarget->GetGameObject();
        if (object != nullptr) {
            const auto position = object->transform().position();
            lit = _lightSystem->IsPointLighted(position.x, position.y);
        }
    }
    // The flag is stored without comparing it first, because UpdateAviability fires only if the
    // combined result changes.
    _isLightAvailable = lit;
    UpdateAviability();
}

void AviabilityHandler::OnLightChanged(bool signalState) {
    if (signalState == _isLightAvailable) return;
    _isLightAvailable = signalState;
    UpdateAviability();
}

void AviabilityHandler::OnFrozenStateCanged(WayPoint* point, bool flag) {
    // Ice signals name a single way point, so those for points that do not belong to this object
    // are ignored.
    if (!_pathController->CheckWayPoint(point)) return;
    // Freezing also asks for the object's current task to be cancelled. Thawing only restores the
    // flag and does not bring the task back.
    if (flag && _taskManager != nullptr) _taskManager->TryCancelTask(*_taskTarget, true);
    // UpdateAviability is not called because the frozen flag has no part in its result. Callers of
    // IsAvailable see the change at once, but no availability signal tells them of it.
    _isFrozenAvailable = !flag;
}

void AviabilityHandler::UpdateAviability() {
    // With path and light true and resources false the result is false, and it turns true when the
    // stock suffices. The signal carries no value, so listeners have to ask the handler, and a
    // frozen object can still announce a change while IsAvailable returns false.
    const bool available = _isPathAvailable && _isResourcesAvailable && _isLightAvailable;
    if (available == _isAvailable) return;
    _isAvailable = available;
    _signalBus.Fire(AviabilityChangedSignal{});
}

}  // namespace level
