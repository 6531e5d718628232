#pragma once
// Drives the animators of the worker's projections from its animation
// state, walking direction, carried move type, interaction type and speed
// multipliers; greets after 10 s of unpaused standing; freezes the animators
// while the game is paused (unless told to ignore the pause); passes the
// work events of a working first worker (or of any worker of an Async task)
// to the task's target.
//
// Protocol: the container constructs it, calls Initialize (subscribes, plays
// the greeting), Tick every frame and Dispose (unsubscribes).

#include "level/workers/worker/IAIAnimationController.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/ITickable.h"
#include "level/workers/view/WorkerAnimatorEventListener.h"
#include "level/workers/worker/WorkerModel.h"
#include "level/workers/worker/WorkerMovementController.h"
#include "level/workers/worker/WorkerFacade.h"
#include "platform/di/Inject.h"
#include "platform/signals/SignalBus.h"
#include "platform/engine/transform/Vector2.h"

#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform::engine {
class Animator;
}
namespace platform::signals {
class SignalBus;
}
namespace app {
struct GamePauseChangedSignal;
}

namespace level {

class WorkerAnimatorEventListener;
class WorkerModel;
class WorkerMovementController;
class WorkerFacade;
struct WorkerSpeedUpdatedSignal;
struct WorkerSkinChangedSignal;

class WorkerAnimationController : public platform::di::IInitializable,
                                  public platform::di::ITickable,
                                  public platform::di::IDisposable,
                                  public IAIAnimationController {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::ITickable,
                                                platform::di::IDisposable, IAIAnimationController>;
    using Animators = std::vector<platform::engine::Animator*>;
    using Inject = platform::di::Inject<WorkerAnimatorEventListener&, const Animators&, platform::signals::SignalBus&,
                                        WorkerModel&, WorkerMovementController&, WorkerFacade&>;
    WorkerAnimationController(WorkerAnimatorEventListener& animatorEventListener, const Animators& animators,
                              platform::signals::SignalBus& signalBus, WorkerModel& workerModel,
                              WorkerMovementController& workerMovementController, WorkerFacade& workerFacade);

    void Initialize() override;
    void Tick() override;
    void Dispose() override;

    void SetInteractAnimation(float value) override;
    void SetDirection(float x, float y) override;
    void SetState(EAIAnimationState state, bool force) override;
    void SetMoveType(float value) override;
    void SetIgnorePause(bool flag) override;
    EAIAnimationState GetState() const override { return _currentState; }

    bool IsPaused() const { return _isPaused; }

protected:
    virtual void OnTick();
    bool IsUsable(platform::engine::Animator& animator);
    bool Has(platform::engine::Animator& animator, int hash);
    void SetFloatAll(int hash, float value, bool activeOnly);
    void PlayWelcome();

    void OnAnimationEvent(const std::string& name);
    void OnPauseChanged(const app::GamePauseChangedSignal& signal);
    void OnSpeedUpdated(const WorkerSpeedUpdatedSignal& signal);
    void OnSkinChanged();

    WorkerAnimatorEventListener& _animatorEventListener;
    Animators _animators;
    int _dancingHash, _dancingIdxHash;
    float _idleTimeoutMax = 10.0f;
    int _interactTypeHash, _moveTypeHash, _sadHash;
    platform::signals::SignalBus& _signalBus;
    int _speedHash, _actionSpeedHash, _moveSpeedHash;
    int _welcomeHash, _welcomeIdxHash;
    WorkerModel& _workerModel;
    WorkerMovementController& _workerMovementController;
    int _workingHash;
    std::unordered_map<const platform::engine::Animator*, std::set<int>> _animatorParameters;
    EAIAnimationState _currentState = EAIAnimationState::Staying;
    float _idleTimeout = 10.0f;
    float _currentMoveType = 1.0f;
    float _interactAnimation = 0.0f, _moveSpeed = 1.0f, _interactSpeed = 1.0f;
    platform::engine::Vector2 _direction;
    bool _ignorePause = false;
    bool _isPaused = false;
    WorkerFacade& _workerFacade;
    float _animationSpeed = 1.0f;
    int _listenerHandle = 0;
};

}  // namespace level
