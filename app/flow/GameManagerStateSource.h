/*
 * Forwards each state query to GameManager and keeps no copy, so an answer reflects the manager at
 * the moment of the call.
 */
#pragma once
// IGameStateSource backed by the project's GameManager.

#include "app/flow/GameManager.h"
#include "app/flow/IGameStateSource.h"
#include "platform/di/Inject.h"

namespace app {

class GameManagerStateSource : public IGameStateSource {
public:
    using Inject = platform::di::Inject<GameManager&>;
    explicit GameManagerStateSource(GameManager& gameManager) : _gameManager(gameManager) {}

    save::GameState GetCurrentState() const override { return _gameManager.GetCurrentState(); }
    // Overridden because the interface's default would always answer Empty.
    save::GameState GetPreviousState() const override { return _gameManager.GetPreviousState(); }
    GameStateEntity* GetCurrentStateEntity() const override { return _gameManager.GetCurrentStateEntity(); }

private:
    // Not owned: GameManager must outlive this object.
    GameManager& _gameManager;
};

}  // namespace app
