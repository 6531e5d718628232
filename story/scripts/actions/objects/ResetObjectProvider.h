#pragma once
// Takes TargetGameObject's fast-reset provider on enter (an entry without a
// target keeps the one of an earlier entry) and resets it at the first
// update at which a reset would change something, then finishes; without a
// provider (none remembered, or its object destroyed since) it finishes on
// enter.

#include "platform/engine/objects/ObjectRef.h"
#include "platform/fsm/FsmAction.h"

namespace level {
class IFastResetProvider;
}

namespace story {

class ResetObjectProvider : public platform::fsm::FsmAction {
public:
    void ReadFields(const nlohmann::json& fields) override;
    void OnEnter() override;
    void OnUpdate(float deltaTime) override;

private:
    level::IFastResetProvider* Provider() const;

    platform::fsm::FsmObject _targetGameObject;
    platform::engine::ObjectRef<level::IFastResetProvider> _provider;
};

}  // namespace story
