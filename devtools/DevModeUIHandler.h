#pragma once
// The developer 'hide UI' command: DevModeCommandSignal HideUI hides the
// interface (DevHideUISignal true); ShowUI turns the command off again when
// it is on (the pause button does, so the pause window never opens over a
// hidden interface), otherwise nothing. Bound project-wide.

#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "platform/signals/SubscriptionToken.h"

namespace platform::signals {
class SignalBus;
}

namespace devtools {

struct DevModeCommandSignal;

class DevModeUIHandler : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&>;

    explicit DevModeUIHandler(platform::signals::SignalBus& signalBus) : _signalBus(signalBus) {}

    void Initialize() override;
    void Dispose() override;

    void ShowUI();
    bool IsUIHidden() const { return _hidden; }

private:
    void OnDevModeCommand(const DevModeCommandSignal& signal);
    void SetHidden(bool hidden);

    platform::signals::SignalBus& _signalBus;
    platform::signals::SubscriptionToken _command;
    bool _hidden = false;
};

}  // namespace devtools
