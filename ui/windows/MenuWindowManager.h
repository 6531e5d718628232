#pragma once
// The window manager of the menu scene: made with the scene's context, it
// holds the menu's own windows (settings, rating, store sale, clans). Not
// the primary manager. Initialize announces it through
// MenuWindowRegisterSignal; Dispose announces none.

#include "ui/windows/WindowManager.h"

namespace ui {

class MenuWindowManager : public WindowManager {
public:
    using Inject = WindowManager::Inject;
    MenuWindowManager(platform::di::DiContainer& container, platform::signals::SignalBus& signalBus,
                      app::IGameStateSource& gameManager, app::GamePauseManager& gamePauseManager);

    void Initialize() override;
    void Dispose() override;
};

}  // namespace ui
