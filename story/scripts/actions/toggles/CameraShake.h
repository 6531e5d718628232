/*
 * Takes the shake length from the step's JSON fields and the signal bus from the container, then
 * on entry sends one signal and finishes without waiting for the shake.
 */
#pragma once
// Shakes the camera for ShakeTime seconds, on enter.

#include "story/scripts/TutorialProviderAction.h"

namespace platform::signals {
class SignalBus;
}

namespace story {

class CameraShake : public TutorialProviderAction {
public:
    void ReadFields(const nlohmann::json& fields) override;
    void OnEnter() override;
protected:
    void OnSetOption(platform::di::DiContainer& container) override;
    void OnDispose() override;

private:
    platform::fsm::FsmFloat _shakeTime{1.0f};
    platform::signals::SignalBus* _signalBus = nullptr;
};

}  // namespace story
