#pragma once
// The skeleton renderer component: skeleton data, an initial skin and flip,
// its AnimationState advanced every Update by the frame's scaled time times
// timeScale. Initialize(true) rebuilds skeleton and state from scratch (a
// skin swap does this); an initial animation (designer field) starts looping
// on track 0 at each build. Without data the component is not valid and does
// nothing.
//
// Document fields: "skeletonData" (the SkeletonData JSON form), "skin",
// "flipX", "animation", "loop" (default true), "timeScale".

#include "platform/anim/AnimationState.h"
#include "platform/anim/Skeleton.h"
#include "platform/anim/SkeletonDataAsset.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/engine/render/Material.h"

#include <map>

#include <memory>
#include <string>
#include <vector>

namespace platform::anim {

class SkeletonAnimation : public engine::Behaviour {
public:
    SkeletonAnimation() = default;
    SkeletonAnimation(const SkeletonAnimation& other);

    const std::shared_ptr<SkeletonDataAsset>& skeletonDataAsset() const { return _asset; }
    void SetSkeletonDataAsset(std::shared_ptr<SkeletonDataAsset> asset) { _asset = std::move(asset); }
    const std::string& initialSkinName() const { return _initialSkinName; }
    void SetInitialSkinName(std::string name) { _initialSkinName = std::move(name); }
    bool initialFlipX() const { return _initialFlipX; }
    void SetInitialFlipX(bool flip) { _initialFlipX = flip; }
    const std::string& animationName() const { return _animationName; }
    void SetAnimationName(std::string name) { _animationName = std::move(name); }
    // Whether the initial animation loops (the document's "loop").
    bool loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }

    float timeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale; }

    // Materials drawn in place of others (shared material -> its stand-in),
    // kept across rebuilds: a tinted copy of a shared material, for one.
    using MaterialOverrides = std::map<std::shared_ptr<engine::Material>, std::shared_ptr<engine::Material>>;
    MaterialOverrides& customMaterialOverride() { return _materialOverrides; }
    const MaterialOverrides& customMaterialOverride() const { return _materialOverrides; }
    // The material drawn for `material`: its override, else itself.
    std::shared_ptr<engine::Material> DrawnMaterial(const std::shared_ptr<engine::Material>& material) const {
        auto found = _materialOverrides.find(material);
        return found != _materialOverrides.end() ? found->second : material;
    }

    // Built (has data); false before the first Initialize or without an asset.
    bool valid() const { return _state != nullptr; }
    // Set up (overwrite false): builds once and keeps a built state, with its
    // tracks and listeners. Reset (overwrite true): a fresh skeleton and state,
    // so every track entry and every listener of the old state is dropped. A
    // reset from a callback of this component's own Update keeps the old state
    // alive until that Update returns.
    void Initialize(bool overwrite);
    int buildCount() const { return _buildCount; }
    // nullptr while not valid.
    AnimationState* animationState() const { return _state.get(); }
    Skeleton* skeleton() const { return _skeleton.get(); }

    void ReadFields(const nlohmann::json& fields) override;

protected:
    void Awake() override;
    void Update() override;

private:
    void RetireBuilt();

    std::shared_ptr<SkeletonDataAsset> _asset;
    std::string _initialSkinName;
    bool _initialFlipX = false;
    std::string _animationName;
    bool _loop = true;
    float _timeScale = 1.0f;
    std::unique_ptr<Skeleton> _skeleton;
    std::unique_ptr<AnimationState> _state;
    int _buildCount = 0;
    MaterialOverrides _materialOverrides;
    bool _updating = false;
    std::unique_ptr<Skeleton> _retiredSkeleton;
    std::vector<std::unique_ptr<AnimationState>> _retiredStates;
};

// Registers "SkeletonAnimation" for scene and template documents.
void RegisterAnimComponents(engine::ComponentRegistry& registry);

}  // namespace platform::anim
