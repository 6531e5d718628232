#pragma once
// After a lost level: closes the briefing the fail shows, which takes the
// game back to the menu.

#include "devtools/bot/IBotBehaviour.h"
#include "platform/di/Inject.h"

namespace ui {
class WindowManager;
}

namespace devtools {

class GameOverBotBehaviour final : public IBotBehaviour {
public:
    using Interfaces = platform::di::Interfaces<IBotBehaviour>;
    using Inject = platform::di::Inject<ui::WindowManager&>;
    explicit GameOverBotBehaviour(ui::WindowManager& windowManager) : _windowManager(windowManager) {}

    bool IsAllowedToRun(save::GameState state) override { return state == save::GameState::GameOver; }
    void Step() override;

private:
    ui::WindowManager& _windowManager;
};

}  // namespace devtools
