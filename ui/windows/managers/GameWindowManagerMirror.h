#pragma once
// The project-wide holder of the level scene's window manager that is loaded
// now: it keeps what GameWindowRegisterSignal announced last (none before
// the first level scene and after its context ended). Project-wide code that
// does not see the scene's bindings reaches that manager through it and
// checks GetManager() for none before use. Header-only: the game shell
// (app/), built before ui/, holds the mirrors too.

#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "platform/signals/SignalBus.h"
#include "platform/signals/SubscriptionToken.h"
#include "ui/windows/managers/GameWindowManager.h"
#include "ui/windows/managers/WindowRegisterSignals.h"

#include <memory>

namespace ui {

class GameWindowManagerMirror : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&>;
    explicit GameWindowManagerMirror(platform::signals::SignalBus& signalBus) : _signalBus(&signalBus) {}
    GameWindowManagerMirror() = default;  // hears nothing: set by hand in tests

    void Initialize() override {
        if (_signalBus == nullptr || !_signalBus->IsDeclared<GameWindowRegisterSignal>()) return;
        _registered = _signalBus->Subscribe<GameWindowRegisterSignal>(
            [this](const GameWindowRegisterSignal& signal) { OnGameWindowRegister(signal); });
    }
    void Dispose() override { _registered = {}; }

    void OnGameWindowRegister(const GameWindowRegisterSignal& signal) {
        _windowManager = signal.WindowManager;
        _windowManagerLife = _windowManager != nullptr ? _windowManager->Life() : std::weak_ptr<const void>{};
    }
    // The announced manager; none once it has been destroyed.
    GameWindowManager* GetManager() const { return _windowManagerLife.expired() ? nullptr : _windowManager; }

private:
    platform::signals::SignalBus* _signalBus = nullptr;
    GameWindowManager* _windowManager = nullptr;
    std::weak_ptr<const void> _windowManagerLife;
    platform::signals::SubscriptionToken _registered;
};

}  // namespace ui
