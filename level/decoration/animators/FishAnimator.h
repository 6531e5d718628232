#pragma once
// A pond whose fish jumps out now and then: the still top shows between
// jumps, each rest drawn from [IdleTimeoutMin, IdleTimeoutMax] seconds of
// frame time; when it runs out the fish shows and its animation plays from
// the start, and its completion shows the top again and draws a new rest.

#include "core/time/Timer.h"
#include "platform/engine/objects/Behaviour.h"

namespace platform::anim {
class SkeletonAnimation;
class TrackEntry;
}

namespace level {

class FishAnimator : public platform::engine::Behaviour {
public:
    platform::anim::SkeletonAnimation* FishAnimation = nullptr;
    platform::engine::SceneObject* FishGameObject = nullptr;
    float IdleTimeoutMax = 15.0f;
    float IdleTimeoutMin = 5.0f;
    platform::engine::SceneObject* TopGameObject = nullptr;

    bool IsFishShown() const { return _fishShown; }
    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void ShowTop();
    void OnFishComplete(platform::anim::TrackEntry& entry);

    core::Timer _timer{1.0f, -1};
    bool _fishShown = false;
};

}  // namespace level
