/*
 * Separates choosing a target from acting on it: level signals refresh a remembered target, and a
 * press on the cloud uses whatever is remembered at that moment. The press passes through a chain
 * of checks, and a task is requested only when they all hold. Subscriptions run from Initialize to
 * Dispose. The remembered target is weak, so one destroyed between choice and press reads as null.
 */
#include "level/workers/handlers/CloudInputHandler.h"

#include "level/interactables/providers/IInteractableTarget.h"
#include "level/tasks/records/EWorkerStateExtention.h"
#include "level/tasks/tasks/ITaskTarget.h"
#include "level/workers/handlers/WorkerInputHandler.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/objects/SceneObject.h"

#include <cmath>
#include <limits>

namespace level {

CloudInputHandler::CloudInputHandler(app::IGameStateSource& gameManager, app::GamePauseManager& gamePauseManager,
                                     InteractableManager& interactableManager, platform::signals::SignalBus& signalBus,
                                     WorkerFacade& workerFacade, ui::WindowManager* windowManager,
                                     TaskManager* taskManager)
    : _gameManager(gameManager),
      _gamePauseManager(gamePauseManager),
      _interactableManager(interactableManager),
      _signalBus(signalBus),
      _workerFacade(workerFacade),
      _windowManager(windowManager),
      _taskManager(taskManager) {}

void CloudInputHandler::Initialize() {
    _signalBus.Subscribe<app::InputPreDownSignal>(this, &CloudInputHandler::OnPreDown);
    _signalBus.Subscribe<app::GameStateChangedSignalPtr>(this, &CloudInputHandler::OnGameStateChanged);
    _signalBus.Subscribe<DroppableTargetCreatedSignal>(this, &CloudInputHandler::OnDroppableTargetCreated);
    _signalBus.Subscribe<app::WorkerDropedSignal>(this, &CloudInputHandler::OnWorkerDroped);
    // Interactables that were there before the subscriptions raise no signal here, so a first
    // choice is made at once.
    ChooseTarget();
}

void CloudInputHandler::Dispose() {
    _signalBus.TryUnsubscribe<app::InputPreDownSignal>(this, &CloudInputHandler::OnPreDown);
    _signalBus.TryUnsubscribe<app::GameStateChangedSignalPtr>(this, &CloudInputHandler::OnGameStateChanged);
    _signalBus.TryUnsubscribe<DroppableTargetCreatedSignal>(this, &CloudInputHandler::OnDroppableTargetCreated);
    _signalBus.TryUnsubscribe<app::WorkerDropedSignal>(this, &CloudInputHandler::OnWorkerDroped);
}

void CloudInputHandler::ChooseTarget() {
    if (platform::engine::Collider2D* collider = _workerFacade.GetCollider()) {
        // The tap area depends on droppable targets alone, so it is set whether or not the search
        // below finds a match.
        collider->SetEnabled(_interactableManager.IsDroppableTargets());
    }
    const platform::engine::Vector3 cloud = _workerFacade.transform().position();
    // Starting at the largest float lets the first candidate win, and the strict comparison below
    // keeps the earlier of two equally near ones.
    float best = std::numeric_limits<float>::max();
    ITaskTarget* chosen = nullptr;
    for (IInteractableTarget* interactable : _interactableManager.GetInteractableTargets()) {
        auto* target = dynamic_cast<ITaskTarget*>(interactable);
        if (target == nullptr || target->GetWorkerType() != _workerFacade.GetWorkerType()) continue;
        platform::engine::SceneObject* object = target->GetGameObject();
        if (object == nullptr) continue;
        const platform::engine::Vector3 at = object->transform().position();
        // Only x and y count: offsets of 3 and 4 give a distance of 5, whatever the difference in
        // z.
        const float distance = std::hypot(at.x - cloud.x, at.y - cloud.y);
        if (distance < best) {
            best = distance;
            chosen = target;
        }
    }
    // When nothing matches, the former choice is kept, not cleared.
    if (chosen != nullptr) _taskTarget = chosen;
}

void CloudInputHandler::OnPreDown(const app::InputPreDownSignal& signal) {
    // Compared by identity, so a press on another object, or one whose object is gone, ends here.
    if (signal.GameObject.Get() != &_workerFacade.gameObject()) return;
    if (!WorkerInputHandler::AcceptsTaps(_gameManager, _gamePauseManager, _windowManager)) return;
    if (EWorkerStateExtention::IsBusy(_workerFacade.GetWorkerState())) return;
    ITaskTarget* target = _taskTarget.Get();
    auto* interactable = dynamic_cast<IInteractableTarget*>(target);
    // Interactability is asked at the press because it may have changed since the choice. The null
    // test covers both a lost target and one that isn't interactable by type.
    if (interactable != nullptr && interactable->IsInteractable() && _taskManager != nullptr) {
        _taskManager->TryPushTask(*target, ETaskPriority::Low, true);
    }
}

void CloudInputHandler::OnGameStateChanged(const app::GameStateChangedSignalPtr& signal) {
    // The signal is a pointer and may be empty, so it is tested before its state is read.
    if (signal && signal->NewGameState == save::GameState::PreGameplay) ChooseTarget();
}

void CloudInputHandler::OnDroppableTargetCreated(const DroppableTargetCreatedSignal&) { ChooseTarget(); }

void CloudInputHandler::OnWorkerDroped(const app::WorkerDropedSignal&) {
    _isDraged = false;
    _workerFacade.GetAnimationController().SetState(EAIAnimationState::Staying, false);
}

}  // namespace level
