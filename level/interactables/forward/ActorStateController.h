#pragma once
// A customer interactable: a forward controller whose skeletal animation
// follows the resources delivered to it, and which can walk in a queue of
// actors (the queue plays RunAnimationName while it walks and
// GetCurrentAnimation when it arrives).

#include "level/interactables/forward/ForwardStateController.h"
#include "level/tasks/records/EResourceType.h"

#include <string>

namespace level {

class AccumulateExecutor;

class ActorStateController : public ForwardStateController {
public:
    std::string RunAnimationName;
    std::string DressUpAnimationName;
    float ActorSpeedMultiplier = 0.6f;
    EResourceType FirstResource{};
    std::string FirstResourceAnim;
    std::string FirstWithSecondResourceAnim;
    std::string FirstResourceIdleAnim;
    EResourceType SecondResource{};
    std::string SecondResourceAnim;
    std::string SecondWithFirstResourceAnim;
    std::string SecondResourceIdleAnim;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

    // Plays the arrival animation of the first (else the second) resource
    // among the delivered stacks on the current state's animation, track 0,
    // once, then its idle loop; only while the actor still needs resources.
    void TryAnimate(const ResourceStacks& stacks, const AccumulateExecutor& executor);
    std::string GetCurrentAnimation() const;

    bool HaveFirstResource() const { return _haveFirstResource; }
    bool HaveSecondResource() const { return _haveSecondResource; }

private:
    void Play(const std::string& once, const std::string& idle);

    bool _haveFirstResource = false;
    bool _haveSecondResource = false;
};

}  // namespace level
