/*
 * Declares a controller that keeps an animation state, a speed multiplier and a pause exemption,
 * and derives the view's facing and the animators' speed from them. Callers set the state through
 * SetState, and the facing follows the movement only while that state is Moving. The same state
 * decides whether animation events are passed on, which happens only while Working.
 */
#pragma once
// The animation controller of runners whose art has no task animations: it
// only faces the view by the movement (no pure up pose) and freezes the
// animators while the game is paused; it writes no animator parameter.
//
// Protocol: the container constructs it, then Initialize (subscribes,
// records Welcome), Tick every frame, Dispose (unsubscribes).

#include "level/workers/view/WorkerAnimatorEventListener.h"
#include "level/workers/worker/IAIAnimationController.h"
#include "level/workers/worker/WorkerFacade.h"
#include "level/workers/worker/WorkerModel.h"
#include "level/workers/worker/WorkerMovementController.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/ITickable.h"
#include "platform/di/Inject.h"
#include "platform/signals/SignalBus.h"

#include <string>
#include <vector>

namespace platform::engine {
class Animator;
}
namespace app {
struct GamePauseChangedSignal;
}

namespace level {

class RunnerSimpleAnimationController : public platform::di::IInitializable,
                                        public platform::di::ITickable,
                                        public platform::di::IDisposable,
                                        public IAIAnimationController {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::ITickable,
                                                platform::di::IDisposable, IAIAnimationController>;
    using Animators = std::vector<platform::engine::Animator*>;
    using Inject = platform::di::Inject<WorkerAnimatorEventListener&, const Animators&, platform::signals::SignalBus&,
                                        WorkerModel&, WorkerMovementController&, WorkerFacade&>;
    RunnerSimpleAnimationController(WorkerAnimatorEventListener& animatorEventListener, const Animators& animators,
                                    platform::signals::SignalBus& signalBus, WorkerModel& workerModel,
                                    WorkerMovementController& workerMovementController, WorkerFacade& workerFacade);

    void Initialize() override;
    void Tick() override;
    void Dispose() override;

    void SetInteractAnimation(float) override {}
    void SetDirection(float x, float y) override;
    // The force argument is ignored: setting the state already held has no effect either way.
    void SetState(EAIAnimationState state, bool force) override;
    void SetMoveType(float) override {}
    // Turning it on also puts the animators back to the multiplier at once, which releases a
    // runner already frozen by a pause.
    void SetIgnorePause(bool flag) override;
    EAIAnimationState GetState() const override { return _currentState; }
    void SetSpeed(float) {}
    void SetWorking(bool) {}
    void SetDancing(bool) {}
    void SetSad(bool) {}
    void SetSpeedMultiplier(float value);

private:
    void OnAnimationEvent(const std::string& name);
    void OnPauseChanged(const app::GamePauseChangedSignal& signal);

    WorkerAnimatorEventListener& _animatorEventListener;
    // A copy of the list taken at construction, so later changes to the source list are not seen
    // here. The animators are not owned, and null entries are skipped wherever the list is walked.
    Animators _animators;
    platform::signals::SignalBus& _signalBus;
    WorkerModel& _workerModel;
    WorkerMovementController& _workerMovementController;
    WorkerFacade& _workerFacade;
    // Holds Staying only until Initialize replaces it.
    EAIAnimationState _currentState = EAIAnimationState::Staying;
    bool _ignorePause = false;
    // The speed the animators run at outside a pause, kept here because a pause overwrites theirs
    // with 0.
    float _speedMultiplier = 1.0f;
    int _listenerHandle = 0;
};

}  // namespace level
