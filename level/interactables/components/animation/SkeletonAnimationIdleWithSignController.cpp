/*
 * Adds a fading sign to the inherited idle cycle. The base class's Start and Update reach the
 * StartIdle override, which runs the base idle and then starts AnimateSign as a routine that
 * shows, fades and hides the sign object. The routine handle and the current fade are members so
 * that a new run can stop the one before it. The sign and its renderer are held as ObjectRefs and
 * looked up again at each use, because the routine spans many frames.
 */
#include "level/interactables/components/animation/SkeletonAnimationIdleWithSignController.h"

#include "core/logging/LogSystem.h"
#include "core/scene/GameObjectExtensions.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/render/Color.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/routines/Routine.h"
#include "platform/routines/Routines.h"
#include "platform/routines/Waits.h"
#include "platform/tween/Tween.h"

namespace level {

using platform::engine::Color;

void SkeletonAnimationIdleWithSignController::DescribeFields(platform::engine::FieldVisitor& fields) {
    SkeletonAnimationIdleController::DescribeFields(fields);
    fields.Field("SignAnimation", SignAnimation);
}

void SkeletonAnimationIdleWithSignController::Awake() {
    SkeletonAnimationIdleController::Awake();
    if (SignAnimation == nullptr) {
        core::LogSystem::Error("[SkeletonAnimationIdleWithSignController] No sign animation: " +
                               core::GameObjectExtensions::GetScenePath(gameObject()));
        // Leaves _sign empty, which StartIdle reads as a reason to play the idle alone.
        return;
    }
    _sign = SignAnimation;
    _renderer = SignAnimation->GetComponent<platform::engine::Renderer>();
    _propertyBlock = {};
    SignAnimation->gameObject().SetActive(false);
}

bool SkeletonAnimationIdleWithSignController::IsSignShowing() const {
    auto* sign = _sign.Get();
    return sign != nullptr && sign->gameObject().activeSelf();
}

void SkeletonAnimationIdleWithSignController::StartIdle() {
    SkeletonAnimationIdleController::StartIdle();
    if (_sign.Get() == nullptr) return;
    // A new sign run replaces one still showing.
    if (platform::routines::IsRunning(_signRoutine)) platform::routines::StopRoutine(_signRoutine);
    // The fade runs apart from the routine that started it; stopping only the routine would leave
    // the old fade writing alpha against the new one.
    _fade.Kill();
    _signRoutine = platform::routines::StartRoutine(*this, AnimateSign());
}

void SkeletonAnimationIdleWithSignController::ApplyColor(float alpha) {
    auto* renderer = _renderer.Get();
    // Without a renderer the sign is still shown and hidden on schedule, only without a fade.
    if (renderer == nullptr) return;
    // Reads the renderer's current block first, so writing it back changes the colour and keeps
    // its other properties.
    renderer->GetPropertyBlock(_propertyBlock);
    _propertyBlock.SetColor(_colorHash, Color(1, 1, 1, alpha));
    renderer->SetPropertyBlock(_propertyBlock);
}

platform::tween::Tween SkeletonAnimationIdleWithSignController::FadeTo(float alpha) {
    // The fade starts from the colour stored in the block, so the caller sets the starting alpha
    // with ApplyColor first. Only the alpha of each step is used; the colour stays white.
    _fade = platform::tween::Tween::To([this] { return _propertyBlock.GetColor(_colorHash); },
                                       [this](Color c) { ApplyColor(c.a); }, Color(1, 1, 1, alpha), 0.5f)
                .SetTarget(gameObject());
    return _fade;
}

platform::routines::Routine SkeletonAnimationIdleWithSignController::AnimateSign() {
    if (auto* sign = _sign.Get()) sign->gameObject().SetActive(true);
    // Makes the sign transparent before the fade reads its start value; after an interrupted run
    // the block could still hold a partial alpha.
    ApplyColor(0);
    auto fadeIn = FadeTo(1);
    // The lambda keeps its own copy of the tween handle, so the wait follows this fade and not
    // whatever _fade holds later.
    auto shown = [fadeIn] { return !fadeIn.IsActive(); };
    co_await platform::routines::WaitUntil(shown);
    // A full run takes about 0.5 + 2 + 0.5 = 3 s; an idle due sooner than that restarts the sign
    // from transparent.
    co_await platform::routines::WaitForSeconds(2);
    ApplyColor(1);
    auto fadeOut = FadeTo(0);
    auto hidden = [fadeOut] { return !fadeOut.IsActive(); };
    co_await platform::routines::WaitUntil(hidden);
    if (auto* sign = _sign.Get()) sign->gameObject().SetActive(false);
}

}  // namespace level
