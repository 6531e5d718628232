/*
 * Turns the completion of an animation into a fade and then a hidden object. Start settles which
 * skeletal animation to use and subscribes to its completions; OnTrackComplete runs a tween that
 * writes alpha through the renderer's property block and deactivates the object at the end. The
 * callback and the tween both run later, so they look their targets up again through ObjectRefs.
 */
#include "level/interactables/components/animation/SkeletonAnimationPlayAndHideController.h"

#include "core/logging/LogSystem.h"
#include "core/scene/GameObjectExtensions.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/render/Color.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/tween/Tween.h"

namespace level {

void SkeletonAnimationPlayAndHideController::DescribeFields(platform::engine::FieldVisitor& fields) {
    fields.Field("SkeletonAnimation", SkeletonAnimation);
}

void SkeletonAnimationPlayAndHideController::Start() {
    // The fallback is stored in the field, so OnTrackComplete fades the same animation that was
    // subscribed to.
    if (SkeletonAnimation == nullptr) SkeletonAnimation = GetComponent<platform::anim::SkeletonAnimation>();
    auto* state = SkeletonAnimation != nullptr ? SkeletonAnimation->animationState() : nullptr;
    if (state == nullptr) {
        core::LogSystem::Error("[SkeletonAnimationPlayAndHideController] No skeletal animation: " +
                               core::GameObjectExtensions::GetScenePath(gameObject()));
        return;
    }
    // The animation may sit on another object and outlast this component, and the subscription is
    // not removed here; the reference makes a late completion do nothing.
    platform::engine::ObjectRef<SkeletonAnimationPlayAndHideController> self(this);
    state->AddComplete([self](platform::anim::TrackEntry&) {
        if (auto* controller = self.Get()) controller->OnTrackComplete();
    });
}

void SkeletonAnimationPlayAndHideController::OnTrackComplete() {
    if (SkeletonAnimation == nullptr) return;
    platform::engine::ObjectRef<platform::engine::Renderer> renderer(
        SkeletonAnimation->GetComponent<platform::engine::Renderer>());
    // Shared with the tween step, which still needs the block after this method has returned; each
    // fade gets its own.
    auto block = std::make_shared<platform::engine::MaterialPropertyBlock>();
    platform::tween::Tween::VirtualFloat(1, 0, 0.5f,
                                         [renderer, block](float x) {
                                             auto* target = renderer.Get();
                                             if (target == nullptr) return;
                                             // Reading before writing keeps the renderer's other
                                             // block properties; only the colour is replaced.
                                             target->GetPropertyBlock(*block);
                                             block->SetColor("_Color", platform::engine::Color(1, 1, 1, x));
                                             target->SetPropertyBlock(*block);
                                         })
        .SetTarget(gameObject())
        .OnComplete([this] { gameObject().SetActive(false); });
}

}  // namespace level
