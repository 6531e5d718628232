/*
 * Connects the Bonuses developer command to the bonus and booster managers. The container builds
 * the handler from the types in Inject, commands arrive at OnDevModeCommand, and Dispose ends the
 * subscription kept in _listener. The bus, the window mirror and both managers are plain pointers
 * that this class does not delete, so they have to outlive its use of them.
 */
#pragma once
// Developer command Bonuses: closes the pause window, gives 10 more of every
// enabled bonus and booster, then asks the bonus panel to read the
// acceleration bonus again (UpdateBonusSignal). Other commands: nothing.

#include "devtools/devmode/DevModeCommandListener.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"

namespace meta {
class IBonusManager;
class IBoosterManager;
}  // namespace meta
namespace ui {
class GameWindowManagerMirror;
}

namespace devtools {

class DevModeBonusesHandler : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&, ui::GameWindowManagerMirror*,
                                        meta::IBonusManager*, meta::IBoosterManager*>;
    static constexpr int kCount = 10;

    // The pointer form allows a null bus: DevModeCommandListener::Listen then makes no
    // subscription.
    DevModeBonusesHandler(platform::signals::SignalBus* signalBus, ui::GameWindowManagerMirror* windowManagerMirror,
                          meta::IBonusManager* bonusManager, meta::IBoosterManager* boosterManager)
        : _signalBus(signalBus),
          _windowManagerMirror(windowManagerMirror),
          _bonusManager(bonusManager),
          _boosterManager(boosterManager) {}
    // Matches the argument types listed in Inject; it passes the bus on by address so that one
    // constructor fills the fields.
    DevModeBonusesHandler(platform::signals::SignalBus& signalBus, ui::GameWindowManagerMirror* windowManagerMirror,
                          meta::IBonusManager* bonusManager, meta::IBoosterManager* boosterManager)
        : DevModeBonusesHandler(&signalBus, windowManagerMirror, bonusManager, boosterManager) {}

    void Initialize() override;
    // Replaces the token with an empty one, so a second call changes nothing.
    void Dispose() override { _listener.Stop(); }

private:
    void OnDevModeCommand(const DevModeCommandSignal& signal);

    platform::signals::SignalBus* _signalBus;
    ui::GameWindowManagerMirror* _windowManagerMirror;
    meta::IBonusManager* _bonusManager;
    meta::IBoosterManager* _boosterManager;
    DevModeCommandListener _listener;
};

}  // namespace devtools
