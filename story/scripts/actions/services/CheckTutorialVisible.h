#pragma once
// Finishes only when TutorialId is set and the profile has not yet recorded
// that tutorial as shown; otherwise it stays unfinished, so the script stops
// in this state (a tutorial plays once per profile with SetTutorialVisible).

#include "story/scripts/TutorialProviderAction.h"

namespace save {
class ISaveManager;
}

namespace story {

class CheckTutorialVisible : public TutorialProviderAction {
public:
    void ReadFields(const nlohmann::json& fields) override;
    void OnEnter() override;
protected:
    void OnSetOption(platform::di::DiContainer& container) override;
    void OnDispose() override;

private:
    platform::fsm::FsmString _tutorialId;
    save::ISaveManager* _saveManager = nullptr;
};

}  // namespace story
