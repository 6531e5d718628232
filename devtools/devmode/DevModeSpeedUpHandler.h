#pragma once
// Developer command SpeedUp (project context, bound by the game manager's
// installer in developer builds): steps the engine's time scale through 1,
// 1.25, 1.5 and 2 (the first command gives 1.25) and, when the command
// carries the button as a scene component, shows "x" and the speed on the
// first text of the button or its children. The scale is kept across levels
// and scenes. Other commands: nothing.

#include "devtools/devmode/DevModeCommandListener.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"

#include <array>

namespace devtools {

class DevModeSpeedUpHandler : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&>;

    explicit DevModeSpeedUpHandler(platform::signals::SignalBus* signalBus) : _signalBus(signalBus) {}
    explicit DevModeSpeedUpHandler(platform::signals::SignalBus& signalBus) : _signalBus(&signalBus) {}

    void Initialize() override;
    // Tolerant as every handler's: nothing to drop is no error.
    void Dispose() override { _listener.Stop(); }

    float CurrentSpeed() const { return _speeds[static_cast<std::size_t>(_speedIndex)]; }

private:
    void OnDevModeCommand(const DevModeCommandSignal& signal);

    platform::signals::SignalBus* _signalBus;
    std::array<float, 4> _speeds{1.0f, 1.25f, 1.5f, 2.0f};
    int _speedIndex = 0;
    DevModeCommandListener _listener;
};

}  // namespace devtools
