/*
 * Scores a tap by the position of the animation on track 0 and pays the stacks multiplied by that
 * score. OnInteractionFinished computes the factor and replaces the swing with the matching reward
 * animation, whose completion carries the factor to OnRewardComplete for the payout. Init must run
 * while the swing is on the track, because its name is read there and used to restart it. Once a
 * reward animation has started, _allowedTap refuses further taps until the next Enter.
 */
#include "level/interactables/states/tapdrop/TicketTapState.h"

#include "core/logging/LogSystem.h"
#include "core/scene/GameObjectExtensions.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/TrackEntry.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/ObjectRef.h"

#include <cmath>
#include <exception>
#include <string>

namespace level {
namespace {

// Where in its animation the entry is now.
float AnimationTime(const platform::anim::TrackEntry& entry) {
    const float duration = entry.duration();
    float played = entry.trackTime();
    // A looping entry is folded back into one pass, a single one is held at its end: 2.5 s played
    // of a 1 s animation gives 0.5 when looping and 1 otherwise.
    if (duration > 0) played = entry.loop() ? std::fmod(played, duration) : std::fmin(played, duration);
    return entry.animationStart() + played;
}

}  // namespace

void TicketTapState::DescribeFields(platform::engine::FieldVisitor& fields) {
    ResourceTapState::DescribeFields(fields);
    fields.Field("AnimationNames", AnimationNames);
}

void TicketTapState::Init() {
    ResourceTapState::Init();
    platform::anim::TrackEntry* current =
        _animator != nullptr && _animator->animationState() != nullptr ? _animator->animationState()->GetCurrent(0)
                                                                       : nullptr;
    _initAnim = current != nullptr ? current->animationName() : (_animator != nullptr ? _animator->animationName() : "");
}

void TicketTapState::Enter() {
    ResourceTapState::Enter();
    SetResourceStack(GetProvidedResources(), _isAdditionalResources);
    _allowedTap = true;
}

void TicketTapState::SetResourceStack(const ResourceStacks& stacks, bool isAdditionalResources) {
    (void)isAdditionalResources;
    _stack = stacks;
    _hasStack = true;
}

int TicketTapState::RewardFactor(float t, float end) {
    const float middle = end / 2;
    // For an end of 6 the middle is 3, so times between 2 and 4 give 3 and times between 1 and 5
    // give 2. The bounds are exclusive: exactly 2 gives 2, and exactly 1 gives 1. An end of 0
    // always gives 1.
    if (t > middle - end / 6 && t < middle + end / 6) return 3;
    if (t > middle - end / 3 && t < middle + end / 3) return 2;
    return 1;
}

void TicketTapState::OnInteractionFinished(int multiplier) {
    (void)multiplier;
    if (!_allowedTap) return;
    auto* animation = _animator != nullptr ? _animator->animationState() : nullptr;
    const std::string where = core::GameObjectExtensions::GetScenePath(gameObject());
    if (animation == nullptr) {
        core::LogSystem::Error("[TicketTapState] No skeleton on " + where);
        return;
    }
    // With nothing playing on the track the tap counts as a single reward.
    int factor = 1;
    if (const auto* swing = animation->GetCurrent(0)) factor = RewardFactor(AnimationTime(*swing), swing->animationEnd());
    // Entry factor - 1 is played, so a list of two names serves factors 1 and 2 but not 3.
    // Checking before SetAnimation leaves the swing running for another try.
    if (factor > static_cast<int>(AnimationNames.size())) {
        core::LogSystem::Error("[TicketTapState] No reward animation for factor " + std::to_string(factor) + " on " + where);
        return;
    }
    try {
        auto& reward = animation->SetAnimation(0, AnimationNames[factor - 1], false);
        // The reward animation can outlast the state, so its callback goes through an ObjectRef.
        platform::engine::ObjectRef<TicketTapState> self(this);
        reward.AddComplete([self, factor](platform::anim::TrackEntry&) {
            if (auto* state = self.Get()) state->OnRewardComplete(factor);
        });
    } catch (const std::exception& error) {
        core::LogSystem::Error("[TicketTapState] Can't play \"" + AnimationNames[factor - 1] + "\" on " + where + ": " +
                               error.what());
        return;
    }
    // Set last, so that each failure above leaves the tap available.
    _allowedTap = false;
}

void TicketTapState::OnRewardComplete(int factor) {
    if (factor == 3 && !FXSettings.OnProcessed.empty()) PlayFX(FXSettings.OnProcessed, GetFXPosition(), 1.0f);
    // A swing that can't be restarted is only logged; the state change and the drop below still
    // happen.
    if (!_initAnim.empty() && _animator != nullptr && _animator->animationState() != nullptr) {
        try {
            _animator->animationState()->SetAnimation(0, _initAnim, true);
        } catch (const std::exception& error) {
            core::LogSystem::Error("[TicketTapState] Can't play \"" + _initAnim + "\" on " +
                                   core::GameObjectExtensions::GetScenePath(gameObject()) + ": " + error.what());
        }
    }
    // Copied first: entering state 0 may set new stacks.
    ResourceStacks drop = CopyStacks(_stack);
    // Only the copy is multiplied: a count of 5 with factor 3 drops 15, while _stack keeps its 5.
    for (ResourceStack& stack : drop) stack.ResourceCount *= factor;
    _stateController->SetState(0);
    DropResources(GetPosition(), drop);
}

}  // namespace level
