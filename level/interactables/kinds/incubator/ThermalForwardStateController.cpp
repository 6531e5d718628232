/*
 * Keeps two counters, one for the interactions done and one for the next animation to play, both
 * started from the state index in OnAwake. OnStart poses the display on its current animation with
 * time stopped, and each finished interaction sets it moving or plays the next one. The base class
 * steps the object on after that.
 */
#include "level/interactables/kinds/incubator/ThermalForwardStateController.h"

#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/render/Color.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/render/MaterialPropertyBlock.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/objects/SceneObject.h"

#include <cmath>

namespace level {

void ThermalForwardStateController::DescribeFields(platform::engine::FieldVisitor& fields) {
    ForwardStateController::DescribeFields(fields);
    fields.Field("TemperatureAnimation", TemperatureAnimation);
    fields.Field("TemperatureStates", TemperatureStates);
    fields.Field("IsDoubleMultiplier", IsDoubleMultiplier);
}

void ThermalForwardStateController::OnAwake() {
    ForwardStateController::OnAwake();
    // With IsDoubleMultiplier two states share one temperature, so states 4 and 5 both give index
    // 2.
    const int index = IsDoubleMultiplier ? _currentState / 2 : _currentState;
    _currentTemperature = _currentAnimation = index;
}

void ThermalForwardStateController::OnStart() {
    ForwardStateController::OnStart();
    auto* animation = TemperatureAnimation != nullptr ? TemperatureAnimation->animationState() : nullptr;
    if (animation == nullptr || _currentAnimation >= static_cast<int>(TemperatureStates.size())) return;
    animation->ClearTracks();
    animation->SetAnimation(0, TemperatureStates[_currentAnimation], false).SetTrackTime(0);
    // Time scale 0 holds the first frame, and also tells OnInteractionFinished that this animation
    // is loaded but not yet played.
    animation->SetTimeScale(0);
}

void ThermalForwardStateController::OnInteractionFinished(int multiplier) {
    (void)multiplier;
    ++_currentTemperature;
    const int count = static_cast<int>(TemperatureStates.size());
    if (_currentAnimation < count) {
        auto* animation = TemperatureAnimation != nullptr ? TemperatureAnimation->animationState() : nullptr;
        if (animation != nullptr) {
            // With three animations from index 0, the first interaction only releases the held
            // one, the second plays index 1 and the third index 2.
            if (std::abs(animation->timeScale()) < 0.01f) {
                animation->SetTimeScale(1);
            } else {
                animation->SetAnimation(0, TemperatureStates[_currentAnimation], false);
            }
        }
        ++_currentAnimation;
    }
    // Equality starts the fade once: with three animations it begins at the third interaction, and
    // a fourth makes the counter 4.
    if (_currentTemperature == count) {
        _fade = platform::tween::Tween::VirtualFloat(1.0f, 0.0f, 0.5f, [this](float alpha) { SetAlpha(alpha); })
                    .SetTarget(&gameObject());
    }
    ForwardStateController::OnInteractionFinished(1);
}

void ThermalForwardStateController::SetAlpha(float alpha) {
    _fadeAlpha = alpha;
    if (TemperatureAnimation == nullptr) return;
    auto* renderer = TemperatureAnimation->GetComponent<platform::engine::Renderer>();
    if (renderer == nullptr) return;
    platform::engine::MaterialPropertyBlock block;
    // Starts from the renderer's current block so that its other properties survive the colour
    // change.
    renderer->GetPropertyBlock(block);
    block.SetColor("_Color", platform::engine::Color{1, 1, 1, alpha});
    renderer->SetPropertyBlock(block);
}

}  // namespace level
