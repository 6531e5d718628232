#pragma once
// The window manager of the menu scene: made with the scene's context, it
// holds the menu's own windows (settings, rating, store sale, clans). Not
// the primary manager. Initialize announces it through
// MenuWindowRegisterSignal; Dispose announces none. The menu's tabs manager
// is resolved on the first GetTabsManager, not when this manager is built;
// the scene must bind one (its container checks that when it builds).

#include "platform/di/Lazy.h"
#include "ui/windows/managers/WindowManager.h"
#include "ui/menu/tabs/TabsManager.h"

namespace ui {

class MenuWindowManager : public WindowManager {
public:
    using Inject = platform::di::Inject<platform::di::DiContainer&, platform::signals::SignalBus&,
                                        app::IGameStateSource&, app::GamePauseManager&, platform::di::Lazy<TabsManager>>;
    MenuWindowManager(platform::di::DiContainer& container, platform::signals::SignalBus& signalBus,
                      app::IGameStateSource& gameManager, app::GamePauseManager& gamePauseManager,
                      platform::di::Lazy<TabsManager> tabsManager = {});

    void Initialize() override;
    void Dispose() override;
    TabsManager& GetTabsManager() const { return _tabsManager.Get(); }

private:
    platform::di::Lazy<TabsManager> _tabsManager;
};

}  // namespace ui
