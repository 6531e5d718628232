#pragma once
// The first state after the boot. Start initialises four profile values
// (each written only when absent): current level 0, last playing time and
// the lives record's LastRestoreTime from the server clock, last game state
// Empty. Tick, while not ready, waits until the scene manager is initialised
// and idle and the ad system is ready, then marks ready and changes to Menu.
// Without a scene manager (flows tested alone) it never leaves.

#include "app/flow/GameStateEntity.h"
#include "app/scenes/SceneManager.h"
#include "meta/store/IAdSystem.h"
#include "online/backend/INetworkTimeManager.h"
#include "save/ISaveManager.h"
#include "platform/di/Inject.h"
#include "platform/di/PlaceholderFactory.h"

namespace app {

class GameManager;

class EmptyState : public GameStateEntity {
public:
    class Factory : public platform::di::PlaceholderFactory<EmptyState> {};

    using Inject = platform::di::Inject<GameManager&, SceneManager*, save::ISaveManager&,
                                        online::INetworkTimeManager&, meta::IAdSystem&>;
    EmptyState(GameManager& gameManager, SceneManager* sceneManager, save::ISaveManager& saveManager,
               online::INetworkTimeManager& networkTimeManager, meta::IAdSystem& adSystem)
        : _gameManager(gameManager), _sceneManager(sceneManager), _saveManager(saveManager),
          _networkTimeManager(networkTimeManager), _adSystem(adSystem) {}

    void Start(const GameStateArgs& args) override;
    void Tick() override;

private:
    GameManager& _gameManager;
    SceneManager* _sceneManager;
    save::ISaveManager& _saveManager;
    online::INetworkTimeManager& _networkTimeManager;
    meta::IAdSystem& _adSystem;
};

}  // namespace app
