#pragma once
// On a HUD part that vanishes while a comics bubble or a tutorial step is
// open: ComicsOpenSignal makes it transparent and not interactive,
// ComicsCloseSignal brings it back. Its canvas group is added when missing.

#include "platform/engine/objects/Behaviour.h"
#include "platform/signals/SubscriptionToken.h"

namespace platform::signals {
class SignalBus;
}
namespace platform::ui {
class CanvasGroup;
}

namespace story {

class ComicsHiddenComponent : public platform::engine::Behaviour {
public:
    void Construct(platform::signals::SignalBus& signalBus);

private:
    void SetShown(bool shown);

    platform::signals::SignalBus* _signalBus = nullptr;
    platform::ui::CanvasGroup* _canvasGroup = nullptr;
    platform::signals::SubscriptionToken _open;
    platform::signals::SubscriptionToken _close;
};

}  // namespace story
