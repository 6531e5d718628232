#pragma once
// What one projection of a worker shows for a skin.

#include "platform/anim/SkeletonDataAsset.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/render/Material.h"

#include <memory>

namespace level {

struct SkeletonAsset {
    std::shared_ptr<platform::anim::SkeletonDataAsset> SkeletonDataAsset;
    std::shared_ptr<const platform::engine::AnimatorController> Animator;
    std::shared_ptr<platform::engine::Material> Material;
    bool FlipOnX = false;
};

}  // namespace level
