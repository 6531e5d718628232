#include "ui/windows/tabs/TabsManager.h"

namespace ui {

TabsManager::TabsManager(platform::di::DiContainer& container, platform::signals::SignalBus& signalBus,
                         app::IGameStateSource& gameManager, app::GamePauseManager& gamePauseManager)
    : WindowManager(container, signalBus, gameManager, gamePauseManager) {
    SetPrimaryManager(false);
}

void TabsManager::Show(IWindow& window, std::vector<std::any> args) {
    if (!IsRegistered(window)) {
        WindowManager::Show(window, std::move(args));  // throws: nothing is hidden for a stranger
        return;
    }
    HideShownExcept(&window);
    WindowManager::Show(window, std::move(args));
}

void TabsManager::HideShownExcept(const IWindow* page) {
    // A copy: a page's hide may show or register others.
    for (IWindow* shown : GetShowingWindows()) {
        if (shown != page) Hide(*shown);
    }
}

}  // namespace ui
