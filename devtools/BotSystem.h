#pragma once
// The developer's autoplay bot, in its least form: the flag that says it
// plays, and the two choices the developer menu's check boxes set through
// the developer commands AutoplayLoopLevel and AutoplayRestart (the first
// argument, a bool; a missing or other argument reads as false). Services
// that must keep out of its way (the clan loads) read the flag. Bound
// project-wide by BotSystemStandInInstaller until the bot is built.

#include "devtools/DevModeCommandSignal.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "platform/signals/SignalBus.h"
#include "platform/signals/SubscriptionToken.h"

namespace devtools {

class BotSystem : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&>;
    explicit BotSystem(platform::signals::SignalBus* signalBus = nullptr) : _signalBus(signalBus) {}
    explicit BotSystem(platform::signals::SignalBus& signalBus) : _signalBus(&signalBus) {}

    void Initialize() override {
        if (_signalBus == nullptr || !_signalBus->IsDeclared<DevModeCommandSignal>()) return;
        _command = _signalBus->Subscribe<DevModeCommandSignal>([this](const DevModeCommandSignal& signal) {
            const bool* on = signal.Args.empty() ? nullptr : std::any_cast<bool>(&signal.Args.front());
            if (signal.Command == DevModeCommandSignal::ECommand::AutoplayLoopLevel) _isOneLevelMode = on != nullptr && *on;
            if (signal.Command == DevModeCommandSignal::ECommand::AutoplayRestart) _isAutoRestart = on != nullptr && *on;
        });
    }
    void Dispose() override { _command = {}; }

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool enabled) { _isEnabled = enabled; }
    bool IsOneLevelMode() const { return _isOneLevelMode; }
    bool IsAutoRestart() const { return _isAutoRestart; }

private:
    platform::signals::SignalBus* _signalBus;
    bool _isEnabled = false;
    bool _isOneLevelMode = false;
    bool _isAutoRestart = false;
    platform::signals::SubscriptionToken _command;
};

}  // namespace devtools
