#pragma once
// The program's trace of the game flow: one log line per game state change,
// "[game] game state: <new> (was <old>)" ("[game] game state: <new>" for the
// first state, whose change starts from the same state), so a run's path
// (boot, Empty, Menu, ...) shows in its output; and, each time the menu scene
// is shown (SceneLoadedSignal, when declared), that the game now idles there
// and how to stop it. GameStateLogInstaller makes it at once in the project
// context; list it before GameManagerInstaller so the first change is seen.

#include "app/flow/GameSignals.h"
#include "app/scenes/SceneManagerSignals.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Inject.h"
#include "platform/di/Installer.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"

namespace platform::signals {
class SignalBus;
}

namespace apps::game {

class GameStateLog : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&>;

    explicit GameStateLog(platform::signals::SignalBus& signalBus) : _signalBus(signalBus) {}

    void Initialize() override;
    void Dispose() override;

private:
    void OnGameStateChanged(const app::GameStateChangedSignalPtr& signal);
    void OnSceneLoaded(const app::SceneLoadedSignal& signal);

    platform::signals::SignalBus& _signalBus;
};

class GameStateLogInstaller : public platform::di::Installer {
public:
    void InstallBindings() override { Container().BindInterfacesAndSelfTo<GameStateLog>().AsSingle().NonLazy(); }
};

}  // namespace apps::game
