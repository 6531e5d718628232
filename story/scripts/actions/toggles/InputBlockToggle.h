#pragma once
// Blocks (true) or allows taps on map objects and empty ground, on enter.

#include "story/scripts/TutorialProviderAction.h"

namespace platform::signals {
class SignalBus;
}

namespace story {

class InputBlockToggle : public TutorialProviderAction {
public:
    void ReadFields(const nlohmann::json& fields) override;
    void OnEnter() override;
protected:
    void OnSetOption(platform::di::DiContainer& container) override;
    void OnDispose() override;

private:
    platform::fsm::FsmBool _toggle{false};
    platform::signals::SignalBus* _signalBus = nullptr;
};

}  // namespace story
