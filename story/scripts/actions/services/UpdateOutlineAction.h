#pragma once
// Fires OutlineUpdatedSignal for every interactable of StateControllerArray
// (other elements are skipped); finishes at once.

#include "story/scripts/TutorialProviderAction.h"

namespace platform::signals {
class SignalBus;
}

namespace story {

class UpdateOutlineAction : public TutorialProviderAction {
public:
    void ReadFields(const nlohmann::json& fields) override;
    void OnEnter() override;
protected:
    void OnSetOption(platform::di::DiContainer& container) override;
    void OnDispose() override;

private:
    platform::fsm::FsmArray _stateControllerArray;
    platform::signals::SignalBus* _signalBus = nullptr;
};

}  // namespace story
