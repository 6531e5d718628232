#pragma once
// One projection of the worker: its skeleton renderer, mesh renderer and
// animator, re-skinned together.

#include "level/workers/view/SkeletonAsset.h"

#include <string>

namespace platform::anim {
class SkeletonAnimation;
}
namespace platform::engine {
class Animator;
class MeshRenderer;
}  // namespace platform::engine

namespace level {

class WorkerViewComponent {
public:
    WorkerViewComponent(platform::anim::SkeletonAnimation* skeletonComponent, platform::engine::MeshRenderer* meshRenderer,
                        platform::engine::Animator* animator)
        : _skeletonComponent(skeletonComponent), _meshRenderer(meshRenderer), _animator(animator) {}
    // Data, initial skin, material, controller and flip; then rebuilt from scratch.
    void SetSkin(const SkeletonAsset& asset, const std::string& skinName);
    platform::anim::SkeletonAnimation* skeletonComponent() const { return _skeletonComponent; }

private:
    platform::anim::SkeletonAnimation* _skeletonComponent;
    platform::engine::MeshRenderer* _meshRenderer;
    platform::engine::Animator* _animator;
};

// The comics figure's skeleton: the same without animator and flip.
class ComicsViewComponent {
public:
    ComicsViewComponent(platform::anim::SkeletonAnimation* skeletonComponent, platform::engine::MeshRenderer* meshRenderer)
        : _skeletonComponent(skeletonComponent), _meshRenderer(meshRenderer) {}
    void SetSkin(const SkeletonAsset& asset, const std::string& skinName);

private:
    platform::anim::SkeletonAnimation* _skeletonComponent;
    platform::engine::MeshRenderer* _meshRenderer;
};

}  // namespace level
