#pragma once
// Blocks (true) or frees map input and every interface button, on enter.

#include "story/scripts/TutorialProviderAction.h"

namespace platform::signals {
class SignalBus;
}

namespace story {

class GameInputToggle : public TutorialProviderAction {
public:
    void ReadFields(const nlohmann::json& fields) override;
    void OnEnter() override;
protected:
    void OnSetOption(platform::di::DiContainer& container) override;
    void OnDispose() override;

private:
    platform::fsm::FsmBool _inputBlocked{false};
    platform::signals::SignalBus* _signalBus = nullptr;
};

}  // namespace story
