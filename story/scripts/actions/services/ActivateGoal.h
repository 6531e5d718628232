#pragma once
// Reveals every goal of the level whose id is GoalTag (with the progress
// update announced); finishes at once.

#include "story/scripts/TutorialProviderAction.h"

namespace level {
class GoalManager;
}

namespace story {

class ActivateGoal : public TutorialProviderAction {
public:
    void ReadFields(const nlohmann::json& fields) override;
    void OnEnter() override;
protected:
    void OnSetOption(platform::di::DiContainer& container) override;
    void OnDispose() override;

private:
    platform::fsm::FsmString _goalTag;
    level::GoalManager* _goalManager = nullptr;
};

}  // namespace story
