#pragma once
// A resource step: shows the panel counter of the first resource the target
// requires while the step lasts, the second spotlight on it. A target
// requiring nothing, or a missing counter, is a content error.

#include "story/scripts/actions/steps/TutorialStepProvider.h"

namespace ui {
class GamePlayPanel;
}

namespace story {

class TutorialHintAndResourceFSMProvider : public TutorialStepProvider {
public:
    void ReadFields(const nlohmann::json& fields) override;
    void OnEnter() override;
protected:
    void OnSetOption(platform::di::DiContainer& container) override;
    void OnDispose() override;

private:
    platform::fsm::FsmObject _targetGameObject;
    platform::fsm::FsmEnum<TutorialWindowEState> _enum{EnumNames<TutorialWindowEState>(), TutorialWindowEState::Resource};
    platform::fsm::FsmInt _arrow{0};
    ui::GamePlayPanel* _gamePlayPanel = nullptr;
};

}  // namespace story
