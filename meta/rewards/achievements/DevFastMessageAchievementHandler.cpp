/*
 * Shows a message window naming the achievement for each AchievementUnlockedSignal that arrives
 * while developer mode is on.
 */
#include "meta/rewards/achievements/DevFastMessageAchievementHandler.h"

#include "devtools/devmode/DevModeManager.h"
#include "meta/rewards/achievements/AchievementSignals.h"
#include "platform/signals/SignalBus.h"
#include "ui/windows/dialogs/FastMessageWindow.h"
#include "ui/windows/managers/WindowManager.h"

#include <any>
#include <string>
#include <vector>

namespace meta {

DevFastMessageAchievementHandler::DevFastMessageAchievementHandler(platform::signals::SignalBus& signalBus,
                                                                   ui::WindowManager& windowManager,
                                                                   devtools::DevModeManager* devModeManager)
    : _windowManager(windowManager), _devModeManager(devModeManager) {
    _token = signalBus.Subscribe<AchievementUnlockedSignal>([this](const AchievementUnlockedSignal& signal) {
        // The flag is read at each unlock and not when subscribing, so switching the mode takes
        // effect from the next unlock. The null test comes first because the manager is optional.
        if (_devModeManager == nullptr || !_devModeManager->DevModeFlag) return;
        _windowManager.Show<ui::FastMessageWindow>({std::any(std::string("Achievement: ") + signal.AchievementId)});
    });
}

}  // namespace meta
