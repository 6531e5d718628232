#pragma once
// Tutorial mode on (Toggle) or off: task prediction, task cancelling and the
// hammer, fireworks and quick-resources slots, once the level settings are
// ready. AllowPause is read from the document and not acted on.

#include "story/scripts/TutorialProviderAction.h"

namespace level {
class LevelSettingsManager;
class TaskManager;
}  // namespace level
namespace meta {
class IBonusManager;
}
namespace platform::signals {
class SignalBus;
}

namespace story {

class TutorialModeToggle : public TutorialProviderAction {
public:
    void ReadFields(const nlohmann::json& fields) override;
    void OnUpdate(float deltaTime) override;

protected:
    void OnSetOption(platform::di::DiContainer& container) override;
    void OnDispose() override;

private:
    platform::fsm::FsmBool _toggle{false};
    platform::fsm::FsmBool _allowBonuses{false};
    platform::fsm::FsmBool _allowCancel{false};
    platform::fsm::FsmBool _allowPrediction{true};
    platform::fsm::FsmBool _allowPause{true};
    level::TaskManager* _taskManager = nullptr;
    level::LevelSettingsManager* _levelSettingsManager = nullptr;
    meta::IBonusManager* _bonusManager = nullptr;
    platform::signals::SignalBus* _signalBus = nullptr;
};

}  // namespace story
