#pragma once
// After a won level: one continue on the win window per step walks it
// through its stages until it closes.

#include "devtools/bot/IBotBehaviour.h"
#include "platform/di/Inject.h"

namespace ui {
class GameWindowManagerMirror;
}

namespace devtools {

class VictoryBotBehaviour final : public IBotBehaviour {
public:
    using Interfaces = platform::di::Interfaces<IBotBehaviour>;
    using Inject = platform::di::Inject<ui::GameWindowManagerMirror&>;
    explicit VictoryBotBehaviour(ui::GameWindowManagerMirror& gameWindows) : _gameWindows(gameWindows) {}

    bool IsAllowedToRun(save::GameState state) override { return state == save::GameState::Victory; }
    void Step() override;

private:
    ui::GameWindowManagerMirror& _gameWindows;
};

}  // namespace devtools
