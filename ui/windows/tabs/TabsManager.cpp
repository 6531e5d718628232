#include "ui/windows/tabs/TabsManager.h"

#include <algorithm>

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
    ActivateTabsOf(window);
}

IWindow& TabsManager::RegisterTab(ITab& tab, std::string_view pageClass) {
    AddTab(tab);
    return GetStandInWindow(pageClass);
}

void TabsManager::AddTab(ITab& tab) {
    if (std::find(_tabs.begin(), _tabs.end(), &tab) == _tabs.end()) _tabs.push_back(&tab);
}

void TabsManager::UnregisterTab(ITab& tab) { std::erase(_tabs, &tab); }

void TabsManager::ActivateTabsOf(const IWindow& page) {
    // A copy: a tab may leave while the others are told.
    const std::vector<ITab*> tabs = _tabs;
    for (ITab* tab : tabs) {
        if (std::find(_tabs.begin(), _tabs.end(), tab) == _tabs.end()) continue;
        if (&tab->GetWindow() == &page) {
            tab->Active();
        } else {
            tab->Deactive();
        }
    }
}

void TabsManager::HideShownExcept(const IWindow* page) {
    // A copy: a page's hide may show or register others.
    for (IWindow* shown : GetShowingWindows()) {
        if (shown != page) Hide(*shown);
    }
}

}  // namespace ui
