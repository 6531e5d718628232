#pragma once
// Shows or hides every cooldown bar, resolving their manager when it acts.

#include "story/scripts/TutorialProviderAction.h"


namespace story {

class ToggleUIElements : public TutorialProviderAction {
public:
    void ReadFields(const nlohmann::json& fields) override;
    void OnUpdate(float deltaTime) override;
protected:
    void OnSetOption(platform::di::DiContainer& container) override;
    void OnDispose() override;

private:
    platform::fsm::FsmBool _toggleCooldownBars;
    platform::di::DiContainer* _container = nullptr;
};

}  // namespace story
