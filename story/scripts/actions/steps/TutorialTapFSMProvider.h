#pragma once
// Points at a tap drop 0.4 s after one is created. A drop destroyed before
// its step opens finishes the step without a window (once entered; before
// that the provider goes on listening for the next drop).

#include "story/scripts/actions/steps/TutorialStepProvider.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SubscriptionToken.h"
namespace level {
struct InteractableCreatedSignal;
struct InteractableDestroyedSignal;
}  // namespace level
namespace platform::signals {
class SignalBus;
}

namespace story {

class TutorialTapFSMProvider : public TutorialStepProvider {
public:
    void OnEnter() override;
    void OnUpdate(float deltaTime) override;
protected:
    void OnSetOption(platform::di::DiContainer& container) override;
    void OnDispose() override;

private:
    void OnCreated(const level::InteractableCreatedSignal& signal);
    void OnDestroyed(const level::InteractableDestroyedSignal& signal);
    void Listen();

    platform::signals::SignalBus* _signalBus = nullptr;
    platform::engine::ObjectRef<platform::engine::SceneObject> _object;
    const void* _remembered = nullptr;  // the drop's interactable, for its destruction
    float _wait = 0;
    bool _entered = false;
    platform::signals::SubscriptionToken _created;
    platform::signals::SubscriptionToken _destroyed;
};

}  // namespace story
