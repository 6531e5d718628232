/*
 * Sets up the part of the window framework that all scenes share: it declares the signals windows
 * use to talk to other subsystems, binds the window manager and makes the common windows and
 * pools. InstallBindings hands the kWindows table to BindWindowRows, which passes each row's
 * template, parent path and canvas lookup to that row's binder. The store's row has a binder of
 * its own that also binds the view pools and reads their templates through gStoreTemplates, so
 * that pointer must be set around the table pass.
 */
#include "ui/windows/installers/WindowManagerInstaller.h"

// What the windows bound here inject, complete for the container.
#include "fx/effects/rewards/FXDroppableItemManager.h"
#include "meta/economy/ICoinManager.h"
#include "meta/economy/IEnergyManager.h"
#include "meta/rewards/chests/ChestManager.h"
#include "meta/rewards/promo/CrossPromoButtonManager.h"
#include "online/backend/INetworkTimeManager.h"
#include "analytics/core/AnalyticsGlobalContext.h"
#include "analytics/core/IGameAnalyticsGroup.h"
#include "app/async/AsyncManager.h"
#include "app/flow/IGameStateSource.h"
#include "app/pause/GamePauseManager.h"
#include "app/scenes/SceneManager.h"
#include "core/logging/LogSystem.h"
#include "core/text/ILocalizationSystem.h"
#include "level/tasks/goals/GoalSignals.h"
#include "level/tasks/levelsettings/LevelSettingsInitializedSignal.h"
#include "level/tasks/levelsettings/LevelSettingsManager.h"
#include "level/tasks/levelsettings/LevelSettingsSignals.h"
#include "meta/economy/IBonusManager.h"
#include "meta/economy/IBoosterManager.h"
#include "platform/di/DiContainer.h"
#include "platform/di/DiException.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Template.h"
#include "platform/signals/SignalBus.h"
#include "save/ISaveManager.h"
#include "ui/framework/locators/IUIIconLocator.h"
#include "ui/framework/canvases/UIGlobalCanvas.h"
#include "ui/windows/managers/GameWindowManager.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/store/PremiumMarketFullWindow.h"
#include "ui/windows/store/PremiumMarketWindow.h"
#include "ui/windows/tabs/TabWindowOpenedSignal.h"
#include "ui/windows/installers/WindowInstallerSignals.h"
#include "ui/windows/managers/WindowManager.h"
#include "ui/windows/managers/WindowManagerMirrors.h"
#include "ui/windows/managers/WindowRegisterSignals.h"
#include "ui/windows/base/WindowSignals.h"
#include "ui/windows/dialogs/FastMessageWindow.h"
#include "ui/windows/dialogs/GenericDialogWindow.h"
#include "ui/windows/dialogs/IHintManager.h"
#include "ui/windows/dialogs/InfinityLoadingWindow.h"
#include "ui/windows/level/BonusBoosterWindow.h"
#include "ui/windows/level/BriefingBoosterSlot.h"
#include "ui/windows/level/BriefingWindow.h"
#include "ui/windows/level/IBeforeLevelDialogue.h"
#include "ui/windows/level/IBriefingBoosterManager.h"
#include "ui/windows/level/ICoinProductMarket.h"
#include "ui/windows/level/IEnergyCheck.h"
#include "ui/windows/level/IGameFlow.h"
#include "ui/windows/level/IPremiumMarketOpener.h"
#include "ui/windows/level/IRewardedAds.h"
#include "ui/windows/level/LoadingLevelWindow.h"
#include "ui/windows/level/EnablePlayButtonSignal.h"
#include "ui/windows/level/LoadingPackSignal.h"
#include "ui/windows/rewards/ChestWindow.h"
#include "ui/windows/store/CrossPromoWindow.h"
#include "ui/windows/store/PurchaseResultWindow.h"
#include "ui/windows/installers/WindowRows.h"
#include "ui/menu/clans/rows/MainMenuListItem.h"
#include "app/scenes/LoadingLevelSignals.h"
#include "online/backend/INetworkManager.h"
#include "app/text/LocalizationSystem.h"
#include "online/backend/INetworkTimeManager.h"
#include "meta/rewards/promo/CrossPromoButtonManager.h"
#include "meta/rewards/chests/ChestManager.h"
#include "meta/economy/IEnergyManager.h"
#include "meta/economy/ICoinManager.h"
#include "fx/effects/rewards/FXDroppableItemManager.h"

namespace ui {

namespace {

using platform::di::DiContainer;
using platform::engine::SceneObject;
using S = WindowManagerInstallerSettings;

// Without the overlay canvas (tests) a window has no parent.
SceneObject* GlobalCanvasChild(DiContainer& container, const std::string& path, const std::string& installer) {
    // Two kinds of absence are kept apart: no canvas gives a null parent, but a canvas without the
    // requested path is a layout error and throws. If "UI2022/Load" were renamed on the canvas,
    // the message would name that path and the installer.
    UIGlobalCanvas* canvas = container.TryResolve<UIGlobalCanvas>();
    if (canvas == nullptr) return nullptr;
    SceneObject* parent = canvas->gameObject().Find(path);
    if (parent == nullptr) throw platform::di::DiException(installer + ": UIGlobalCanvas has no \"" + path + "\"");
    return parent;
}

// Binds one pool of store views, TPool being the view's pool type. The views go under the same
// parent as the store window, since both use the same placement.
template <class TPool>
void BindStorePool(DiContainer& c, const std::string& templateName, int initialSize, const WindowPlacement& placement) {
    // An empty name stops the install with an error instead of skipping the pool, so a store
    // window can't be set up with some of its views missing.
    if (templateName.empty()) {
        throw platform::di::DiException(placement.Installer + ": the store window needs its view templates");
    }
    c.BindMemoryPool<TPool>()
        .WithInitialSize(initialSize)
        .FromComponentInNewPrefab(platform::engine::Template::Load(templateName))
        .UnderTransform([placement](DiContainer& container) -> SceneObject* {
            // The parent is looked up when the container calls this, which can be after
            // BindStorePool has returned. That is why placement is captured by copy; a reference
            // could dangle by then.
            return placement.Lookup(container, placement.ParentPath, placement.Installer);
        })
        .NonLazy();
}

// The store window with its views' pools; the full-screen store shares them.
const WindowManagerInstallerSettings* gStoreTemplates = nullptr;
// Has the signature the table expects of a row's binder, which leaves no room for the settings.
// The view templates therefore arrive through gStoreTemplates, and the function may run only while
// InstallBindings has it set.
void BindStoreWindowRow(DiContainer& c, const platform::engine::Template& windowTemplate,
                        const WindowPlacement& placement) {
    const WindowManagerInstallerSettings& s = *gStoreTemplates;
    // The starting sizes are 5 items, 5 packs and 1 sale item, so 11 views in all. The full-screen
    // store's row binds no pools, so it depends on this row for them.
    BindStorePool<PremiumMarketItem::Pool>(c, s.PremiumMarketItem, 5, placement);
    BindStorePool<PremiumMarketItemPack::Pool>(c, s.PremiumMarketItemPack, 5, placement);
    BindStorePool<PremiumMarketSaleItem::Pool>(c, s.PremiumMarketSaleItem, 1, placement);
    // The window itself takes the ordinary route, with the same placement as its pools.
    BindWindowRow<PremiumMarketWindow>(c, windowTemplate, placement);
}

// The briefing initialises its own booster slots (they need its state), so
// they get no binding of their own.
const WindowRow<S> kWindows[] = {
    {&S::BonusBoosterWindow, "UI2022/Windows/Common", &BindWindowRow<BonusBoosterWindow>},
    {&S::BriefingWindow, "UI2022/Windows/Common", &BindWindowRow<BriefingWindow>},
    {&S::ChestWindow, "UI2022/Windows/Common", &BindWindowRow<ChestWindow>},
    // DialogueWindow: the story's dialogue installer binds it.
    {&S::FastMessageWindow, "UI2022/Windows/Common", &BindWindowRow<FastMessageWindow>},
    {&S::GenericDialogWindow, "UI2022/Windows/Generic", &BindWindowRow<GenericDialogWindow>},
    {&S::GenericDialogBigWindow, "UI2022/Windows/Generic", &BindWindowRow<GenericDialogBigWindow>},
    {&S::InfinityLoadingWindow, "UI2022/Load", &BindWindowRow<InfinityLoadingWindow>},
    {&S::LoadingLevelWindow, "UI2022/Load", &BindWindowRow<LoadingLevelWindow>},
    {&S::PremiumMarketWindow, "UI2022/Windows/PremiumMarket", &BindStoreWindowRow},
    {&S::PremiumMarketFullWindow, "UI2022/Windows/PremiumMarket", &BindWindowRow<PremiumMarketFullWindow>},
    {&S::PurchaseResultWindow, "UI2022/Windows/PremiumMarket", &BindWindowRow<PurchaseResultWindow>},
    // MenuTutorialWindow: made by the menu tutorial queue's installer (meta).
    {&S::CrossPromoWindow, "UI2022/Windows/Generic", &BindWindowRow<CrossPromoWindow>},
};

}  // namespace

// ResourceChangedSignal and TaskCreationFailedNotEnoughResourcesSignal are
// the level's (GameWindowManagerInstaller): a second declaration here would
// split their listeners between the two buses.
void WindowManagerInstaller::InstallBindings() {
    DiContainer& c = Container();
    // Signals are declared before the bindings below, so listeners can subscribe whichever side is
    // made first.
    c.DeclareSignal<WindowShowSignal>();
    c.DeclareSignal<WindowHideSignal>();
    c.DeclareSignal<GameWindowRegisterSignal>();
    c.DeclareSignal<MenuWindowRegisterSignal>();
    c.DeclareSignal<TutorialCompleteSignal>();
    // The goal and level settings signals belong to the level but are declared here, where windows
    // and level code can share them. Declaring them again in a level installer would split their
    // listeners.
    c.DeclareSignal<level::GoalCreatedSignal>();
    c.DeclareSignal<level::GoalProgressUpdatedPtr>();
    c.DeclareSignal<level::GoalCompleteSignal>();
    c.DeclareSignal<level::AllGoalsCompletedSignal>();
    c.DeclareSignal<level::LevelSettingsInitializedSignal>();
    c.DeclareSignal<level::LevelSettingsUpdatedSignal>();
    c.DeclareSignal<UIGamePauseButtonToggleSignal>();
    // One manager serves under its own type and its interfaces. NonLazy creates it with the
    // container instead of at the first request.
    c.BindInterfacesAndSelfTo<WindowManager>().AsSingle().NonLazy();

    // Points at the installer's own settings just for the table pass. BindStoreWindowRow
    // dereferences it without a null check, so it must be set before BindWindowRows and cleared
    // only afterwards.
    gStoreTemplates = &Settings();
    BindWindowRows(c, Settings(), kWindows, kAssetName, &GlobalCanvasChild);
    gStoreTemplates = nullptr;

    // The menu list's rows are optional: with no template no pool is bound, otherwise it starts
    // with 5 rows.
    if (!Settings().MainMenuListItem.empty()) {
        c.BindMemoryPool<MainMenuListItem::Pool>()
            .WithInitialSize(5)
            .FromComponentInNewPrefab(platform::engine::Template::Load(Settings().MainMenuListItem))
            .UnderTransform([](DiContainer& container) -> SceneObject* {
                // The lambda captures nothing, so it doesn't depend on the installer still
                // existing when the container asks for the parent.
                return GlobalCanvasChild(container, "UI2022/Pools/MainMenu", kAssetName);
            })
            .NonLazy();
    }

    // HideAllHintSignal and the level-time signal stay the level's (their
    // level installers declare them); DialogueWindowChangedSignal is the
    // story's dialogue installer's.
    c.DeclareSignal<EnablePlayButtonSignal>();
    // These signals tell of level loading, pack loading, tabs, event windows and chests. They are
    // declared once here for senders and listeners in different subsystems.
    c.DeclareSignal<app::LoadingLevelStartedSignal>();
    c.DeclareSignal<app::LoadingLevelPrepareSignal>();
    c.DeclareSignal<LoadingPackSignal>();
    c.DeclareSignal<TabWindowOpenedSignal>();
    c.DeclareSignal<EventWindowClosedSignal>();
    c.DeclareSignal<SetLevelChestOpenedSignal>();

    // Both mirrors are single instances without NonLazy, so unlike WindowManager they are made
    // when first needed.
    c.BindInterfacesAndSelfTo<GameWindowManagerMirror>().AsSingle();
    c.BindInterfacesAndSelfTo<MenuWindowManagerMirror>().AsSingle();
}

}  // namespace ui
