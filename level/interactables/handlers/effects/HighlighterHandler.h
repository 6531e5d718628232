#pragma once
// Draws the player's eye to an idle interactable: once it has stood
// available, interactable and without a task for a random while (the
// current state's HighlightSettings), its state flashes and wobbles
// (NotifyHighlightEntity) and a new random wait begins.
//
// Protocol: one per interactable, made with its sub-container and ticked by
// it every frame. It subscribes at construction; Dispose ends the six
// subscriptions. The wait starts at 30 seconds and is redrawn on every
// finished interaction, state change, availability change, removal of the
// object's task and at PreGameplay. While the game is paused, the object
// unavailable or busy, the countdown stands still. A current state without
// highlight settings (bad level data) logs one error and is left alone.

#include "app/flow/GameSignals.h"
#include "level/interactables/handlers/HandlerSubscriptions.h"
#include "platform/di/IDisposable.h"
#include "platform/di/ITickable.h"
#include "platform/di/Inject.h"
#include "platform/di/Lazy.h"

namespace app {
class GamePauseManager;
}
namespace platform::signals {
class SignalBus;
}

namespace level {

class IInteractableTarget;
class IPlayerNotifyController;
class IState;
class StateController;
struct TaskCreatedSignal;
struct TaskRemovedSignal;

class HighlighterHandler : public platform::di::ITickable, public platform::di::IDisposable {
public:
    static constexpr float kStartTimeout = 30.0f;

    using Interfaces = platform::di::Interfaces<platform::di::ITickable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<app::GamePauseManager*, platform::di::Lazy<StateController>,
                                        platform::signals::SignalBus&>;
    HighlighterHandler(app::GamePauseManager* gamePauseManager, platform::di::Lazy<StateController> stateController,
                       platform::signals::SignalBus& signalBus);

    void Tick() override;
    void Dispose() override;
    void ResetTimer();
    void OnTaskCreated(const TaskCreatedSignal& signal);
    void OnTaskRemoved(const TaskRemovedSignal& signal);
    void OnGameStateChanged(const app::GameStateChangedSignalPtr& signal);

    float GetTimeout() const { return _timeout; }

private:
    // Re-resolves the cached interfaces when the controller has moved to another state.
    void Follow(IState* state);

    app::GamePauseManager* _gamePauseManager;
    platform::di::Lazy<StateController> _stateController;
    platform::signals::SignalBus& _signalBus;
    HandlerSubscriptions _subscriptions;
    float _timeout = kStartTimeout;
    bool _isTaskCreated = false;
    bool _reportedMissingSettings = false;
    // The current state's interfaces, cast once per state instead of every frame.
    IState* _state = nullptr;
    IPlayerNotifyController* _notify = nullptr;
    IInteractableTarget* _target = nullptr;
};

}  // namespace level
