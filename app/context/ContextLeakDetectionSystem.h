#pragma once
// Checks that the menu and level scene contexts are released. On
// GameStateChangedSignal: entering Menu with more than 2 live level markers
// logs the error "Game context leaking!"; entering LevelLoading with more
// than 2 live menu markers logs "Menu context leaking!", and always traces
// the context report; the text of one "{type} - {count}" line per signal
// type with subscriptions on the project bus follows it only when the
// settings ask for it (a diagnosis of leaks: it is long). Initialize
// subscribes, Dispose unsubscribes.

#include "app/flow/GameSignals.h"
#include "core/logging/LogSystem.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "platform/signals/SignalBus.h"

namespace app {

class ContextLeakDetectionSystem : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    struct Settings {
        // Trace the subscriptions of each signal type at every level load.
        bool SignalCounts = false;
    };

    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&, core::LogSystem*, const Settings*>;
    ContextLeakDetectionSystem(platform::signals::SignalBus& signalBus, core::LogSystem* logSystem,
                               const Settings* settings = nullptr)
        : _signalBus(signalBus), _logSystem(logSystem), _settings(settings != nullptr ? *settings : Settings{}) {}

    void Initialize() override;
    void Dispose() override;

private:
    void OnGameStateChanged(const GameStateChangedSignalPtr& signal);

    platform::signals::SignalBus& _signalBus;
    core::LogSystem* _logSystem;
    Settings _settings;
    bool _subscribed = false;
};

}  // namespace app
