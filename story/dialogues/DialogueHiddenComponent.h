#pragma once
// On a part of the screen that vanishes while a dialogue shows:
// DialogueWindowChangedSignal true makes it transparent and not
// interactive, false brings it back. Its canvas group is added when missing.

#include "platform/engine/objects/Behaviour.h"
#include "platform/signals/SubscriptionToken.h"

namespace platform::signals {
class SignalBus;
}
namespace platform::ui {
class CanvasGroup;
}

namespace story {

class DialogueHiddenComponent : public platform::engine::Behaviour {
public:
    void Construct(platform::signals::SignalBus& signalBus);

private:
    platform::signals::SignalBus* _signalBus = nullptr;
    platform::ui::CanvasGroup* _canvasGroup = nullptr;
    platform::signals::SubscriptionToken _changed;
};

}  // namespace story
