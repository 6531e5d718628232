#pragma once
// Waits until the object is lit or needs no light; a missing controller
// finishes the wait on its first update.

#include "story/scripts/TutorialProviderAction.h"
#include "story/scripts/actions/waits/KeptComponent.h"
namespace level {
class StateController;
}

namespace story {

class WaitLightForObject : public TutorialProviderAction {
public:
    void ReadFields(const nlohmann::json& fields) override;
    void OnEnter() override;
    void OnUpdate(float deltaTime) override;
protected:
    void OnSetOption(platform::di::DiContainer& container) override;
    void OnDispose() override;

private:
    platform::fsm::FsmObject _gameObject;
    KeptComponent<level::StateController> _controller;
};

}  // namespace story
