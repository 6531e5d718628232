/*
 * Pushes a skin asset into a skeleton and its companion components, then forces a rebuild. The
 * settings come before Initialize because the rebuild reads them.
 */
#include "level/workers/view/WorkerViewComponent.h"

#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/render/MeshRenderer.h"

namespace level {

void WorkerViewComponent::SetSkin(const SkeletonAsset& asset, const std::string& skinName) {
    if (_skeletonComponent == nullptr) return;
    _skeletonComponent->SetSkeletonDataAsset(asset.SkeletonDataAsset);
    _skeletonComponent->SetInitialSkinName(skinName);
    // An asset without a material leaves the previous one in place.
    if (_meshRenderer != nullptr && asset.Material) _meshRenderer->SetSharedMaterial(asset.Material);
    if (_animator != nullptr) _animator->SetRuntimeAnimatorController(asset.Animator);
    // Set before the rebuild, as an initial value would otherwise not reach the new skeleton.
    _skeletonComponent->SetInitialFlipX(asset.FlipOnX);
    _skeletonComponent->Initialize(true);
}

// Leaves the skeleton's flip setting untouched, so asset.FlipOnX has no effect here.
void ComicsViewComponent::SetSkin(const SkeletonAsset& asset, const std::string& skinName) {
    if (_skeletonComponent == nullptr) return;
    _skeletonComponent->SetSkeletonDataAsset(asset.SkeletonDataAsset);
    _skeletonComponent->SetInitialSkinName(skinName);
    if (_meshRenderer != nullptr && asset.Material) _meshRenderer->SetSharedMaterial(asset.Material);
    _skeletonComponent->Initialize(true);
}

}  // namespace level
