/*
 * Swaps a skeletal animation and a still sprite around the start and stop handling of the base
 * class. ShowAnimation keeps the two opposite, so one is off whenever the other is on.
 */
#include "level/interactables/states/handlers/SkeletonAnimationAndSpriteProducingHandler.h"

#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/render/SpriteRenderer.h"

namespace level {

void SkeletonAnimationAndSpriteProducingHandler::FindReferences() {
    if (SkeletonAnimation == nullptr) {
        SkeletonAnimation = GetComponentInChildren<platform::anim::SkeletonAnimation>(true);
    }
    if (SpriteRenderer == nullptr) SpriteRenderer = GetComponentInChildren<platform::engine::SpriteRenderer>(true);
}

void SkeletonAnimationAndSpriteProducingHandler::ShowAnimation(bool show) {
    if (SkeletonAnimation != nullptr) SkeletonAnimation->gameObject().SetActive(show);
    // Switches the renderer alone, so the sprite's object stays active.
    if (SpriteRenderer != nullptr) SpriteRenderer->SetEnabled(!show);
}

void SkeletonAnimationAndSpriteProducingHandler::Start() {
    SkeletonAnimationProducingHandler::Start();
    ShowAnimation(false);
}

void SkeletonAnimationAndSpriteProducingHandler::OnRestoreableTapStart(const ui::RoundBarStartSignal& signal) {
    // Signals of other states must not swap the picture, so the test comes before ShowAnimation.
    if (!IsOwn(signal.State)) return;
    // The object is active before the base class starts the animation, and on stop it is hidden
    // only after the base class has finished with it.
    ShowAnimation(true);
    SkeletonAnimationProducingHandler::OnRestoreableTapStart(signal);
}

void SkeletonAnimationAndSpriteProducingHandler::OnRestoreableTapStop(const ui::RoundBarStopSignal& signal) {
    if (!IsOwn(signal.State)) return;
    SkeletonAnimationProducingHandler::OnRestoreableTapStop(signal);
    ShowAnimation(false);
}

}  // namespace level
