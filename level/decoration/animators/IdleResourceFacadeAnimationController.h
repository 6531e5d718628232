#pragma once
// A building facade whose idle loop shows whether a resource is in stock:
// from the start it loops _idleAnimName; on every resource change it sets
// anew _idleAnimNameWithResource while at least _minResourceCount of
// _resourceType are in stock, else _idleAnimName.

#include "level/tasks/records/EResourceType.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/signals/SubscriptionToken.h"

#include <string>

namespace platform::anim {
class SkeletonAnimation;
}
namespace platform::signals {
class SignalBus;
}

namespace level {

class ResourceManager;

class IdleResourceFacadeAnimationController : public platform::engine::Behaviour {
public:
    platform::anim::SkeletonAnimation* _skeleton = nullptr;
    std::string _idleAnimName;
    std::string _idleAnimNameWithResource;
    EResourceType _resourceType{};
    int _minResourceCount = 1;

    void Construct(platform::signals::SignalBus& signalBus, ResourceManager& resourceManager);
    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void Start() override;
    void OnDestroy() override { _token.Reset(); }

private:
    void SetIdle(const std::string& name);

    platform::signals::SignalBus* _signalBus = nullptr;
    ResourceManager* _resourceManager = nullptr;
    platform::signals::SubscriptionToken _token;
};

}  // namespace level
