/*
 * Switches a skeleton between two looping idle animations according to the stock of one resource.
 * Construct only stores the bus and the manager; Start finds the skeleton, subscribes and sets the
 * first loop. Later changes come through the signal handler, and both paths end in SetIdle.
 */
#include "level/decoration/animators/IdleResourceFacadeAnimationController.h"

#include "level/tasks/resources/ResourceChangedSignal.h"
#include "level/tasks/resources/ResourceManager.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/signals/SignalBus.h"

namespace level {

void IdleResourceFacadeAnimationController::Construct(platform::signals::SignalBus& signalBus,
                                                      ResourceManager& resourceManager) {
    _signalBus = &signalBus;
    _resourceManager = &resourceManager;
}

void IdleResourceFacadeAnimationController::Start() {
    if (_skeleton == nullptr) _skeleton = GetComponent<platform::anim::SkeletonAnimation>();
    if (_signalBus != nullptr) {
        _token = _signalBus->Subscribe<ResourceChangedSignal>([this](const ResourceChangedSignal&) {
            // The signal serves only as a prompt: the stock is read from the manager, so a change
            // of another resource leads to the same check.
            const bool stocked =
                _resourceManager != nullptr && _resourceManager->HasResource(_resourceType, _minResourceCount);
            SetIdle(stocked ? _idleAnimNameWithResource : _idleAnimName);
        });
    }
    SetIdle(_idleAnimName);
}

// Sets the loop on track 0 without comparing it with the current one, so a repeated name is set
// again too. A skeleton that is not yet valid is initialised first, since the state is needed
// here.
void IdleResourceFacadeAnimationController::SetIdle(const std::string& name) {
    if (_skeleton == nullptr) return;
    if (!_skeleton->valid()) _skeleton->Initialize(false);
    if (auto* state = _skeleton->animationState()) state->SetAnimation(0, name, true);
}

void IdleResourceFacadeAnimationController::DescribeFields(platform::engine::FieldVisitor& fields) {
    fields.Field("_skeleton", _skeleton);
    fields.Field("_idleAnimName", _idleAnimName);
    fields.Field("_idleAnimNameWithResource", _idleAnimNameWithResource);
    fields.Field("_resourceType", _resourceType);
    fields.Field("_minResourceCount", _minResourceCount);
}

}  // namespace level
