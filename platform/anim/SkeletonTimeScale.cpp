/*
 * Writes one component time scale to every SkeletonAnimation found from the root, SkeletonGraphic
 * included; the scales of states and entries stay as they were.
 */
#include "platform/anim/SkeletonTimeScale.h"

#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/objects/SceneObject.h"

namespace platform::anim {

int SetSkeletonTimeScale(engine::SceneObject& root, float timeScale) {
    auto skeletons = root.GetComponentsInChildren<SkeletonAnimation>(true);
    for (SkeletonAnimation* skeleton : skeletons) skeleton->SetTimeScale(timeScale);
    return static_cast<int>(skeletons.size());
}

}  // namespace platform::anim
