#pragma once
// The base of the game's script actions that resolve services: SetOption
// drops what an earlier one took (OnDispose) and resolves again
// (OnSetOption); Dispose calls OnDispose once. Subclasses keep their
// services as pointers (nullptr: unbound) and their subscriptions as
// tokens, and reset both in OnDispose.

#include "platform/fsm/FsmAction.h"
#include "story/scripts/ITutorialProvider.h"

namespace story {

class TutorialProviderAction : public platform::fsm::FsmAction, public ITutorialProvider {
public:
    void SetOption(platform::di::DiContainer& container) final {
        Dispose();
        _served = true;
        OnSetOption(container);
    }
    void Dispose() final {
        if (!_served) return;
        _served = false;
        OnDispose();
    }
    bool IsServed() const { return _served; }

protected:
    virtual void OnSetOption(platform::di::DiContainer& container) = 0;
    virtual void OnDispose() = 0;

private:
    bool _served = false;
};

}  // namespace story
