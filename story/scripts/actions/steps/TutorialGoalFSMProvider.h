#pragma once
// A goal step: the second spotlight on the goal panel's item of the
// target's goal tag. A target without a goal tag or panel item is a content error.

#include "story/scripts/actions/steps/TutorialStepProvider.h"

namespace ui {
class GamePlayPanel;
}

namespace story {

class TutorialGoalFSMProvider : public TutorialStepProvider {
public:
    void ReadFields(const nlohmann::json& fields) override;
    void OnEnter() override;
protected:
    void OnSetOption(platform::di::DiContainer& container) override;
    void OnDispose() override;

private:
    platform::fsm::FsmObject _targetGameObject;
    platform::fsm::FsmEnum<TutorialWindowEState> _enum{EnumNames<TutorialWindowEState>(), TutorialWindowEState::AnyClick};
    platform::fsm::FsmInt _arrow{0};
    ui::GamePlayPanel* _gamePlayPanel = nullptr;
};

}  // namespace story
