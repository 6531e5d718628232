#pragma once
// The home tab's booster tutorial: when the Home tab opens and the player's
// current level L is the first one a pre-level booster (or else an in-level
// bonus) is unlocked after (its UnlockLevel is L - 1), the offer window opens
// in its Unlock state for it, with three granted first if the player holds
// none. Nothing subscribes it to TabWindowOpenedSignal yet: its initialise
// and dispose steps are empty, so the reaction is not part of the running
// game until a home screen connects it.

#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"

namespace analytics {
class IGameAnalyticsGroup;
}
namespace platform::signals {
class SignalBus;
}
namespace save {
class ISaveManager;
}
namespace ui {
class WindowManager;
struct TabWindowOpenedSignal;
}  // namespace ui

namespace meta {

class IBonusManager;
class IBoosterManager;

class MenuTutorialHandler : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<ui::WindowManager&, IBoosterManager*, IBonusManager*,
                                        platform::signals::SignalBus&, save::ISaveManager*,
                                        analytics::IGameAnalyticsGroup*>;
    MenuTutorialHandler(ui::WindowManager& windowManager, IBoosterManager* boosterManager, IBonusManager* bonusManager,
                        platform::signals::SignalBus& signalBus, save::ISaveManager* saveManager,
                        analytics::IGameAnalyticsGroup* analytics)
        : _windowManager(windowManager),
          _boosterManager(boosterManager),
          _bonusManager(bonusManager),
          _signalBus(signalBus),
          _saveManager(saveManager),
          _analytics(analytics) {}

    void Initialize() override {}
    void Dispose() override {}

    // The reaction to a tab page shown.
    void OnTabWindowOpened(const ui::TabWindowOpenedSignal& signal);

private:
    ui::WindowManager& _windowManager;
    IBoosterManager* _boosterManager;
    IBonusManager* _bonusManager;
    platform::signals::SignalBus& _signalBus;
    save::ISaveManager* _saveManager;
    analytics::IGameAnalyticsGroup* _analytics;
};

}  // namespace meta
