#pragma once
// The cloud's animation: "action" while working, a "hello" trigger when it
// appears, a looping scale pulse while dancing. Its animators play through
// pauses (the pause is ignored from construction).
//
// Protocol: the container constructs it, then Initialize (subscribes to the
// pause), Dispose (unsubscribes).

#include "level/workers/worker/IAIAnimationController.h"
#include "level/workers/worker/WorkerFacade.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "platform/signals/SignalBus.h"
#include "platform/tween/Sequence.h"

#include <optional>
#include <vector>

namespace platform::engine {
class Animator;
}
namespace app {
struct GamePauseChangedSignal;
}

namespace level {

class CloudAnimationController : public platform::di::IInitializable,
                                 public platform::di::IDisposable,
                                 public IAIAnimationController {
public:
    using Interfaces =
        platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable, IAIAnimationController>;
    using Animators = std::vector<platform::engine::Animator*>;
    using Inject = platform::di::Inject<const Animators&, platform::signals::SignalBus&, WorkerFacade&>;
    CloudAnimationController(const Animators& animators, platform::signals::SignalBus& signalBus,
                             WorkerFacade& workerFacade);
    ~CloudAnimationController() override;

    void Initialize() override;
    void Dispose() override;

    void SetInteractAnimation(float) override {}
    void SetDirection(float x, float y) override;
    void SetState(EAIAnimationState state, bool force) override;
    void SetMoveType(float) override {}
    void SetIgnorePause(bool flag) override;
    EAIAnimationState GetState() const override { return _currentState; }
    void SetSpeedMultiplier(float value);

    bool IsPulsing() const;

private:
    void SetApply(bool flag);
    void StopPulse();
    void OnPauseChanged(const app::GamePauseChangedSignal& signal);

    Animators _animators;
    platform::signals::SignalBus& _signalBus;
    int _welcomeHash;
    int _workingHash;
    EAIAnimationState _currentState = EAIAnimationState::Staying;
    float _speedMultiplier = 1.0f;
    bool _ignorePause = false;
    WorkerFacade& _workerFacade;
    std::optional<platform::tween::Sequence> _sequence;
};

}  // namespace level
