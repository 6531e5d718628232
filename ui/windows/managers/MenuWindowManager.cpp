/*
 * Wraps the base manager's set-up and tear-down, each followed by a signal that carries this
 * manager first and null afterwards.
 */
#include "ui/windows/managers/MenuWindowManager.h"

#include "platform/signals/SignalBus.h"
#include "ui/windows/managers/WindowRegisterSignals.h"
#include "ui/menu/tabs/TabsManager.h"

namespace ui {

MenuWindowManager::MenuWindowManager(platform::di::DiContainer& container, platform::signals::SignalBus& signalBus,
                                     app::IGameStateSource& gameManager, app::GamePauseManager& gamePauseManager,
                                     platform::di::Lazy<TabsManager> tabsManager)
    : WindowManager(container, signalBus, gameManager, gamePauseManager), _tabsManager(std::move(tabsManager)) {
    SetPrimaryManager(false);
}

void MenuWindowManager::Initialize() {
    WindowManager::Initialize();
    _signalBus.Fire(MenuWindowRegisterSignal{this});
}

void MenuWindowManager::Dispose() {
    WindowManager::Dispose();
    // The base has already dropped its scene-unload subscription here, so a listener that reads
    // the null finds a manager that no longer reacts to unloads.
    _signalBus.Fire(MenuWindowRegisterSignal{nullptr});
}

}  // namespace ui
