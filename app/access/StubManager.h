#pragma once
// A starter: when the container that installs it initialises it, it logs
// "[StubManager] Started StubManager" at debug level and sends the game to
// Menu.

#include "app/flow/GameManager.h"
#include "core/logging/LogSystem.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"

namespace app {

class StubManager : public platform::di::IInitializable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable>;
    using Inject = platform::di::Inject<GameManager&, core::LogSystem*>;
    StubManager(GameManager& gameManager, core::LogSystem* logSystem)
        : _gameManager(gameManager), _logSystem(logSystem) {}

    void Initialize() override;

private:
    GameManager& _gameManager;
    core::LogSystem* _logSystem;
};

}  // namespace app
