#pragma once
// Runs the bot's behaviours, in binding order, each whose IsAllowedToRun
// accepts the game state read again just before it (so a behaviour that
// changes the state affects the ones after it in the same step). None stops
// the others.

#include "devtools/bot/IBotBehaviour.h"
#include "platform/di/Inject.h"

#include <vector>

namespace app {
class IGameStateSource;
}

namespace devtools {

class BotController {
public:
    using Inject = platform::di::Inject<platform::di::All<IBotBehaviour>, app::IGameStateSource&>;
    BotController(std::vector<IBotBehaviour*> behaviours, app::IGameStateSource& gameManager);

    void Step();
    // Gives the first menu behaviour the level it replays (-1: none).
    void ReplayLevel(int level);
    const std::vector<IBotBehaviour*>& Behaviours() const { return _behaviours; }

private:
    std::vector<IBotBehaviour*> _behaviours;
    app::IGameStateSource& _gameManager;
};

}  // namespace devtools
