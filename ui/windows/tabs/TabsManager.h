#pragma once
// The window manager of the menu's bottom tab pages: not the primary
// manager; showing a page, by reference or by type, first hides the pages
// it showed so far, so one page shows at a time. The pages and the pager's
// slide come with the menu's tabs.

#include "ui/windows/managers/WindowManager.h"

namespace ui {

class TabsManager : public WindowManager {
public:
    using Inject = WindowManager::Inject;
    TabsManager(platform::di::DiContainer& container, platform::signals::SignalBus& signalBus,
                app::IGameStateSource& gameManager, app::GamePauseManager& gamePauseManager);

    void Show(IWindow& window, std::vector<std::any> args = {}) override;
    template <class T>
    void Show(std::vector<std::any> args = {}) {
        HideShownExcept(&GetWindow<T>());
        WindowManager::Show<T>(std::move(args));
    }

private:
    void HideShownExcept(const IWindow* page);
};

}  // namespace ui
