#pragma once
// Cancels the task created for TargetGameObject (forced) and finishes; stays
// unfinished without an object.

#include "story/scripts/TutorialProviderAction.h"

namespace level {
class TaskManager;
}

namespace story {

class FSMForceTaskCancel : public TutorialProviderAction {
public:
    void ReadFields(const nlohmann::json& fields) override;
    void OnEnter() override;
protected:
    void OnSetOption(platform::di::DiContainer& container) override;
    void OnDispose() override;

private:
    platform::fsm::FsmObject _targetGameObject;
    level::TaskManager* _taskManager = nullptr;
};

}  // namespace story
