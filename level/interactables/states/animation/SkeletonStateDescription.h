#pragma once
// A scene object shown for one animation stage, with its skeletal animation
// (designer data).

namespace platform::anim {
class SkeletonAnimation;
}
namespace platform::engine {
class SceneObject;
}

namespace level {

struct SkeletonStateDescription {
    platform::engine::SceneObject* State = nullptr;
    platform::anim::SkeletonAnimation* SkeletonAnimation = nullptr;
};

}  // namespace level
