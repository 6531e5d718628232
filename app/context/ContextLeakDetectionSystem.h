#pragma once
// Checks that the menu and level scene contexts are released. On
// GameStateChangedSignal: entering Menu with more than 2 live level markers
// logs the error "Game context leaking!"; entering LevelLoading with more
// than 2 live menu markers logs "Menu context leaking!", and always traces
// the context report and one "{type} - {count}" line per signal type with
// subscriptions on the project bus. Initialize subscribes, Dispose
// unsubscribes.

#include "app/flow/GameSignals.h"
#include "core/logging/LogSystem.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "platform/signals/SignalBus.h"

namespace app {

class ContextLeakDetectionSystem : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&, core::LogSystem*>;
    ContextLeakDetectionSystem(platform::signals::SignalBus& signalBus, core::LogSystem* logSystem)
        : _signalBus(signalBus), _logSystem(logSystem) {}

    void Initialize() override;
    void Dispose() override;

private:
    void OnGameStateChanged(const GameStateChangedSignalPtr& signal);

    platform::signals::SignalBus& _signalBus;
    core::LogSystem* _logSystem;
    bool _subscribed = false;
};

}  // namespace app
