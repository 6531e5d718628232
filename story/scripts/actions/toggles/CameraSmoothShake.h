#pragma once
// A smooth camera shake of SmoothShakeTime seconds and SmoothShakeIntensity, on enter.

#include "story/scripts/TutorialProviderAction.h"

namespace platform::signals {
class SignalBus;
}

namespace story {

class CameraSmoothShake : public TutorialProviderAction {
public:
    void ReadFields(const nlohmann::json& fields) override;
    void OnEnter() override;
protected:
    void OnSetOption(platform::di::DiContainer& container) override;
    void OnDispose() override;

private:
    platform::fsm::FsmFloat _smoothShakeTime{3.0f};
    platform::fsm::FsmFloat _smoothShakeIntensity{0.5f};
    platform::signals::SignalBus* _signalBus = nullptr;
};

}  // namespace story
