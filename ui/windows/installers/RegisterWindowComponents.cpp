/*
 * Gives the UI's component classes the string names by which scene and template documents refer to
 * them, so that an object built from such a document can carry the right class. A single function
 * does the work: it takes the registry by reference, adds the names one after another and hands
 * the same registry to helper functions that add groups of their own. It keeps no state and puts
 * no window on a canvas, which is the window installers' job. The names have to be in the registry
 * before a template that uses them is turned into objects.
 */
#include "ui/framework/text/TextLocalization.h"
#include "ui/windows/installers/RegisterWindowComponents.h"

#include "analytics/core/AnalyticsLevelContext.h"
#include "meta/rewards/IEventLevelHandler.h"
#include "meta/rewards/IEventManager.h"
#include "analytics/core/AnalyticsGlobalContext.h"
#include "analytics/core/IGameAnalyticsGroup.h"
#include "app/async/AsyncManager.h"
#include "app/scenes/SceneManager.h"
#include "core/logging/LogSystem.h"
#include "core/text/ILocalizationSystem.h"
#include "level/tasks/goals/GoalManager.h"
#include "level/tasks/levelsettings/LevelSettingsManager.h"
#include "level/tasks/timer/IncreaseLevelTimeHandler.h"
#include "level/tasks/timer/TimeManager.h"
#include "meta/economy/IBonusManager.h"
#include "meta/economy/IBoosterManager.h"
#include "meta/store/IAdSystem.h"
#include "app/flow/GameManager.h"
#include "devtools/devmode/DevModeManager.h"
#include "fx/audio/AudioSettings.h"
#include "platform/di/ComponentRegistration.h"
#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/signals/SignalBus.h"
#include "save/ISaveManager.h"
#include "ui/framework/locators/IUIIconLocator.h"
#include "ui/menu/events/BriefingWindowChest.h"
#include "ui/menu/events/EventWheel.h"
#include "ui/menu/events/FixShaderAxis.h"
#include "ui/windows/level/EventResultBubble.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/windows/animations/ButtonAttentionAnimationComponent.h"
#include "ui/windows/animations/ButtonAttentionRotationComponent.h"
#include "ui/windows/animations/ButtonScaleAnimationComponent.h"
#include "ui/windows/animations/ButtonShineAnimationComponent.h"
#include "ui/framework/canvases/UIGameCanvas.h"
#include "ui/framework/controls/UIProgressBar.h"
#include "ui/windows/managers/GameWindowManager.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/animations/OpenAnimationComponent.h"
#include "ui/windows/tabs/WindowTab.h"
#include "ui/windows/tabs/WindowTabsController.h"
#include "ui/windows/dialogs/FastMessageWindow.h"
#include "ui/windows/dialogs/GenericDialogWindow.h"
#include "ui/windows/dialogs/IHintManager.h"
#include "ui/windows/dialogs/InfinityLoadingWindow.h"
#include "ui/windows/level/BonusBoosterWindow.h"
#include "ui/windows/level/BriefingBoosterSlot.h"
#include "ui/windows/level/BriefingWindow.h"
#include "ui/windows/level/FailWindow.h"
#include "ui/windows/level/IBeforeLevelDialogue.h"
#include "ui/windows/level/WinWindow.h"
// The win window's services, complete for its injection.
#include "app/async/AsyncManager.h"
#include "fx/effects/rewards/FXDroppableItemManager.h"
#include "fx/effects/win/FXWin.h"
#include "level/tasks/goals/GoalManager.h"
#include "level/tasks/resources/ResourceManager.h"
#include "level/tasks/timer/TimeManager.h"
#include "meta/economy/IBonusManager.h"
#include "meta/economy/IBoosterManager.h"
#include "meta/economy/IEnergyManager.h"
#include "meta/economy/ICoinManager.h"
#include "online/backend/INetworkManager.h"
#include "online/remote/IRemoteSettingsManager.h"
#include "ui/framework/canvases/UIGameCanvas.h"
#include "ui/windows/level/IBriefingBoosterManager.h"
#include "ui/windows/level/ICoinProductMarket.h"
#include "ui/windows/level/IEnergyCheck.h"
#include "ui/windows/level/IFailEventProgress.h"
#include "ui/windows/level/IGameFlow.h"
#include "ui/windows/level/ILevelTimeMarket.h"
#include "ui/windows/level/IPremiumMarketOpener.h"
#include "ui/windows/level/IRewardedAds.h"
#include "ui/windows/level/ExitWindow.h"
#include "ui/windows/level/ILevelPackDownloads.h"
#include "ui/windows/level/LoadingLevelWindow.h"
#include "ui/windows/level/LoadingPackWindow.h"
#include "ui/windows/level/PauseWindow.h"
#include "ui/framework/controls/UICheckbox.h"
#include "ui/framework/controls/UIToggle.h"
#include "app/text/LocalizationSystem.h"
#include "online/community/support/IHelpshiftSystem.h"
#include "online/community/social/ISocialSystem.h"
#include "online/backend/INetworkTimeManager.h"
#include "online/community/ClansManager.h"
#include "online/community/ProfileManager.h"
#include "online/community/social/FacebookSDK.h"
#include "online/packs/UrlSettings.h"
#include "platform/ui/links/IClipboard.h"
#include "platform/ui/links/IUrlOpener.h"
#include "ui/windows/settings/LanguageChangeItem.h"
#include "ui/windows/settings/LanguageChangeWindow.h"
#include "ui/windows/settings/SettingsWindow.h"
#include "app/async/AsyncManager.h"
#include "devtools/ICheatSystem.h"
#include "ui/windows/settings/FeedbackInputWindow.h"
#include "ui/windows/settings/FeedbackWindow.h"
#include "ui/windows/settings/IFeedbackServices.h"
#include "ui/windows/settings/IRateManager.h"
#include "ui/windows/settings/RateWindow.h"
#include "ui/windows/settings/RateWindowFakeNative.h"
#include "ui/windows/settings/UpdateWindow.h"
#include "meta/rewards/achievements/IAchievementSystem.h"
#include "ui/windows/rewards/AchievementListItem.h"
#include "ui/windows/rewards/AchievementWindow.h"
#include "platform/locale/DeviceDateTime.h"
#include "ui/windows/settings/SaveResolveWindow.h"
#include "ui/windows/settings/SaveResolveWindowItem.h"
#include "ui/windows/level/PreGameplayWindow.h"
#include "ui/menu/clans/chat/ChatComponents.h"
#include "ui/menu/clans/join/ClanJoinComponents.h"
#include "ui/menu/clans/leader/ClanLeaderComponents.h"
#include "ui/windows/rewards/ChestWindow.h"
#include "ui/windows/rewards/ChestWindowVan.h"
#include "platform/anim/SkeletonGraphic.h"
#include "app/async/AsyncManager.h"
#include "fx/effects/rewards/FXDroppableItemManager.h"
#include "meta/economy/IBonusManager.h"
#include "meta/economy/IBoosterManager.h"
#include "meta/economy/ICoinManager.h"
#include "meta/economy/IEnergyManager.h"
#include "meta/rewards/chests/ChestManager.h"
#include "meta/rewards/promo/CrossPromoButtonManager.h"
#include "online/backend/INetworkTimeManager.h"
#include "ui/menu/clans/ClanInfoWindow.h"
#include "ui/windows/store/CrossPromoWindow.h"
// The developer menu's injected types, complete for its binding.
#include "app/flow/GameManager.h"
#include "app/text/LocalizationSystem.h"
#include "devtools/bot/BotSystem.h"
#include "devtools/devmode/CheatSystem.h"
#include "meta/economy/lives/EnergyManager.h"
#include "online/backend/BackendManager.h"
#include "online/backend/INetworkManager.h"
#include "online/backend/INetworkTimeManager.h"
#include "online/community/LeaderboardManager.h"
#include "online/packs/IFreeSpaceManager.h"
#include "online/packs/IPackCollector.h"
#include "online/packs/PackManager.h"
#include "online/remote/abtests/ABTestManager.h"
#include "devtools/devmode/DevMenuListItem.h"
#include "devtools/devmode/DevMenuWindow.h"
#include "devtools/devmode/DevModeComponent.h"
#include "devtools/devmode/DevModeSwitcher.h"
#include "ui/windows/events/EventWindowComponents.h"
#include "ui/windows/social/FacebookLoginWindow.h"
#include "ui/windows/rewards/RewardWindowsComponents.h"
#include "ui/menu/clans/MainMenuWindow.h"
#include "ui/windows/social/ProfileWindow.h"
#include "ui/windows/store/PurchaseResultWindow.h"
#include "ui/windows/sales/CustomSalePack.h"
#include "ui/windows/sales/SaleCustomWindow.h"
#include "ui/windows/sales/SaleWindow.h"
#include "ui/windows/social/SetNameWindow.h"
#include "ui/windows/social/LoginResultWindow.h"
#include "ui/windows/store/PremiumMarketFullWindow.h"
#include "ui/windows/store/PremiumMarketWindow.h"
#include "ui/windows/store/PremiumMarketPromoButton.h"
// The store window's and its views' services, complete for their injection.
#include "meta/economy/ICoinManager.h"
#include "meta/rewards/promo/CrossPromoButtonManager.h"
#include "meta/store/IPremiumMarketShop.h"
#include "meta/store/sales/ISaleManager.h"
#include "online/remote/IABTestManager.h"
#include "ui/windows/level/ResourcesChestWindow.h"
#include "ui/menu/clans/rows/ClanRowComponents.h"
#include "ui/menu/clans/team/ClanTeamComponents.h"

namespace ui {

// The template argument picks the class and the string is the key that documents use, so the two
// change separately: renaming a class leaves the documents working as long as its string stays,
// while changing a string breaks the documents that still hold the old one. Each string here is
// the bare class name. The calls are templates instantiated in this file, so the registered
// classes, and the services they inject, must be complete types here; an include above that looks
// unused may be needed for that.
void RegisterWindowComponents(platform::engine::ComponentRegistry& registry) {
    // The button and the localised text come from the UI framework and are not windows. They need
    // names because window templates are assembled from such parts as well as from the window
    // class itself.
    platform::di::RegisterComponentOnce<UIButton2022>(registry, "UIButton2022");
    platform::di::RegisterComponentOnce<TextLocalization>(registry, "TextLocalization");
    // Both dialog sizes are classes of their own with their own names. WindowManagerInstaller
    // gives each its own template and puts both under "UI2022/Windows/Generic", so one name can't
    // stand in for the other.
    platform::di::RegisterComponentOnce<GenericDialogWindow>(registry, "GenericDialogWindow");
    platform::di::RegisterComponentOnce<GenericDialogBigWindow>(registry, "GenericDialogBigWindow");
    platform::di::RegisterComponentOnce<FastMessageWindow>(registry, "FastMessageWindow");
    // The three loading windows are named together although different installers make them:
    // WindowManagerInstaller puts this one and LoadingLevelWindow under "UI2022/Load", while the
    // template of LoadingPackWindow is a setting of the menu's installer. Names are registered
    // without regard to the scene that uses them.
    platform::di::RegisterComponentOnce<InfinityLoadingWindow>(registry, "InfinityLoadingWindow");
    platform::di::RegisterComponentOnce<LoadingLevelWindow>(registry, "LoadingLevelWindow");
    platform::di::RegisterComponentOnce<LoadingPackWindow>(registry, "LoadingPackWindow");
    platform::di::RegisterComponentOnce<BonusBoosterWindow>(registry, "BonusBoosterWindow");
    // The slot has a name but no container binding, because the briefing initialises its own
    // slots. The name is still needed for a template to place the component.
    platform::di::RegisterComponentOnce<BriefingBoosterSlot>(registry, "BriefingBoosterSlot");
    platform::di::RegisterComponentOnce<BriefingWindow>(registry, "BriefingWindow");
    platform::di::RegisterComponentOnce<FailWindow>(registry, "FailWindow");
    platform::di::RegisterComponentOnce<WinWindow>(registry, "WinWindow");
    // From here to FixShaderAxis come parts that sit inside windows or menu objects. Three of them
    // live with the menu's event code, yet they are named here along with the windows, so one call
    // covers both.
    platform::di::RegisterComponentOnce<EventWheel>(registry, "EventWheel");
    platform::di::RegisterComponentOnce<EventResultBubble>(registry, "EventResultBubble");
    platform::di::RegisterComponentOnce<BriefingWindowChest>(registry, "BriefingWindowChest");
    platform::di::RegisterComponentOnce<FixShaderAxis>(registry, "FixShaderAxis");
    // The win window's star and chest bars.
    platform::di::RegisterComponentOnce<UIProgressBar>(registry, "UIProgressBar");
    // The controller and the single tab are separate components with separate names, so a template
    // that has tabs refers to each by its own string.
    platform::di::RegisterComponentOnce<WindowTabsController>(registry, "WindowTabsController");
    platform::di::RegisterComponentOnce<WindowTab>(registry, "WindowTab");
    // The button animations are registered one by one, which lets a template attach just the
    // effects a button needs without a change to the button's class.
    platform::di::RegisterComponentOnce<ButtonAttentionAnimationComponent>(registry,
                                                                           "ButtonAttentionAnimationComponent");
    platform::di::RegisterComponentOnce<ButtonAttentionRotationComponent>(registry,
                                                                          "ButtonAttentionRotationComponent");
    platform::di::RegisterComponentOnce<ButtonScaleAnimationComponent>(registry, "ButtonScaleAnimationComponent");
    platform::di::RegisterComponentOnce<ButtonShineAnimationComponent>(registry, "ButtonShineAnimationComponent");
    // This one shares the animations folder with the button effects above, but its name doesn't
    // tie it to a button.
    platform::di::RegisterComponentOnce<OpenAnimationComponent>(registry, "OpenAnimationComponent");
    platform::di::RegisterComponentOnce<PauseWindow>(registry, "PauseWindow");
    platform::di::RegisterComponentOnce<ExitWindow>(registry, "ExitWindow");
    // Toggle and checkbox are registered as two classes, so a document must name the one it means;
    // the registration makes neither an alias of the other.
    platform::di::RegisterComponentOnce<UIToggle>(registry, "UIToggle");
    platform::di::RegisterComponentOnce<UICheckbox>(registry, "UICheckbox");
    // A list window and its entry are two components and both need names. Their order is free:
    // here the entry comes first, while AchievementWindow below comes before AchievementListItem.
    platform::di::RegisterComponentOnce<LanguageChangeItem>(registry, "LanguageChangeItem");
    platform::di::RegisterComponentOnce<LanguageChangeWindow>(registry, "LanguageChangeWindow");
    platform::di::RegisterComponentOnce<SettingsWindow>(registry, "SettingsWindow");
    // The two rate windows have separate names and separate template settings in the menu's
    // installer, so either can be left out there without touching the other. Both names are
    // registered here in either case.
    platform::di::RegisterComponentOnce<RateWindow>(registry, "RateWindow");
    platform::di::RegisterComponentOnce<RateWindowFakeNative>(registry, "RateWindowFakeNative");
    platform::di::RegisterComponentOnce<FeedbackWindow>(registry, "FeedbackWindow");
    platform::di::RegisterComponentOnce<FeedbackInputWindow>(registry, "FeedbackInputWindow");
    platform::di::RegisterComponentOnce<UpdateWindow>(registry, "UpdateWindow");
    platform::di::RegisterComponentOnce<AchievementWindow>(registry, "AchievementWindow");
    platform::di::RegisterComponentOnce<AchievementListItem>(registry, "AchievementListItem");
    // The entry has no template setting of its own in the menu's installer, unlike
    // SaveResolveWindow, which does. Its name is what lets a document place it.
    platform::di::RegisterComponentOnce<SaveResolveWindowItem>(registry, "SaveResolveWindowItem");
    platform::di::RegisterComponentOnce<SaveResolveWindow>(registry, "SaveResolveWindow");
    platform::di::RegisterComponentOnce<PreGameplayWindow>(registry, "PreGameplayWindow");
    platform::di::RegisterComponentOnce<ResourcesChestWindow>(registry, "ResourcesChestWindow");
    // This window and the next three each have a template setting in the menu's installer. Leaving
    // such a setting empty drops the window there but has no effect on its name here.
    platform::di::RegisterComponentOnce<LoginResultWindow>(registry, "LoginResultWindow");
    platform::di::RegisterComponentOnce<FacebookLoginWindow>(registry, "FacebookLoginWindow");
    platform::di::RegisterComponentOnce<SetNameWindow>(registry, "SetNameWindow");
    platform::di::RegisterComponentOnce<ProfileWindow>(registry, "ProfileWindow");
    // The store's windows and views.
    platform::di::RegisterComponentOnce<PremiumMarketWindow>(registry, "PremiumMarketWindow");
    // The full-screen store has its own name and template but no view pools of its own; it shares
    // those bound with PremiumMarketWindow.
    platform::di::RegisterComponentOnce<PremiumMarketFullWindow>(registry, "PremiumMarketFullWindow");
    // The next three are the views WindowManagerInstaller pools, each from its own template, with
    // 5, 5 and 1 made to start with. A pool takes its component from the new template object, so a
    // view whose name is not registered could not be found there.
    platform::di::RegisterComponentOnce<PremiumMarketItem>(registry, "PremiumMarketItem");
    platform::di::RegisterComponentOnce<PremiumMarketItemPack>(registry, "PremiumMarketItemPack");
    platform::di::RegisterComponentOnce<PremiumMarketSaleItem>(registry, "PremiumMarketSaleItem");
    // Unlike the three views above, the promo button gets no pool in the store's binder.
    platform::di::RegisterComponentOnce<PremiumMarketPromoButton>(registry, "PremiumMarketPromoButton");
    platform::di::RegisterComponentOnce<ChestWindow>(registry, "ChestWindow");
    // A second chest window class, registered under its own name. WindowManagerInstaller has a
    // table row for ChestWindow but none for this one.
    platform::di::RegisterComponentOnce<ChestWindowVan>(registry, "ChestWindowVan");
    // The chest window's template draws its chest with one.
    platform::anim::RegisterAnimInterfaceComponents(registry);
    // The purchase result is placed with the store, under "UI2022/Windows/PremiumMarket", while
    // CrossPromoWindow goes under the generic dialogs' parent. Neither place depends on the order
    // of these lines.
    platform::di::RegisterComponentOnce<PurchaseResultWindow>(registry, "PurchaseResultWindow");
    platform::di::RegisterComponentOnce<CrossPromoWindow>(registry, "CrossPromoWindow");
    // The reward windows keep their list of names in a function of their own. A new component of
    // that group belongs there, and this call brings it in for whoever calls
    // RegisterWindowComponents.
    RegisterRewardWindowsComponents(registry);
    // The namespace is left out of the string: devtools::DevMenuWindow is plain "DevMenuWindow" in
    // documents. Names from different namespaces therefore share one flat set, and a new component
    // must not reuse one that is already taken.
    platform::di::RegisterComponentOnce<devtools::DevMenuWindow>(registry, "DevMenuWindow");
    // The row is made from its own template, a separate setting of the menu's installer that goes
    // with DevMenuWindow, so it needs a name apart from the window's.
    platform::di::RegisterComponentOnce<devtools::DevMenuListItem>(registry, "DevMenuListItem");
    platform::di::RegisterComponentOnce<devtools::DevModeComponent>(registry, "DevModeComponent");
    platform::di::RegisterComponentOnce<devtools::DevModeSwitcher>(registry, "DevModeSwitcher");
    RegisterEventWindowComponents(registry);
    platform::di::RegisterComponentOnce<MainMenuWindow>(registry, "MainMenuWindow");
    // Chat, joining and leader tools each register through their own function, all into the same
    // registry. The clan components are thus spread over several lists, and ClanInfoWindow just
    // below is named directly.
    RegisterChatComponents(registry);
    RegisterClanJoinComponents(registry);
    RegisterClanLeaderComponents(registry);
    platform::di::RegisterComponentOnce<ClanInfoWindow>(registry, "ClanInfoWindow");
    platform::di::RegisterComponentOnce<SaleWindow>(registry, "SaleWindow");
    platform::di::RegisterComponentOnce<SaleCustomWindow>(registry, "SaleCustomWindow");
    // CustomSalePack is no window but has a template setting of its own beside SaleCustomWindow,
    // so its name has to be known as well.
    platform::di::RegisterComponentOnce<CustomSalePack>(registry, "CustomSalePack");
    // The clan lists' rows, pooled by the window installer, and the clan window's member view.
    RegisterClanRowComponents(registry);
    // The team view's components close the list. Nothing is returned or stored, and the result is
    // just the names now held by the caller's registry.
    RegisterClanTeamComponents(registry);
}

}  // namespace ui
