#pragma once
// Records TutorialId as shown in the profile and asks for a save at the end
// of the frame, then finishes; stays unfinished without an id.

#include "story/scripts/TutorialProviderAction.h"

namespace save {
class ISaveManager;
}

namespace story {

class SetTutorialVisible : public TutorialProviderAction {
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
