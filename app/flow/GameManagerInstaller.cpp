/*
 * Registers the game flow with the dependency container: signals first, then GameManager with its
 * settings, the state and pause services, the state factories, the states' settings and the
 * handlers that start on their own. The designer records come from Settings(), so they must be
 * loaded before InstallBindings runs. The state factories serve one consumer, GameStateFactory,
 * whose constructor takes every one of them, so dropping a single binding stops that class from
 * being built.
 */
#include "app/flow/GameManagerInstaller.h"

#include "app/flow/GameManagerStateSource.h"

#include "app/pause/GamePauseManager.h"
#include "app/flow/GameSignals.h"
#include "app/flow/GameStateFactory.h"
#include "app/pause/ResizeScreenHandler.h"
#include "app/states/LevelLoadFailedSignal.h"
#include "core/runtime/Exceptions.h"
#include "devtools/devmode/DevModeNextLevelHandler.h"
#include "devtools/devmode/DevModeRestartHandler.h"
#include "devtools/devmode/DevModeSpeedUpHandler.h"
#include "devtools/devmode/DeveloperBuild.h"
#include "devtools/diagnostics/ProfilerManager.h"  // the states take it
#include "online/packs/PackManager.h"
#include "save/ISaveManager.h"
#include "app/async/AsyncManager.h"
#include "ui/windows/managers/GameWindowManagerMirror.h"
#include "platform/di/DiContainer.h"

namespace app {

void GameManagerInstaller::InstallBindings() {
    auto& container = Container();
    // Declared ahead of the bindings, so the bus knows each type before an object made from them
    // can subscribe or fire. Where the alias ends in Ptr, the declared type is the shared pointer,
    // and subscribers must name the alias rather than the struct.
    container.DeclareSignal<GameStateStartChangeSignalPtr>();
    container.DeclareSignal<GameStateChangedSignalPtr>();
    container.DeclareSignal<GamePauseChangedSignal>();
    container.DeclareSignal<ApplicationPauseSignal>();
    container.DeclareSignal<ApplicationFocusSignal>();
    container.DeclareSignal<HighlightGoalsSignal>();
    container.DeclareSignal<ResizeScreenSignal>();
    container.DeclareSignal<SetupAttentionSpotSignalPtr>();
    container.DeclareSignal<LevelLoadFailedSignal>();

    // Both vectors are bound whole, so GameManager gets the records of all level groups and picks
    // among them itself. The condition keeps these plain vector types from resolving anywhere
    // else.
    container.BindInstance(Settings().ChallengeSettings).WhenInjectedInto<GameManager>();
    container.BindInstance(Settings().GameSettings).WhenInjectedInto<GameManager>();
    container.BindInterfacesAndSelfTo<GameManager>()
        .FromNewComponentOnNewGameObject()
        .WithGameObjectName("GameManager")
        .AsSingle()
        .NonLazy();

    container.Bind<GameStateFactory>().AsSingle();
    container.Bind<GamePauseManager>().AsSingle();
    // Input and swipes read the state through this narrow view.
    container.Bind<IGameStateSource>().To<GameManagerStateSource>().AsSingle();

    // A new state needs three matching edits: a binding here, a constructor parameter in
    // GameStateFactory and a case in its CreateState.
    container.BindFactory<EmptyState::Factory>().WhenInjectedInto<GameStateFactory>();
    container.BindFactory<MenuState::Factory>().WhenInjectedInto<GameStateFactory>();
    container.BindFactory<LevelLoadingState::Factory>().WhenInjectedInto<GameStateFactory>();
    container.BindFactory<BoosterApplyingState::Factory>().WhenInjectedInto<GameStateFactory>();
    container.BindFactory<PreGameplayState::Factory>().WhenInjectedInto<GameStateFactory>();
    container.BindFactory<GameplayState::Factory>().WhenInjectedInto<GameStateFactory>();
    container.BindFactory<GameOverState::Factory>().WhenInjectedInto<GameStateFactory>();
    container.BindFactory<VictoryState::Factory>().WhenInjectedInto<GameStateFactory>();
    container.BindFactory<ComicsState::Factory>().WhenInjectedInto<GameStateFactory>();

    // Unlike GameManager's vectors, these have no injection condition. Each is a distinct type, so
    // they cannot be mistaken for one another.
    container.BindInstance(Settings().GameStatesSettings.GameOverState);
    container.BindInstance(Settings().GameStatesSettings.VictoryState);
    container.BindInstance(Settings().GameStatesSettings.PreGameplayState);
    container.BindInstance(Settings().GameStatesSettings.LevelLoadingState);

    // A player's build carries no developer command handlers.
    const bool developerBuild = devtools::IsDeveloperBuild();
    // Splitting the developer check keeps the restart handler registered ahead of
    // ResizeScreenHandler and the other two behind it. In a player's build only
    // ResizeScreenHandler remains of the four.
    if (developerBuild) container.BindInterfacesAndSelfTo<devtools::DevModeRestartHandler>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<ResizeScreenHandler>().AsSingle().NonLazy();
    if (developerBuild) {
        container.BindInterfacesAndSelfTo<devtools::DevModeNextLevelHandler>().AsSingle().NonLazy();
        container.BindInterfacesAndSelfTo<devtools::DevModeSpeedUpHandler>().AsSingle().NonLazy();
    }
}

// The result refers into the settings vector, so it must not be kept beyond a change to that
// vector. The emptiness check comes first because front() on an empty vector is undefined
// behaviour. With several level groups the first record is returned, whichever group is being
// played.
const GameManager::GameSettings& GameManagerInstaller::GetGameSettings() const {
    if (Settings().GameSettings.empty()) throw core::ArgumentException("GameManagerInstaller: GameSettings is empty");
    return Settings().GameSettings.front();
}

}  // namespace app
