#pragma once
// The subscription every developer command handler keeps: made in Initialize
// when the bus has the command signal, dropped in Dispose (tolerant: a
// handler disposed twice, or never initialised, drops nothing).

#include "devtools/DevModeCommandSignal.h"
#include "platform/signals/SignalBus.h"
#include "platform/signals/SubscriptionToken.h"

#include <utility>

namespace devtools {

class DevModeCommandListener {
public:
    template <class F>
    void Listen(platform::signals::SignalBus* bus, F&& onCommand) {
        if (bus == nullptr || !bus->IsDeclared<DevModeCommandSignal>()) return;
        _token = bus->Subscribe<DevModeCommandSignal>(std::forward<F>(onCommand));
    }
    void Stop() { _token = {}; }

private:
    platform::signals::SubscriptionToken _token;
};

}  // namespace devtools
