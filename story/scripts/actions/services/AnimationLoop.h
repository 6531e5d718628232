#pragma once
// Fires AnimationLoopSignal (map decorations switch to their looping
// animation); finishes at once.

#include "story/scripts/TutorialProviderAction.h"

namespace platform::signals {
class SignalBus;
}

namespace story {

class AnimationLoop : public TutorialProviderAction {
public:
    void ReadFields(const nlohmann::json& fields) override;
    void OnEnter() override;
protected:
    void OnSetOption(platform::di::DiContainer& container) override;
    void OnDispose() override;

private:
    platform::signals::SignalBus* _signalBus = nullptr;
};

}  // namespace story
