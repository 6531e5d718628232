/*
 * Rewinds the skeletal animation already playing on this object; Construct has to run first,
 * because it looks the skeleton up.
 */
#include "ui/windows/animations/OpenAnimationComponent.h"

#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/TrackEntry.h"
#include "platform/engine/objects/SceneObject.h"
#include "ui/windows/base/WindowSignals.h"

namespace ui {

void OpenAnimationComponent::Construct(platform::signals::SignalBus& signalBus) {
    _signalBus = &signalBus;
    _skeletonGraphic = gameObject().GetComponent<platform::anim::SkeletonAnimation>();
}

void OpenAnimationComponent::OnWindowShow(const WindowShowSignal&) {
    platform::anim::SkeletonAnimation* skeleton = _skeletonGraphic.Get();
    // A missing skeleton, a missing state or an empty track 0 leaves the call without effect.
    if (skeleton == nullptr || skeleton->animationState() == nullptr) return;
    if (platform::anim::TrackEntry* entry = skeleton->animationState()->GetCurrent(0)) entry->SetTrackTime(0.0f);
}

}  // namespace ui
