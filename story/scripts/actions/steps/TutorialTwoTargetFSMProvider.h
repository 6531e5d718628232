#pragma once
// A step on one object with a second spotlight on another's position.

#include "story/scripts/actions/steps/TutorialStepProvider.h"


namespace story {

class TutorialTwoTargetFSMProvider : public TutorialStepProvider {
public:
    void ReadFields(const nlohmann::json& fields) override;
    void OnEnter() override;
protected:
    void OnSetOption(platform::di::DiContainer& container) override;
    void OnDispose() override;

private:
    platform::fsm::FsmObject _oneTargetGameObject;
    platform::fsm::FsmObject _twoTargetGameObject;
    platform::fsm::FsmEnum<TutorialWindowEState> _enum{EnumNames<TutorialWindowEState>(), TutorialWindowEState::AnyClick};
};

}  // namespace story
