/*
 * Shows a Give hint over the object under the pointer and takes it away when that no longer fits.
 * OnInputOver decides whether to show and remembers object, hint and spawn id. The handlers for
 * destroyed objects and for tasks compare their signal's object with the remembered one, then call
 * Hide or, for failed tasks, let go of the hint through LetFailureTakeOver. Initialize starts the
 * flow by subscribing and Dispose ends it. The tutorial flag is read once in the constructor, so
 * the handler has to be built after the profile has it set.
 */
#include "ui/hud/hints/InputOverHintHandler.h"

#include "app/flow/IGameStateSource.h"
#include "app/input/InputSignals.h"
#include "app/pause/GamePauseManager.h"
#include "level/interactables/providers/IInteractableTarget.h"
#include "level/tasks/manager/TaskManager.h"
#include "level/tasks/registry/InteractableSignals.h"
#include "level/tasks/tasks/ITaskTarget.h"
#include "level/tasks/tasks/Task.h"
#include "level/tasks/tasks/TaskSignals.h"
#include "level/workers/worker/IWorker.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"
#include "ui/hud/hints/HintTutorialLevel.h"
#include "ui/hud/hints/IHintProvider.h"
#include "ui/hud/hints/UIHintManager.h"

namespace ui {

namespace {
constexpr UIHintType kDirections = UIHintType::Down | UIHintType::Up | UIHintType::Left | UIHintType::Right;

// Clears the four side bits and leaves the rest: ErrorNeedFood with Up set comes back as plain
// ErrorNeedFood.
UIHintType WithoutDirections(UIHintType type) {
    return static_cast<UIHintType>(static_cast<int>(type) & ~static_cast<int>(kDirections));
}

platform::engine::SceneObject* ObjectOf(level::ITaskTarget* target) {
    return target != nullptr ? target->GetGameObject() : nullptr;
}
}  // namespace

InputOverHintHandler::InputOverHintHandler(UIHintManager& hintManager, level::TaskManager* taskManager,
                                           platform::signals::SignalBus& signalBus,
                                           app::IGameStateSource* gameManager, app::GamePauseManager* gamePauseManager,
                                           save::ISaveManager* saveManager)
    : _gameManager(gameManager),
      _gamePauseManager(gamePauseManager),
      _hintManager(hintManager),
      _signalBus(signalBus),
      _taskManager(taskManager),
      _isHintTutorial(IsHintTutorialLevel(saveManager)) {}

void InputOverHintHandler::Initialize() {
    using Self = InputOverHintHandler;
    _signalBus.Subscribe<app::InputOverSignal>(this, &Self::OnInputOver);
    _signalBus.Subscribe<app::InputOutSignal>(this, &Self::OnInputOut);
    _signalBus.Subscribe<level::InteractableDestroyedSignal>(this, &Self::OnObjectDestroyed);
    _signalBus.Subscribe<level::TaskStatusChangedSignal>(this, &Self::OnTaskStatusChanged);
    _signalBus.Subscribe<level::TaskCreatedSignal>(this, &Self::OnTaskCreated);
    _signalBus.Subscribe<level::TaskCreationFailedNotEnoughResourcesSignal>(this,
                                                                            &Self::OnTaskCreationFailedNotEnoughResources);
    _signalBus.Subscribe<level::TaskCreationFailedNotEnoughFreeWorkersSignal>(
        this, &Self::OnTaskCreationFailedNotEnoughFreeWorkersSignal);
    _signalBus.Subscribe<level::TaskCreationFailedNotEnoughWorkersSignal>(
        this, &Self::OnTaskCreationFailedNotEnoughWorkersSignal);
    _signalBus.Subscribe<level::TaskCreationFailedPathBlockedSignal>(this, &Self::OnTaskCreationFailedPathBlockedSignal);
}

// Mirrors Initialize signal for signal; a subscription added there needs its pair here, or the bus
// could go on calling a handler that is gone.
void InputOverHintHandler::Dispose() {
    using Self = InputOverHintHandler;
    _signalBus.TryUnsubscribe<app::InputOverSignal>(this, &Self::OnInputOver);
    _signalBus.TryUnsubscribe<app::InputOutSignal>(this, &Self::OnInputOut);
    _signalBus.TryUnsubscribe<level::InteractableDestroyedSignal>(this, &Self::OnObjectDestroyed);
    _signalBus.TryUnsubscribe<level::TaskStatusChangedSignal>(this, &Self::OnTaskStatusChanged);
    _signalBus.TryUnsubscribe<level::TaskCreatedSignal>(this, &Self::OnTaskCreated);
    _signalBus.TryUnsubscribe<level::TaskCreationFailedNotEnoughResourcesSignal>(
        this, &Self::OnTaskCreationFailedNotEnoughResources);
    _signalBus.TryUnsubscribe<level::TaskCreationFailedNotEnoughFreeWorkersSignal>(
        this, &Self::OnTaskCreationFailedNotEnoughFreeWorkersSignal);
    _signalBus.TryUnsubscribe<level::TaskCreationFailedNotEnoughWorkersSignal>(
        this, &Self::OnTaskCreationFailedNotEnoughWorkersSignal);
    _signalBus.TryUnsubscribe<level::TaskCreationFailedPathBlockedSignal>(
        this, &Self::OnTaskCreationFailedPathBlockedSignal);
}

bool InputOverHintHandler::IsCurrent(const platform::engine::SceneObject* object) const {
    // The null test matters: with no hint shown the stored reference also yields null, and a
    // signal whose target is gone would otherwise match.
    return object != nullptr && _currentGameObject.Get() == object;
}

// Only the spawn this handler showed: the hint may have been replaced meanwhile.
void InputOverHintHandler::Hide() {
    platform::engine::SceneObject* object = _currentGameObject.Get();
    auto* provider = object != nullptr ? object->GetComponent<IHintProvider>() : nullptr;
    if (_currentHint != nullptr && provider != nullptr) {
        UIHint* shown = _hintManager.GetActiveHint(*provider);
        // The remembered pointer is compared, not followed, as the hint may have been returned
        // since; the spawn id then tells a reused instance from the one shown here.
        if (shown == _currentHint && shown->SpawnId() == _currentSpawnId) _hintManager.RemoveHint(*shown);
    }
    // Forgotten even when nothing was removed, so a second Hide has no effect.
    _currentHint = nullptr;
    _currentGameObject.Reset();
}

void InputOverHintHandler::OnInputOver(const app::InputOverSignal& signal) {
    // A missing game manager or pause manager counts as playing and unpaused.
    if (_gameManager != nullptr && _gameManager->GetCurrentState() != save::GameState::Gameplay) return;
    if (_gamePauseManager != nullptr && _gamePauseManager->IsPaused()) return;
    platform::engine::SceneObject* object = signal.GameObject.Get();
    if (object == nullptr) return;
    if (auto* target = object->GetComponent<level::ITaskTarget>()) {
        // These early returns leave a hint already shown in place, whereas a target that has a
        // task hides it.
        if (!target->IsInputAvailable() || _isHintTutorial) return;
        if (auto* interactable = dynamic_cast<level::IInteractableTarget*>(target);
            interactable != nullptr && !interactable->IsLightAvailable()) {
            return;
        }
        if (_taskManager != nullptr && _taskManager->GetTaskForTarget(*target) != nullptr) {
            Hide();
            return;
        }
    } else if (_isHintTutorial) {
        return;
    }
    // Must precede the GetActiveHint check below: the handler's own Give hint from an earlier
    // hover of the same object would otherwise count as a foreign one and stop the new show.
    Hide();
    auto* provider = object->GetComponent<IHintProvider>();
    // Workers get no hover hint here, even when they provide hints.
    if (object->GetComponent<level::IWorker>() != nullptr || provider == nullptr || !provider->IsShowingHint()) return;
    // A hint from elsewhere stays, with one exception: ErrorNeedFood, whatever its side, gives way
    // to the Give hint.
    if (UIHint* shown = _hintManager.GetActiveHint(*provider);
        shown != nullptr && WithoutDirections(shown->GetHintType()) != UIHintType::ErrorNeedFood) {
        return;
    }
    UIHint& hint = _hintManager.GetHint(*provider, UIHintType::Give);
    provider->OnHintShown(&hint);
    _currentHint = &hint;
    // Kept beside the pointer so Hide can recognise exactly this spawn.
    _currentSpawnId = hint.SpawnId();
    _currentGameObject = object;
}

// Doesn't look at which object was left, as this handler tracks one hint at a time.
void InputOverHintHandler::OnInputOut(const app::InputOutSignal&) { Hide(); }

void InputOverHintHandler::OnObjectDestroyed(const level::InteractableDestroyedSignal& signal) {
    if (signal.InteractableTarget != nullptr && IsCurrent(signal.InteractableTarget->GetGameObject())) Hide();
}

void InputOverHintHandler::OnTaskStatusChanged(const level::TaskStatusChangedSignal& signal) {
    if (signal.Task == nullptr || signal.ETaskStatus != level::ETaskStatus::Finished) return;
    if (IsCurrent(ObjectOf(signal.Task->FindTarget()))) Hide();  // a gone target is ignored
}

void InputOverHintHandler::OnTaskCreated(const level::TaskCreatedSignal& signal) {
    // Once a task exists the hint goes, matching the check in OnInputOver that shows none for a
    // target with a task.
    if (signal.Task != nullptr && IsCurrent(ObjectOf(signal.Task->FindTarget()))) Hide();
}

// The failed-tap handler's error hint replaces the hold hint: let it go unhidden.
void InputOverHintHandler::LetFailureTakeOver(level::ITaskTarget* target) {
    // Failures on other objects leave the hover hint alone.
    if (!IsCurrent(ObjectOf(target))) return;
    // Cleared without RemoveHint; a following InputOut then finds nothing to hide and the error
    // hint stays up.
    _currentHint = nullptr;
    _currentGameObject.Reset();
}

// The four failure handlers differ in signal type alone, and each has to forget the hint before
// the pointer leaves.
void InputOverHintHandler::OnTaskCreationFailedNotEnoughResources(
    const level::TaskCreationFailedNotEnoughResourcesSignal& signal) {
    LetFailureTakeOver(signal.TaskTarget);
}
void InputOverHintHandler::OnTaskCreationFailedNotEnoughFreeWorkersSignal(
    const level::TaskCreationFailedNotEnoughFreeWorkersSignal& signal) {
    LetFailureTakeOver(signal.TaskTarget);
}
void InputOverHintHandler::OnTaskCreationFailedNotEnoughWorkersSignal(
    const level::TaskCreationFailedNotEnoughWorkersSignal& signal) {
    LetFailureTakeOver(signal.TaskTarget);
}
void InputOverHintHandler::OnTaskCreationFailedPathBlockedSignal(
    const level::TaskCreationFailedPathBlockedSignal& signal) {
    LetFailureTakeOver(signal.TaskTarget);
}

}  // namespace ui
