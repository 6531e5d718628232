#pragma once
// Fires GoalEventSignal {GoalEvent, no target, UnHideHiddenGoal} when
// GoalEvent is set; finishes at once.

#include "story/scripts/TutorialProviderAction.h"

namespace platform::signals {
class SignalBus;
}

namespace story {

class FSMGoalEventCompleted : public TutorialProviderAction {
public:
    void ReadFields(const nlohmann::json& fields) override;
    void OnEnter() override;
protected:
    void OnSetOption(platform::di::DiContainer& container) override;
    void OnDispose() override;

private:
    platform::fsm::FsmString _goalEvent;
    platform::fsm::FsmBool _unHideHiddenGoal{true};
    platform::signals::SignalBus* _signalBus = nullptr;
};

}  // namespace story
