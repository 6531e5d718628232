#pragma once
// Freezes the interactable's skeletal animations while the game is paused
// and gives them back their former speed on resume.
//
// Protocol: the container calls Initialize (subscribe to
// GamePauseChangedSignal, collect every skeletal animation under the
// transform, inactive ones included) and Dispose (unsubscribe). The pause
// manager announces every write of its flag, also a repeated one: only a
// change from running to paused remembers the time scales, and only a change
// back restores them, so a second pause announcement cannot make the
// remembered speed 0.

#include "app/flow/GameSignals.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "platform/signals/SubscriptionToken.h"

#include <vector>

namespace platform::anim {
class SkeletonAnimation;
}
namespace platform::engine {
class Transform;
}
namespace platform::signals {
class SignalBus;
}

namespace level {

class SkeletonAnimationPauseController : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    SkeletonAnimationPauseController(platform::signals::SignalBus& signalBus, platform::engine::Transform& transform);

    void Initialize() override;
    void Dispose() override;
    void OnGamePauseChanged(const app::GamePauseChangedSignal& signal);

private:
    platform::signals::SignalBus& _signalBus;
    platform::engine::Transform& _transform;
    std::vector<platform::anim::SkeletonAnimation*> _skeletonAnimations;
    std::vector<float> _skeletonAnimationTimeScales;
    bool _paused = false;
    // A callable subscription: no scan of every other object's for a duplicate.
    platform::signals::SubscriptionToken _pauseChanged;
};

}  // namespace level
