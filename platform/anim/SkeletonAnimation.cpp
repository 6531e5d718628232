/*
 * Builds a Skeleton and an AnimationState from the component's fields and advances the state each
 * Update. Initialize is the one place that builds; it first calls RetireBuilt, which parks the old
 * pair if Update is running, and Update's guard frees them when it ends.
 */
#include "platform/anim/SkeletonAnimation.h"

#include "platform/engine/scene/SceneJson.h"
#include "platform/engine/host/Time.h"

#include <nlohmann/json.hpp>

namespace platform::anim {

// Copies the settings only and shares the asset; the copy has no skeleton or state until its own
// Initialize.
SkeletonAnimation::SkeletonAnimation(const SkeletonAnimation& other)
    : engine::Behaviour(other),
      _asset(other._asset),
      _initialSkinName(other._initialSkinName),
      _initialFlipX(other._initialFlipX),
      _animationName(other._animationName),
      _loop(other._loop),
      _timeScale(other._timeScale) {}

void SkeletonAnimation::Initialize(bool overwrite) {
    if (valid() && !overwrite) return;
    RetireBuilt();
    if (!_asset) return;
    const SkeletonData& data = _asset->GetSkeletonData();
    // Built in locals: if an unknown skin or animation throws, both members stay empty and valid()
    // stays false.
    auto skeleton = std::make_unique<Skeleton>(&data);
    if (!_initialSkinName.empty()) skeleton->SetSkin(_initialSkinName);
    skeleton->SetFlipX(_initialFlipX);
    auto state = std::make_unique<AnimationState>(&data);
    if (!_animationName.empty()) state->SetAnimation(0, _animationName, _loop);
    _skeleton = std::move(skeleton);
    _state = std::move(state);
    ++_buildCount;
}

void SkeletonAnimation::RetireBuilt() {
    if (_updating && _state) {
        _retiredStates.push_back(std::move(_state));
        _retiredSkeleton = std::move(_skeleton);
    }
    _state.reset();
    _skeleton.reset();
}

void SkeletonAnimation::Awake() { Initialize(false); }

void SkeletonAnimation::Update() {
    if (!_state) return;
    struct Updating {
        SkeletonAnimation& owner;
        explicit Updating(SkeletonAnimation& o) : owner(o) { owner._updating = true; }
        ~Updating() {
            owner._updating = false;
            owner._retiredStates.clear();
            owner._retiredSkeleton.reset();
        }
    } updating(*this);
    AnimationState* state = _state.get();
    // This factor comes before the state's and the entry's own: a frame of 0.02 at 0.5 passes on
    // 0.01.
    state->Update(engine::Time::deltaTime() * _timeScale);
}

// Builds nothing: skin, flip, animation and loop count from the next Initialize, the time scale
// from the next Update.
void SkeletonAnimation::ReadFields(const nlohmann::json& fields) {
    if (auto it = fields.find("skeletonData"); it != fields.end()) {
        _asset = SkeletonDataAsset::FromData(SkeletonData::FromJson(*it));
    }
    engine::ReadField(fields, "skin", _initialSkinName);
    engine::ReadField(fields, "flipX", _initialFlipX);
    engine::ReadField(fields, "animation", _animationName);
    engine::ReadField(fields, "loop", _loop);
    engine::ReadField(fields, "timeScale", _timeScale);
}

void RegisterAnimComponents(engine::ComponentRegistry& registry) {
    registry.Register<SkeletonAnimation>("SkeletonAnimation");
}

}  // namespace platform::anim
