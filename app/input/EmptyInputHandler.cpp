/*
 * Turns a press on bare ground into a walk order for a worker. The toggle and bonus signals only
 * set two flags; the press handler reads them along with the interface, state and pause checks. It
 * then goes from press to waypoint, to worker, to path, leaving at the first step that fails, so
 * no order is given until every check has passed. Subscriptions name this object, so Dispose must
 * run before it is destroyed.
 */
#include "app/input/EmptyInputHandler.h"

#include "app/pause/GamePauseManager.h"
#include "app/input/InputHitTest.h"
#include "app/input/InputSignals.h"
#include "level/interactables/providers/IInteractableTarget.h"
#include "level/tasks/cancel/CancelCommandFactory.h"
#include "level/workers/paths/IPathGraph.h"
#include "level/workers/paths/WayPoint.h"
#include "level/workers/manager/WorkerManager.h"
#include "level/workers/worker/IWorker.h"
#include "meta/economy/BonusSignals.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"

namespace app {

using platform::engine::Vector2;
using platform::engine::Vector3;

namespace {
constexpr float kStandingDistance = 0.1f;

// Ignores z, so depth differences on the map do not count: (0, 0, 5) and (3, 4, 0) are 5 apart.
float PlaneDistance(const Vector3& a, const Vector3& b) { return Vector2::Distance(Vector2(a.x, a.y), Vector2(b.x, b.y)); }
}  // namespace

// The distance limit is read from the graph once, here, so the graph must have its points by now;
// later changes to it do not move the limit.
EmptyInputHandler::EmptyInputHandler(GamePauseManager& gamePauseManager, IGameStateSource& gameManager,
                                     level::IPathGraph& pathGraph, platform::signals::SignalBus& signalBus,
                                     level::WorkerManager& workerManager, IInputManager& inputManager,
                                     level::CancelCommandFactory& cancelCommandFactory)
    : _gamePauseManager(gamePauseManager),
      _gameManager(gameManager),
      _pathGraph(pathGraph),
      _signalBus(signalBus),
      _workerManager(workerManager),
      _inputManager(inputManager),
      _cancelCommandFactory(cancelCommandFactory),
      _maxDistance(pathGraph.AverageDistanceBetweenPoints()) {
    _signalBus.Subscribe<InputPreDownSignal>(this, &EmptyInputHandler::OnInputPreDown);
    _signalBus.Subscribe<InputToggleSignal>(this, &EmptyInputHandler::OnInputToggle);
    _signalBus.Subscribe<meta::StartBonusSignal>(this, &EmptyInputHandler::OnStartBonus);
    _signalBus.Subscribe<meta::StopBonusSignal>(this, &EmptyInputHandler::OnStopBonus);
    _signalBus.Subscribe<meta::CancelBonusSignal>(this, &EmptyInputHandler::OnCancelBonus);
}

// Mirrors the constructor: a subscription added there needs its partner here.
void EmptyInputHandler::Dispose() {
    _signalBus.TryUnsubscribe<InputPreDownSignal>(this, &EmptyInputHandler::OnInputPreDown);
    _signalBus.TryUnsubscribe<InputToggleSignal>(this, &EmptyInputHandler::OnInputToggle);
    _signalBus.TryUnsubscribe<meta::StartBonusSignal>(this, &EmptyInputHandler::OnStartBonus);
    _signalBus.TryUnsubscribe<meta::StopBonusSignal>(this, &EmptyInputHandler::OnStopBonus);
    _signalBus.TryUnsubscribe<meta::CancelBonusSignal>(this, &EmptyInputHandler::OnCancelBonus);
}

// A true Toggle blocks presses. The last signal wins; nested requests are not counted.
void EmptyInputHandler::OnInputToggle(const InputToggleSignal& signal) { _isInputToggle = signal.Toggle; }

void EmptyInputHandler::OnStartBonus(const meta::StartBonusSignal& signal) {
    if (signal.BonusType == core::BonusType::MultifunctionalHammer) _isStartHammerBonus = true;
}

void EmptyInputHandler::OnStopBonus(const meta::StopBonusSignal& signal) {
    if (signal.BonusType == core::BonusType::MultifunctionalHammer) _isStartHammerBonus = false;
}

// Stop and cancel both clear the flag, since either may end the hammer bonus; without one of them,
// presses could stay blocked.
void EmptyInputHandler::OnCancelBonus(const meta::CancelBonusSignal& signal) {
    if (signal.BonusType == core::BonusType::MultifunctionalHammer) _isStartHammerBonus = false;
}

void EmptyInputHandler::OnInputPreDown(const InputPreDownSignal& signal) {
    if (_inputManager.IsPointerOverUI()) return;
    if (_gameManager.GetCurrentState() != save::GameState::Gameplay) return;
    if (_gamePauseManager.IsPaused() || _isStartHammerBonus || _isInputToggle) return;
    // A null object, whether nothing was hit or the object is already gone, counts as empty
    // ground.
    if (const platform::engine::SceneObject* object = signal.GameObject.Get()) {
        if (IsWorkerObject(object) || object->GetComponent<level::IInteractableTarget>() != nullptr) return;
    }
    const Vector3 press(signal.Position.x, signal.Position.y, 0.0f);
    const level::WayPoint* wayPoint = _pathGraph.GetMainWayPoint(press);
    if (wayPoint == nullptr) return;
    const Vector3 wayPointPosition = wayPoint->transform().position();
    // Strictly closer: with a limit of 2, a distance of 1.9 passes and 2 does not. The negated
    // form also rejects a NaN distance.
    if (!(PlaneDistance(wayPointPosition, press) < _maxDistance)) return;
    // Nearest to the waypoint, not to the press. Only this worker is considered: if it already
    // stands there or has no path, the press is dropped and no second worker is tried.
    level::IWorker* worker = _workerManager.GetNearestWorker(level::EWorkerType::Worker, wayPointPosition);
    if (worker == nullptr) return;
    const Vector3 workerPosition = worker->GetGameObject().transform().position();
    if (PlaneDistance(workerPosition, wayPointPosition) <= kStandingDistance) return;
    // The path is searched only for its status; the worker is given the destination, not this
    // path.
    if (_pathGraph.SearchPathFull(workerPosition, wayPointPosition)->PathStatus != level::Path::EPathStatus::Ok) return;
    worker->GoToSpawnPoint(wayPointPosition);
    _cancelCommandFactory.Create(level::ECancelCommandType::Move, worker);
}

}  // namespace app
