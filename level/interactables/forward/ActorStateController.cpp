#include "level/interactables/forward/ActorStateController.h"

#include "level/interactables/states/accumulation/AccumulateExecutor.h"
#include "level/interactables/states/base/BaseState.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/json/Json.h"

#include <algorithm>

namespace level {

void ActorStateController::ReadFields(const nlohmann::json& fields) {
    ForwardStateController::ReadFields(fields);
    constexpr std::string_view where = "ActorStateController";
    auto text = [&](const char* name, std::string& value) {
        value = platform::json::Optional<std::string>(fields, name, value, where);
    };
    text("RunAnimationName", RunAnimationName);
    text("DressUpAnimationName", DressUpAnimationName);
    text("FirstResourceAnim", FirstResourceAnim);
    text("FirstWithSecondResourceAnim", FirstWithSecondResourceAnim);
    text("FirstResourceIdleAnim", FirstResourceIdleAnim);
    text("SecondResourceAnim", SecondResourceAnim);
    text("SecondWithFirstResourceAnim", SecondWithFirstResourceAnim);
    text("SecondResourceIdleAnim", SecondResourceIdleAnim);
    ActorSpeedMultiplier = platform::json::Optional<float>(fields, "ActorSpeedMultiplier", ActorSpeedMultiplier, where);
    FirstResource = static_cast<EResourceType>(
        platform::json::Optional<int>(fields, "FirstResource", static_cast<int>(FirstResource), where));
    SecondResource = static_cast<EResourceType>(
        platform::json::Optional<int>(fields, "SecondResource", static_cast<int>(SecondResource), where));
}

void ActorStateController::Play(const std::string& once, const std::string& idle) {
    auto* state = StateAs<BaseState>();
    platform::anim::SkeletonAnimation* animation = state != nullptr ? state->GetAnimator() : nullptr;
    if (animation == nullptr || animation->animationState() == nullptr) return;
    platform::anim::TrackEntry& entry = animation->animationState()->SetAnimation(0, once, false);
    entry.Complete = [animation, idle](platform::anim::TrackEntry&) {
        if (animation->animationState() != nullptr) animation->animationState()->SetAnimation(0, idle, true);
    };
}

void ActorStateController::TryAnimate(const ResourceStacks& stacks, const AccumulateExecutor& executor) {
    if (!executor.IsNeedResources()) return;
    auto has = [&](EResourceType type) {
        return std::any_of(stacks.begin(), stacks.end(), [type](const ResourceStack& s) { return s.ResourceType == type; });
    };
    if (has(FirstResource) && !FirstResourceAnim.empty()) {
        Play(FirstResourceAnim, FirstResourceIdleAnim);
        _haveFirstResource = true;
        return;
    }
    if (has(SecondResource) && !SecondResourceAnim.empty()) {
        Play(SecondResourceAnim, SecondResourceIdleAnim);
        _haveSecondResource = true;
    }
}

std::string ActorStateController::GetCurrentAnimation() const {
    if (_haveFirstResource) return SecondWithFirstResourceAnim;
    if (_haveSecondResource) return FirstWithSecondResourceAnim;
    return DressUpAnimationName;
}

}  // namespace level
