#pragma once
// The animation controller of dinosaurs and custom workers: three animator
// parameters per state ("speed", "action", "dancing"), facing by the
// movement vector, work events to the task's target, animators frozen while
// the game is paused. No greeting, sad or dance variants: those states only
// stop the dinosaur.
//
// Protocol: the container constructs it (state Staying), then Initialize subscribes to the animators' events and to the
// pause; Tick every frame; Dispose unsubscribes.

#include "level/workers/worker/IAIAnimationController.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/ITickable.h"
#include "platform/di/Inject.h"

#include <string>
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
class WorkerFacade;
class WorkerModel;
class WorkerMovementController;

class DinosaurAnimationController : public platform::di::IInitializable,
                                    public platform::di::ITickable,
                                    public platform::di::IDisposable,
                                    public IAIAnimationController {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::ITickable,
                                                platform::di::IDisposable, IAIAnimationController>;
    using Animators = std::vector<platform::engine::Animator*>;
    using Inject = platform::di::Inject<WorkerMovementController&, const Animators&, WorkerAnimatorEventListener&,
                                        platform::signals::SignalBus&, WorkerModel&, WorkerFacade&>;
    DinosaurAnimationController(WorkerMovementController& workerMovementController, const Animators& animators,
                                WorkerAnimatorEventListener& animatorEventListener,
                                platform::signals::SignalBus& signalBus, WorkerModel& workerModel,
                                WorkerFacade& workerFacade);

    void Initialize() override;
    void Tick() override;
    void Dispose() override;

    void SetInteractAnimation(float value) override;
    void SetDirection(float x, float y) override;
    void SetState(EAIAnimationState state, bool force) override;
    void SetMoveType(float value) override;
    void SetIgnorePause(bool flag) override { _ignorePause = flag; }
    EAIAnimationState GetState() const override { return _currentState; }
    void SetSpeedMultiplier(float value);

private:
    void SetFloatAll(int hash, float value);
    void SetBoolAll(int hash, bool value);
    void SetSpeed(float value);
    void OnAnimationEvent(const std::string& name);
    void OnPauseChanged(const app::GamePauseChangedSignal& signal);

    WorkerAnimatorEventListener& _animatorEventListener;
    Animators _animators;
    int _dancingHash;
    platform::signals::SignalBus& _signalBus;
    int _interactTypeHash;
    int _moveTypeHash;
    int _speedHash;
    WorkerModel& _workerModel;
    WorkerMovementController& _workerMovementController;
    int _workingHash;
    EAIAnimationState _currentState = EAIAnimationState::Staying;
    float _speedMultiplier = 1.0f;
    bool _ignorePause = false;
    WorkerFacade& _workerFacade;
    int _listenerHandle = 0;
};

}  // namespace level
