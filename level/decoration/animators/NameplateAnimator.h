#pragma once
// A nameplate that replays its animation from the start at intervals: the
// first after IdleTimeout + r (r drawn from [0, IdleTimeout]), each later
// one IdleTimeout plus the played length after the previous completion
// (IdleTimeout <= 0: on the frame after each completion).

#include "core/time/Timer.h"
#include "platform/engine/objects/Behaviour.h"

namespace platform::anim {
class SkeletonAnimation;
class TrackEntry;
}

namespace level {

class NameplateAnimator : public platform::engine::Behaviour {
public:
    platform::anim::SkeletonAnimation* NameplateAnimation = nullptr;
    float IdleTimeout = -1.0f;

    bool IsAnimated() const { return _isAnimated; }
    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void Awake() override;
    void Update() override;

private:
    void OnComplete(platform::anim::TrackEntry& entry);

    core::Timer _timer{1.0f, -1};
    bool _isAnimated = false;
};

}  // namespace level
