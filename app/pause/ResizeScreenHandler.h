#pragma once
// Announces a change of the screen size: remembers the size at construction
// and, in each late tick, fires ResizeScreenSignal when the width or the
// height differs from the remembered pair, then remembers the new pair.

#include "platform/di/ILateTickable.h"
#include "platform/di/Inject.h"
#include "platform/signals/SignalBus.h"

#include <utility>

namespace app {

class ResizeScreenHandler : public platform::di::ILateTickable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::ILateTickable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&>;
    explicit ResizeScreenHandler(platform::signals::SignalBus& signalBus);

    void LateTick() override;

private:
    platform::signals::SignalBus& _signalBus;
    std::pair<int, int> _currentSize;
};

}  // namespace app
