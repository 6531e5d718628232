#pragma once
// The program's trace of the game flow: one log line per game state change,
// "[game] game state: <new> (was <old>)" ("[game] game state: <new>" for the
// first state, whose change starts from the same state), so a run's path
// (boot, Empty, Menu, ...) shows in its output; and, once the menu is really
// idle (its scene shown, SceneLoadedSignal when declared, and the menu state
// ready, its loading window gone), that the game idles there and how to stop
// it. The menu's scene may be reported after the game has moved on to a
// level; that report says nothing then. GameStateLogInstaller makes it at
// once in the project context; list it before GameManagerInstaller so the
// first change is seen.

#include "app/flow/GameSignals.h"
#include "app/scenes/SceneManagerSignals.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Inject.h"
#include "platform/di/Installer.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/ITickable.h"

namespace app {
class GameManager;
}

namespace platform::signals {
class SignalBus;
}

namespace apps::game {

class GameStateLog : public platform::di::IInitializable, public platform::di::ITickable,
                     public platform::di::IDisposable {
public:
    using Interfaces =
        platform::di::Interfaces<platform::di::IInitializable, platform::di::ITickable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&, app::GameManager*>;

    GameStateLog(platform::signals::SignalBus& signalBus, app::GameManager* gameManager)
        : _signalBus(signalBus), _gameManager(gameManager) {}

    void Initialize() override;
    void Tick() override;
    void Dispose() override;

private:
    void OnGameStateChanged(const app::GameStateChangedSignalPtr& signal);
    void OnSceneLoaded(const app::SceneLoadedSignal& signal);
    bool InMenu() const;

    platform::signals::SignalBus& _signalBus;
    app::GameManager* _gameManager;
    // The menu scene was shown in this visit of the menu; the line waits for the state to be ready.
    bool _menuShown = false;
};

class GameStateLogInstaller : public platform::di::Installer {
public:
    void InstallBindings() override { Container().BindInterfacesAndSelfTo<GameStateLog>().AsSingle().NonLazy(); }
};

}  // namespace apps::game
