#pragma once
// An item of an interactable that plays its animation once each time the
// interactable becomes available and, with IdleTimeout > 0, again after each
// period of IdleTimeout + r (r drawn once from [0, IdleTimeout]) counted
// while it is available and idle. Between plays the animation holds its
// first pose. Bound in the interactable's sub-container
// (ForwardItemAnimatorInstaller); without a skeletal animation it is inert.

#include "core/time/Timer.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/signals/SubscriptionToken.h"

namespace platform::anim {
class SkeletonAnimation;
class TrackEntry;
}
namespace platform::signals {
class SignalBus;
}

namespace level {

class ForwardItemAnimator : public platform::engine::Behaviour {
public:
    platform::anim::SkeletonAnimation* Animation = nullptr;
    float IdleTimeout = -1.0f;

    void Construct(platform::signals::SignalBus& signalBus);
    bool IsAnimated() const { return _isAnimated; }
    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override { _token.Reset(); }

private:
    void Play();
    void OnComplete(platform::anim::TrackEntry& entry);

    core::Timer _timer{1.0f, -1};
    bool _isAnimated = false;
    bool _isAviability = false;
    bool _isRestart = false;
    bool _isInit = false;
    platform::signals::SignalBus* _signalBus = nullptr;
    platform::signals::SubscriptionToken _token;
};

}  // namespace level
