#pragma once
// The window manager of a level scene: made with the scene's context, it
// holds the level's own windows (pause, exit, win, fail, tutorial overlay,
// comics bubbles). Not the primary manager. Initialize announces it through
// GameWindowRegisterSignal; Dispose announces none.

#include "ui/windows/managers/WindowManager.h"

namespace ui {

class GameWindowManager : public WindowManager {
public:
    using Inject = WindowManager::Inject;
    GameWindowManager(platform::di::DiContainer& container, platform::signals::SignalBus& signalBus,
                      app::IGameStateSource& gameManager, app::GamePauseManager& gamePauseManager);

    void Initialize() override;
    void Dispose() override;
};

}  // namespace ui
