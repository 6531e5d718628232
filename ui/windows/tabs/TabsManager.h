#pragma once
// The window manager of the menu's bottom tab pages: not the primary
// manager; showing a page, by reference or by type, first hides the pages
// it showed so far, so one page shows at a time, and then makes the tab of
// that page active and every other registered tab inactive. A tab registers
// with its page (RegisterTab); a tab removed from the manager (its button
// destroyed) is never called again. The pager's slide comes with the menu's
// tabs.

#include "ui/windows/managers/WindowManager.h"
#include "ui/windows/tabs/ITab.h"

#include <vector>

namespace ui {

class TabsManager : public WindowManager {
public:
    using Inject = WindowManager::Inject;
    TabsManager(platform::di::DiContainer& container, platform::signals::SignalBus& signalBus,
                app::IGameStateSource& gameManager, app::GamePauseManager& gamePauseManager);

    void Show(IWindow& window, std::vector<std::any> args = {}) override;
    template <class T>
    void Show(std::vector<std::any> args = {}) {
        Show(PageOf<T>(), std::move(args));
    }

    // Adds the tab and answers the page of type T (its stand-in while the
    // class is not installed).
    template <class T>
    IWindow& RegisterTab(ITab& tab) {
        AddTab(tab);
        return PageOf<T>();
    }
    // The same for a page known only by its class name: its stand-in.
    IWindow& RegisterTab(ITab& tab, std::string_view pageClass);
    void UnregisterTab(ITab& tab);

    // The page of type T: the registered or bound one, else its stand-in.
    template <class T>
    IWindow& PageOf() {
        return WindowOf<T>();
    }

private:
    void HideShownExcept(const IWindow* page);
    void AddTab(ITab& tab);
    void ActivateTabsOf(const IWindow& page);

    std::vector<ITab*> _tabs;
};

}  // namespace ui
