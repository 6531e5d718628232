#pragma once
// Resumes and enables (Toggle) or cancels and disables every bonus slot
// unlocked at the current level, once the level settings are ready.

#include "story/scripts/TutorialProviderAction.h"

namespace level {
class LevelSettingsManager;
}
namespace meta {
class IBonusManager;
}
namespace platform::signals {
class SignalBus;
}

namespace story {

class TutorialBonusToggle : public TutorialProviderAction {
public:
    void ReadFields(const nlohmann::json& fields) override;
    void OnUpdate(float deltaTime) override;

protected:
    void OnSetOption(platform::di::DiContainer& container) override;
    void OnDispose() override;

private:
    platform::fsm::FsmBool _toggle{true};
    level::LevelSettingsManager* _levelSettingsManager = nullptr;
    meta::IBonusManager* _bonusManager = nullptr;
    platform::signals::SignalBus* _signalBus = nullptr;
};

}  // namespace story
