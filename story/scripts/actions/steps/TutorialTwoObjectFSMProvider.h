#pragma once
// A step on two objects, both tapped (IsTargetClick) or any tap.

#include "story/scripts/actions/steps/TutorialStepProvider.h"


namespace story {

class TutorialTwoObjectFSMProvider : public TutorialStepProvider {
public:
    void ReadFields(const nlohmann::json& fields) override;
    void OnEnter() override;
protected:
    void OnSetOption(platform::di::DiContainer& container) override;
    void OnDispose() override;

private:
    platform::fsm::FsmObject _firstTargetGameObject;
    platform::fsm::FsmObject _secondTargetGameObject;
    platform::fsm::FsmBool _isTargetClick{true};
    platform::fsm::FsmInt _firstArrow{0};
    platform::fsm::FsmInt _secondArrow{0};
};

}  // namespace story
