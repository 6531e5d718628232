#pragma once
// Draws the player's eye to an idle interactable: once it has stood
// available, interactable and without a task for a random while (the
// current state's HighlightSettings), its state flashes and wobbles
// (NotifyHighlightEntity) and a new random wait begins.
//
// Protocol: one per interactable, made with its sub-container. It subscribes
// at construction; Dispose ends the six subscriptions. HighlighterTick ticks
// it every frame, bound only for an object that NeedsTick: with every state's
// highlight disabled the tick does nothing, and the sub-container then has
// no tick to run each frame. The wait starts at 30 seconds and is redrawn on
// every finished interaction, state change, availability change, removal of
// the object's task and at PreGameplay. While the game is paused, the object
// unavailable or busy, the countdown stands still. A current state without
// highlight settings (bad level data) logs one error and is left alone.

#include "app/flow/GameSignals.h"
#include "level/interactables/handlers/HandlerSubscriptions.h"
#include "platform/di/IDisposable.h"
#include "platform/di/ITickable.h"
#include "platform/di/Inject.h"
#include "platform/di/Lazy.h"

#include <vector>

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

class HighlighterHandler : public platform::di::IDisposable {
public:
    static constexpr float kStartTimeout = 30.0f;

    using Interfaces = platform::di::Interfaces<platform::di::IDisposable>;
    using Inject = platform::di::Inject<app::GamePauseManager*, platform::di::Lazy<StateController>,
                                        platform::signals::SignalBus&>;
    HighlighterHandler(app::GamePauseManager* gamePauseManager, platform::di::Lazy<StateController> stateController,
                       platform::signals::SignalBus& signalBus);

    // Whether a tick can do anything for an object with these states: some
    // state highlights, or lacks the settings (reported at its first tick).
    static bool NeedsTick(const std::vector<IState*>& states);

    void Tick();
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

class HighlighterTick : public platform::di::ITickable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::ITickable>;
    using Inject = platform::di::Inject<HighlighterHandler&>;
    explicit HighlighterTick(HighlighterHandler& handler) : _handler(handler) {}
    void Tick() override { _handler.Tick(); }

private:
    HighlighterHandler& _handler;
};

}  // namespace level
