#pragma once
// A step on the stars: text and arrow only.

#include "story/scripts/actions/steps/TutorialStepProvider.h"


namespace story {

class TutorialStarFSMProvider : public TutorialStepProvider {
public:
    void ReadFields(const nlohmann::json& fields) override;
    void OnEnter() override;
protected:
    void OnSetOption(platform::di::DiContainer& container) override;
    void OnDispose() override;

private:
    platform::fsm::FsmInt _arrow{3};
};

}  // namespace story
