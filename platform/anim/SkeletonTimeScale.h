#pragma once
// Speed of a whole object's skeletal art at once: pausing a building must
// also reach the skeletons of its hidden looks, so inactive objects count.

namespace platform::engine {
class SceneObject;
}

namespace platform::anim {

// Sets the component time scale of every SkeletonAnimation on the object and
// below it, inactive ones included; answers how many it set.
int SetSkeletonTimeScale(engine::SceneObject& root, float timeScale);

}  // namespace platform::anim
