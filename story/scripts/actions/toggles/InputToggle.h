#pragma once
// Task prediction on (Multiclick) or off (Normal), in its first update.

#include "story/scripts/TutorialProviderAction.h"

namespace level {
class TaskManager;
}

namespace story {

class InputToggle : public TutorialProviderAction {
public:
    void ReadFields(const nlohmann::json& fields) override;
    void OnUpdate(float deltaTime) override;
protected:
    void OnSetOption(platform::di::DiContainer& container) override;
    void OnDispose() override;

private:
    platform::fsm::FsmBool _toggle;
    level::TaskManager* _taskPredictionProvider = nullptr;
};

}  // namespace story
