/*
 * Filters input-down signals to those meant for this interactable and turns an accepted tap into
 * work. PrepareTap is the gate: it checks the ability to take input and the object hit, disarms a
 * hammer armed elsewhere, ends a worker drag and spends the tap on the bonus if one is armed here.
 * OnInputDown then tries the current state's own reactions, next the additional target, and last
 * the task manager. StartBonus and StopBonus switch the flag and callback that the gate reads.
 * Construct has to run first, since it stores the collaborators and subscribes.
 */
#include "level/interactables/input/InputHandler.h"

#include "analytics/AnalyticsGlobalContext.h"
#include "analytics/IGameAnalyticsGroup.h"
#include "app/flow/GameManager.h"
#include "app/flow/IGameStateSource.h"
#include "app/pause/GamePauseManager.h"
#include "app/states/PreGameplayState.h"
#include "level/interactables/controller/StateController.h"
#include "level/interactables/providers/IAdditionalTarget.h"
#include "level/interactables/providers/IDroppableTarget.h"
#include "level/interactables/providers/IIgnoreBonusProvider.h"
#include "level/interactables/providers/ITapable.h"
#include "level/interactables/states/manyinteract/ManyInteractState.h"
#include "level/interactables/states/switch/SwitchRestoreableState.h"
#include "level/interactables/states/tap/TapableState.h"
#include "level/tasks/manager/TaskManager.h"
#include "level/tasks/tasks/Task.h"
#include "meta/economy/BonusSignals.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/host/Time.h"
#include "platform/signals/SignalBus.h"
#include "ui/windows/base/ITutorialWindow.h"
#include "ui/windows/managers/WindowManagerMirrors.h"

namespace level {

void InputHandler::Construct(app::IGameStateSource& gameState, app::GameManager* gameManager,
                             app::GamePauseManager& gamePauseManager, app::IInputManager* inputManager,
                             StateController& stateController, platform::signals::SignalBus& signalBus,
                             TaskManager* taskManager, ui::GameWindowManagerMirror* windowManager,
                             analytics::IGameAnalyticsGroup* gameAnalyticsGroup,
                             analytics::AnalyticsGlobalContext* analyticsGlobalContext) {
    _gameState = &gameState;
    _gameManager = gameManager;
    _gamePauseManager = &gamePauseManager;
    _inputManager = inputManager;
    _stateController = &stateController;
    // Null when the controller is not a drop target.
    _droppableTarget = dynamic_cast<IDroppableTarget*>(&stateController);
    _signalBus = &signalBus;
    _taskManager = taskManager;
    _windowManager = windowManager;
    _gameAnalyticsGroup = gameAnalyticsGroup;
    _analyticsGlobalContext = analyticsGlobalContext;
    _additionalTarget = gameObject().GetComponent<IAdditionalTarget>();
    // Comes last because the subscriptions need _signalBus, and a signal may arrive as soon as
    // they exist.
    Initialize();
}

void InputHandler::Initialize() {
    // A second call would add every subscription again and make one tap count twice.
    if (IsSubscribed()) return;
    auto& bus = *_signalBus;
    auto& tokens = _subscriptions.tokens;
    tokens.push_back(bus.Subscribe<app::InputDownSignal>([this](const app::InputDownSignal& s) { OnInputDown(s); }));
    tokens.push_back(bus.Subscribe<app::InputOverSignal>([this](const app::InputOverSignal& s) { OnInputOver(s); }));
    tokens.push_back(
        bus.Subscribe<app::WorkerDragedSignal>([this](const app::WorkerDragedSignal& s) { OnWorkerDraged(s); }));
    tokens.push_back(bus.Subscribe<app::WorkerDropedSignal>([this] { OnWorkerDroped(); }));
}

void InputHandler::OnDestroy() {
    for (auto& token : _subscriptions.tokens) token.Reset();
    // Emptying the list also makes IsSubscribed false, so a later Initialize would subscribe
    // again.
    _subscriptions.tokens.clear();
}

void InputHandler::StartBonus(std::function<void()> callback) {
    _callback = std::move(callback);
    _isStartHammerBonus = true;
}

void InputHandler::StopBonus() {
    _isStartHammerBonus = false;
    // Dropping the callback releases whatever it captured once the bonus is over.
    _callback = nullptr;
}

void InputHandler::ApplyBonus() {
    if (_callback) _callback();
}

void InputHandler::OnWorkerDraged(const app::WorkerDragedSignal&) { _isDraged = true; }
void InputHandler::OnWorkerDroped() { _isDraged = false; }
void InputHandler::OnInputOver(const app::InputOverSignal&) {}

bool InputHandler::CheckAbilityInput() {
    const save::GameState state = _gameState->GetCurrentState();
    bool stateAllows = state == save::GameState::Gameplay;
    // PreGameplay accepts taps only once its state entity reports the input as triggered; without
    // a game manager, or with another state entity, they stay refused.
    if (state == save::GameState::PreGameplay && _gameManager != nullptr) {
        auto* preGameplay = dynamic_cast<app::PreGameplayState*>(_gameManager->GetCurrentStateEntity());
        stateAllows = preGameplay != nullptr && preGameplay->IsInputTriggered();
    }
    // An armed hammer overrides the pause, but neither the game state nor the target's own input
    // flag.
    return stateAllows && (!_gamePauseManager->IsPaused() || _isStartHammerBonus) &&
           _stateController->IsInputAvailable();
}

bool InputHandler::CheckGameObject(const platform::engine::SceneObject* object) {
    if (object == nullptr) return false;
    if (object == &gameObject()) return true;
    IState* current = _stateController->GetCurrentState();
    // The current state may live on another scene object than this component, so a hit on that
    // object counts too. The comparison is by identity: a hit on some other child is refused.
    return current != nullptr && current->GetGameObject() == object;
}

bool InputHandler::IsTutorialShowing() const {
    if (_windowManager == nullptr || _windowManager->GetManager() == nullptr) return false;
    try {
        return ui::ITutorialWindow::IsShowingIn(*_windowManager->GetManager());
    } catch (const std::exception&) {
        return false;  // a level without the tutorial window
    }
}

bool InputHandler::IsInputAccepted(const platform::engine::SceneObject* object) {
    return (CheckAbilityInput() || IsTutorialShowing()) && CheckGameObject(object);
}

// Tells the hammer armed for other interactables to stop because this one was tapped. The hammer
// armed here is spared, since the same tap is about to use it.
void InputHandler::CancelHammer() {
    if (!_isStartHammerBonus && _signalBus != nullptr) {
        _signalBus->Fire(meta::CancelBonusSignal{core::BonusType::MultifunctionalHammer});
    }
}

bool InputHandler::PrepareTap(const app::InputDownSignal& signal, bool abilityInput) {
    // A showing tutorial window lets the tap pass even when the ability check failed, for example
    // during a pause.
    if (!abilityInput && !IsTutorialShowing()) return false;
    // This stands before CancelHammer because each handler hears every tap; only the one that was
    // hit may disarm the hammer or end a drag.
    if (!CheckGameObject(signal.GameObject.Get())) return false;
    CancelHammer();
    // This handler listens to the same signal, and OnWorkerDroped clears _isDraged.
    if (_isDraged) _signalBus->Fire(app::WorkerDropedSignal{});
    if (_isStartHammerBonus) {
        // A controller that implements IIgnoreBonusProvider decides alone; IsAvailableBonus is
        // asked only of the others.
        if (auto* ignore = dynamic_cast<IIgnoreBonusProvider*>(_stateController)) {
            if (ignore->IsIgnoreHammerBonus()) return false;
        } else if (!_stateController->IsAvailableBonus()) {
            return false;
        }
        ApplyBonus();
        // The bonus consumes the tap, so false keeps the caller from also creating or cancelling a
        // task.
        return false;
    }
    return true;
}

void InputHandler::OnInputDown(const app::InputDownSignal& signal) {
    if (!PrepareTap(signal, CheckAbilityInput())) return;
    IState* current = _stateController->GetCurrentState();
    if (auto* restoreable = dynamic_cast<SwitchRestoreableState*>(current)) {
        // A restoreable switch is tapped only if a task could be created for its target now;
        // otherwise the tap ends here and does not fall through to the branches below.
        if (_taskManager == nullptr || !_taskManager->CheckAbilityCreateTask(*_stateController)) return;
        static_cast<ITapable*>(restoreable)->Tap();
        return;
    }
    // A TapableState that is not interactable falls through to the later branches instead of
    // swallowing the tap.
    if (auto* tapable = dynamic_cast<TapableState*>(current); tapable != nullptr && tapable->Interactable) {
        _stateController->OnInteractionFinished(1);
        return;
    }
    // Taps go to a many-interact state only after it has started; before that they take the task
    // path, which can bring the workers.
    if (auto* many = dynamic_cast<ManyInteractState*>(current); many != nullptr && many->IsStarted()) {
        many->Tap();
        return;
    }
    if (!_stateController->IsInteractable()) {
        if (_additionalTarget != nullptr) _additionalTarget->OnTap();
        return;
    }
    if (_taskManager == nullptr) return;
    // When workers need not come all at once, every accepted tap asks for another many-worker
    // task. The duplicate check and the re-tap cancel below are then not reached.
    if (!_stateController->IsAllWorkersAtOnce()) {
        _taskManager->TryPushManyWorkerTask(*_stateController);
    } else if (_taskManager->CheckTaskNotDuplicated(*_stateController)) {
        _taskManager->TryPushTask(*_stateController, signal.IsPriority ? ETaskPriority::High : ETaskPriority::Low,
                                  false);
    } else if (auto task = _taskManager->GetTaskForTarget(*_stateController); task != nullptr) {
        if (signal.IsPriority) {
            _taskManager->SetTaskPriority(task, ETaskPriority::High);
        } else if (platform::engine::Time::realtimeSinceStartup() - task->GetCreateTime() > kCancelRetapTime) {
            _taskManager->TryCancelTask(*_stateController, true);
            if (_gameAnalyticsGroup != nullptr) {
                _gameAnalyticsGroup->TaskCancelled(
                    _analyticsGlobalContext != nullptr ? _analyticsGlobalContext->GetCurrentLevel() : 0);
            }
        }
    }
}

}  // namespace level
