/*
 * Wires the bot's parts into the container as a chain: selectors feed the standard selector, that
 * one with the filters and the performer feeds the gameplay behaviour, the behaviours feed the
 * controller, and the controller feeds BotSystem. The conditions on the bindings keep each part
 * visible only to its consumer. Both the includes and the bindings depend on GAME_DEVELOPER_BUILD;
 * where the macro is undefined the preprocessor reads it as 0 and the installer does nothing.
 */
#include "devtools/bot/BotSystemInstaller.h"

#if GAME_DEVELOPER_BUILD
#include "app/flow/GameManager.h"
#include "app/scenes/SceneManager.h"
#include "devtools/devmode/CheatSystem.h"
#include "devtools/bot/AviabilityFilter.h"
#include "devtools/bot/BotController.h"
#include "devtools/bot/BotLevelContainer.h"
#include "devtools/bot/BotLevelFailedSignal.h"
#include "devtools/bot/BotSystem.h"
#include "analytics/AnalyticsUserProperties.h"
#include "app/async/AsyncManager.h"
#include "app/input/IInputManager.h"
#include "online/packs/UrlSettings.h"
#include "devtools/bot/ClampedButtonFilter.h"
#include "devtools/bot/CryptexFilter.h"
#include "devtools/bot/DefaultSelector.h"
#include "devtools/bot/GameOverBotBehaviour.h"
#include "devtools/bot/GameplayBotBehaviour.h"
#include "devtools/bot/GoToMenuBotBehavior.h"
#include "devtools/bot/MainBuildingSelector.h"
#include "devtools/bot/MapTriggerSelector.h"
#include "devtools/bot/MenuBotBehaviour.h"
#include "devtools/bot/MetaResourceSelector.h"
#include "devtools/bot/OverfilledResouceFilter.h"
#include "devtools/bot/PreGameplayBotBehaviour.h"
#include "devtools/bot/ResourceTapSelector.h"
#include "devtools/bot/StaircaseFilter.h"
#include "devtools/bot/StandardBotObjectActionPerformer.h"
#include "devtools/bot/StandardBotObjectSelector.h"
#include "devtools/bot/StorageSelector.h"
#include "devtools/bot/TimeoutTypeFilter.h"
#include "devtools/bot/VictoryBotBehaviour.h"
#include "devtools/bot/WrongRuneButtonFilter.h"
#include "level/interactables/kinds/buttons/InfinityButtonController.h"
#include "level/interactables/kinds/droppable/ResourceTapProviderStateSwitch.h"
#include "meta/economy/IBonusManager.h"
#include "meta/economy/lives/EnergyManager.h"
#include "platform/di/DiContainer.h"
#include "save/ISaveManager.h"
#include "ui/windows/managers/GameWindowManagerMirror.h"
#include "ui/windows/managers/MenuWindowManagerMirror.h"
#include "ui/windows/managers/WindowManager.h"
#endif

namespace devtools {

// A new part needs a binding in the group of the class that consumes it, with that class in
// WhenInjectedInto; under another consumer's name it would not reach the intended one.
void BotSystemInstaller::InstallBindings() {
#if GAME_DEVELOPER_BUILD
    auto& c = Container();
    // BotSystem subscribes to this signal in its constructor, so the declaration belongs ahead of
    // the bot's creation.
    c.DeclareSignal<BotLevelFailedSignal>();
    // Bound without a condition, so it can be injected into any class, unlike the selectors and
    // filters below.
    c.Bind<BotLevelContainer>().AsSingle();

    // Binding the interfaces as well as the class lets the consumer receive these through a shared
    // interface without naming each selector.
    c.BindInterfacesAndSelfTo<DefaultSelector>().AsSingle().WhenInjectedInto<StandardBotObjectSelector>();
    c.BindInterfacesAndSelfTo<MainBuildingSelector>().AsSingle().WhenInjectedInto<StandardBotObjectSelector>();
    c.BindInterfacesAndSelfTo<ResourceTapSelector>().AsSingle().WhenInjectedInto<StandardBotObjectSelector>();
    c.BindInterfacesAndSelfTo<StorageSelector>().AsSingle().WhenInjectedInto<StandardBotObjectSelector>();
    c.BindInterfacesAndSelfTo<MapTriggerSelector>().AsSingle().WhenInjectedInto<StandardBotObjectSelector>();
    c.BindInterfacesAndSelfTo<MetaResourceSelector>().AsSingle().WhenInjectedInto<StandardBotObjectSelector>();

    // The condition moves one level up here: these go to the gameplay behaviour, which therefore
    // sees the standard selector but not the six selectors behind it.
    c.BindInterfacesAndSelfTo<StandardBotObjectSelector>().AsSingle().WhenInjectedInto<GameplayBotBehaviour>();
    c.BindInterfacesAndSelfTo<AviabilityFilter>().AsSingle().WhenInjectedInto<GameplayBotBehaviour>();
    c.BindInterfacesAndSelfTo<OverfilledResouceFilter>().AsSingle().WhenInjectedInto<GameplayBotBehaviour>();
    c.BindInterfacesAndSelfTo<WrongRuneButtonFilter>().AsSingle().WhenInjectedInto<GameplayBotBehaviour>();
    c.BindInterfacesAndSelfTo<ClampedButtonFilter>().AsSingle().WhenInjectedInto<GameplayBotBehaviour>();
    c.BindInterfacesAndSelfTo<StaircaseFilter>().AsSingle().WhenInjectedInto<GameplayBotBehaviour>();
    c.BindInterfacesAndSelfTo<CryptexFilter>().AsSingle().WhenInjectedInto<GameplayBotBehaviour>();
    // Each instantiation of the template is a type of its own, so the two AsSingle bindings do not
    // collide and each filter keeps its own state.
    c.BindInterfacesAndSelfTo<TimeoutTypeFilter<level::ResourceTapProviderStateSwitch>>().AsSingle().WhenInjectedInto<GameplayBotBehaviour>();
    c.BindInterfacesAndSelfTo<TimeoutTypeFilter<level::InfinityButtonController>>().AsSingle().WhenInjectedInto<GameplayBotBehaviour>();
    c.BindInterfacesAndSelfTo<StandardBotObjectActionPerformer>().AsSingle().WhenInjectedInto<GameplayBotBehaviour>();

    // Keep the order of this group when adding a behaviour, since the controller runs them in the
    // order they are bound.
    c.BindInterfacesAndSelfTo<GameplayBotBehaviour>().AsSingle().WhenInjectedInto<BotController>();
    c.BindInterfacesAndSelfTo<MenuBotBehaviour>().AsSingle().WhenInjectedInto<BotController>();
    c.BindInterfacesAndSelfTo<GameOverBotBehaviour>().AsSingle().WhenInjectedInto<BotController>();
    c.BindInterfacesAndSelfTo<VictoryBotBehaviour>().AsSingle().WhenInjectedInto<BotController>();
    c.BindInterfacesAndSelfTo<GoToMenuBotBehavior>().AsSingle().WhenInjectedInto<BotController>();
    c.BindInterfacesAndSelfTo<PreGameplayBotBehaviour>().AsSingle().WhenInjectedInto<BotController>();

    // Resolvable by drivers too: game --autoplay runs the time-out out early.
    c.Bind<BotController>().AsSingle();
    // Nothing bound here asks for BotSystem, so without NonLazy it might never be built and the
    // Autoplay command would find no subscriber. Its interfaces have to be bound too, because the
    // container reaches Tick and Dispose through them.
    c.BindInterfacesAndSelfTo<BotSystem>().AsSingle().NonLazy();
#endif
}

}  // namespace devtools
