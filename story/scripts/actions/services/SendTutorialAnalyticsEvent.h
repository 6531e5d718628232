#pragma once
// Reports a tutorial start, step or finish to analytics under the text
// "level_{current level}_{part}" (TutorialText); finishes in its first update.

#include "story/scripts/TutorialProviderAction.h"

#include <string>

namespace analytics {
class AnalyticsGlobalContext;
class IGameAnalyticsGroup;
}

namespace story {

class SendTutorialAnalyticsEvent : public TutorialProviderAction {
public:
    void ReadFields(const nlohmann::json& fields) override;
    enum class eEventType { TutorialStart = 0, TutorialStep = 1, TutorialFinished = 2 };
    void OnUpdate(float deltaTime) override;
    // The tutorial type text for an id (none: "noid") on a level (1-based).
    static std::string TutorialText(const platform::fsm::FsmString& tutorialId, int level);
protected:
    void OnSetOption(platform::di::DiContainer& container) override;
    void OnDispose() override;

private:
    platform::fsm::FsmEnum<eEventType> _eventType{{"TutorialStart", "TutorialStep", "TutorialFinished"}};
    platform::fsm::FsmInt _stepIndex{0};
    platform::fsm::FsmString _tutorialId;
    analytics::IGameAnalyticsGroup* _analytics = nullptr;
    analytics::AnalyticsGlobalContext* _globalContext = nullptr;
};

}  // namespace story
