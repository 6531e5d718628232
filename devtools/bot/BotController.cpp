/*
 * Drives the bot one step at a time, letting each behaviour judge the current game state, and
 * hands a replay level to the menu behaviour.
 */
#include "devtools/bot/BotController.h"

#include "app/flow/IGameStateSource.h"
#include "devtools/bot/MenuBotBehaviour.h"

namespace devtools {

BotController::BotController(std::vector<IBotBehaviour*> behaviours, app::IGameStateSource& gameManager)
    : _behaviours(std::move(behaviours)), _gameManager(gameManager) {}

void BotController::Step() {
    for (IBotBehaviour* behaviour : _behaviours) {
        if (behaviour->IsAllowedToRun(_gameManager.GetCurrentState())) behaviour->Step();
    }
}

void BotController::ReplayLevel(int level) {
    for (IBotBehaviour* behaviour : _behaviours) {
        if (auto* menu = dynamic_cast<MenuBotBehaviour*>(behaviour)) {
            menu->SetReplayLevel(level);
            // Later menu behaviours keep their level; when the list holds none, the call does
            // nothing.
            return;
        }
    }
}

}  // namespace devtools
