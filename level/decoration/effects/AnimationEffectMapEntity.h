#pragma once
// A goal effect that plays a skeletal animation once, then resumes the
// animation that was current before it, looping. AnimationLoopSignal (the
// level script's animation loop) switches it for good to its effect looping,
// each object from a random point so that many loops run out of step; after
// that PlayEffect does nothing.

#include "level/decoration/effects/GoalEffectMapEntity.h"
#include "platform/signals/SubscriptionToken.h"

#include <string>

namespace platform::anim {
class SkeletonAnimation;
}
namespace platform::signals {
class SignalBus;
}

namespace level {

struct AnimationLoopSignal;

class AnimationEffectMapEntity : public GoalEffectMapEntity {
public:
    using InjectBase = MapEntity;

    platform::anim::SkeletonAnimation* _skeletonAnimation = nullptr;
    std::string _effectAnim;

    void Construct(platform::signals::SignalBus& signalBus);
    void PlayEffect() override;
    bool IsLoop() const { return _isLoop; }
    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    void OnAnimationLoop();

    platform::signals::SignalBus* _signalBus = nullptr;
    platform::signals::SubscriptionToken _loopToken;
    bool _isLoop = false;
};

}  // namespace level
