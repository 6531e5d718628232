#pragma once
// Fires LevelTimerStopSignal {Stop}: true stops, false resumes the level
// timer; finishes at once.

#include "story/scripts/TutorialProviderAction.h"

namespace platform::signals {
class SignalBus;
}

namespace story {

class StopLevelTimer : public TutorialProviderAction {
public:
    void ReadFields(const nlohmann::json& fields) override;
    void OnEnter() override;
protected:
    void OnSetOption(platform::di::DiContainer& container) override;
    void OnDispose() override;

private:
    platform::fsm::FsmBool _stop{false};
    platform::signals::SignalBus* _signalBus = nullptr;
};

}  // namespace story
