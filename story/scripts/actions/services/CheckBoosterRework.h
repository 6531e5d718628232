#pragma once
// A branch that always sends SendTrueEvent (SendFalseEvent is never sent).

#include "story/scripts/TutorialProviderAction.h"

namespace meta {
class IBoosterManager;
}

namespace story {

class CheckBoosterRework : public TutorialProviderAction {
public:
    void ReadFields(const nlohmann::json& fields) override;
    void OnEnter() override;
protected:
    void OnSetOption(platform::di::DiContainer& container) override;
    void OnDispose() override;

private:
    platform::fsm::FsmEvent _sendTrueEvent;
    platform::fsm::FsmEvent _sendFalseEvent;
    meta::IBoosterManager* _boosterManager = nullptr;
};

}  // namespace story
