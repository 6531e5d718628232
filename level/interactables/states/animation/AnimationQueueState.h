#pragma once
// A state that plays a list of skeletal animations one after the other on
// entry (each further one QueueDelay after the one before it completes; the
// last loops with LoopLatest) and, with ToNextStateAfterAnim, moves the
// interactable on at the first completion its animation reports, whatever
// plays there. Only while the state is still the current one; the first
// completion after that ends the listening either way.

#include "level/interactables/states/base/BaseState.h"

#include <memory>
#include <string>
#include <vector>

namespace platform::anim {
class AnimationState;
class TrackEntry;
}  // namespace platform::anim

namespace level {

class AnimationQueueState : public BaseState {
public:
    // Designer; an empty reference takes the skeletal animation on the state's object.
    platform::anim::SkeletonAnimation* SkeletonAnimation = nullptr;
    std::vector<std::string> Animations;
    bool LoopLatest = true;
    bool ToNextStateAfterAnim = false;
    float QueueDelay = 0;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    void Enter() override;

    void ToNextState(platform::anim::TrackEntry& entry);
    bool IsListening() const { return _listening; }

    // Sets the first name on track 0 and queues the others `delay` apart; the
    // last loops when `loopLatest` is set. Logged against `owner` and stopped
    // at the first name that cannot play.
    static void PlayQueue(platform::anim::SkeletonAnimation& animation, const std::vector<std::string>& names,
                          bool loopLatest, float delay, const platform::engine::SceneObject& owner,
                          std::string_view who);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Listen();

    bool _listening = false;
    // The build whose animation state has the completion listener (a reset makes a new state).
    int _hookedBuild = -1;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace level
