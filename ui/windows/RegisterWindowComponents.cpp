/*
 * Fills a component registry with the classes that windows are made of, pairing each C++ type with
 * a text name. One function makes all the registrations as a run of independent calls that share
 * only the registry passed in, and it keeps no state of its own. The list mixes whole windows with
 * smaller pieces: widgets from ui/framework, tabs, list items, and button and opening animations.
 * The include list does more than name the registered types: it also brings in services the
 * components are injected with, so that those types are complete where the registration templates
 * are instantiated.
 */
#include "ui/windows/RegisterWindowComponents.h"

#include "analytics/AnalyticsGlobalContext.h"
#include "analytics/IGameAnalyticsGroup.h"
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
#include "devtools/DevModeManager.h"
#include "fx/audio/AudioSettings.h"
#include "platform/di/ComponentRegistration.h"
#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/signals/SignalBus.h"
#include "save/ISaveManager.h"
#include "ui/framework/IUIIconLocator.h"
#include "ui/framework/UIButton2022.h"
#include "ui/windows/ButtonAttentionAnimationComponent.h"
#include "ui/windows/ButtonAttentionRotationComponent.h"
#include "ui/windows/ButtonScaleAnimationComponent.h"
#include "ui/windows/ButtonShineAnimationComponent.h"
#include "ui/framework/UIGameCanvas.h"
#include "ui/framework/UIProgressBar.h"
#include "ui/windows/GameWindowManager.h"
#include "ui/windows/MenuWindowManager.h"
#include "ui/windows/OpenAnimationComponent.h"
#include "ui/windows/WindowTab.h"
#include "ui/windows/WindowTabsController.h"
#include "ui/windows/dialogs/FastMessageWindow.h"
#include "ui/windows/dialogs/GenericDialogWindow.h"
#include "ui/windows/dialogs/IHintManager.h"
#include "ui/windows/dialogs/InfinityLoadingWindow.h"
#include "ui/windows/level/BonusBoosterWindow.h"
#include "ui/windows/level/BriefingBoosterSlot.h"
#include "ui/windows/level/BriefingWindow.h"
#include "ui/windows/level/FailWindow.h"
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
#include "meta/economy/lives/EnergyManager.h"
#include "meta/economy/wallet/CoinManager.h"
#include "online/backend/INetworkManager.h"
#include "online/remote/IRemoteSettingsManager.h"
#include "ui/framework/UIGameCanvas.h"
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
#include "ui/framework/UICheckbox.h"
#include "ui/framework/UIToggle.h"
#include "app/text/LocalizationSystem.h"
#include "online/community/IHelpshiftSystem.h"
#include "online/community/ISocialSystem.h"
#include "online/packs/UrlSettings.h"
#include "platform/ui/links/IClipboard.h"
#include "platform/ui/links/IUrlOpener.h"
#include "ui/windows/settings/IAccountServices.h"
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
#include "platform/locale/DeviceDateTime.h"
#include "ui/windows/settings/SaveResolveWindow.h"
#include "ui/windows/settings/SaveResolveWindowItem.h"
#include "ui/windows/level/PreGameplayWindow.h"

namespace ui {

// The filled registry is the whole result; nothing is returned or remembered here. A new component
// needs its header above as well as a call below, because the helper is a template instantiated in
// this function with the component's type. If the component is injected with services its own
// header only forward-declares, their headers belong above too, as in the win window's block.
void RegisterWindowComponents(platform::engine::ComponentRegistry& registry) {
    // The name is a separate literal that the compiler never compares with the type. Each call in
    // this list uses the class's own name without its namespace, so renaming a class means editing
    // both halves of its line; a name left behind would still compile.
    platform::di::RegisterComponentOnce<UIButton2022>(registry, "UIButton2022");
    platform::di::RegisterComponentOnce<GenericDialogWindow>(registry, "GenericDialogWindow");
    // No include line above carries this class's name: the type arrives through another header. It
    // still needs its own entry, since WindowManagerInstaller binds it as a type apart from
    // GenericDialogWindow, with a template name of its own.
    platform::di::RegisterComponentOnce<GenericDialogBigWindow>(registry, "GenericDialogBigWindow");
    platform::di::RegisterComponentOnce<FastMessageWindow>(registry, "FastMessageWindow");
    // The include above takes this type from ui/windows/dialogs, not from the header of the same
    // name directly in ui/windows, whose struct holds just a class name and is no component.
    // LoadingLevelWindow, PauseWindow, WinWindow and SaveResolveWindow likewise come from the
    // level and settings folders.
    platform::di::RegisterComponentOnce<InfinityLoadingWindow>(registry, "InfinityLoadingWindow");
    platform::di::RegisterComponentOnce<LoadingLevelWindow>(registry, "LoadingLevelWindow");
    // Registering a type and binding a window are separate steps. WindowManagerInstaller binds
    // seven of the windows in this list, and its settings hold no template name for this one, nor
    // for the fail, win, pause, exit or settings windows.
    platform::di::RegisterComponentOnce<LoadingPackWindow>(registry, "LoadingPackWindow");
    platform::di::RegisterComponentOnce<BonusBoosterWindow>(registry, "BonusBoosterWindow");
    // Each call covers just the one type it names, so a part with a class of its own, like this
    // slot, is not covered by the window it belongs to. LanguageChangeItem and
    // SaveResolveWindowItem have their own lines for the same reason.
    platform::di::RegisterComponentOnce<BriefingBoosterSlot>(registry, "BriefingBoosterSlot");
    platform::di::RegisterComponentOnce<BriefingWindow>(registry, "BriefingWindow");
    platform::di::RegisterComponentOnce<FailWindow>(registry, "FailWindow");
    platform::di::RegisterComponentOnce<WinWindow>(registry, "WinWindow");
    // The win window's star and chest bars.
    platform::di::RegisterComponentOnce<UIProgressBar>(registry, "UIProgressBar");
    platform::di::RegisterComponentOnce<WindowTabsController>(registry, "WindowTabsController");
    platform::di::RegisterComponentOnce<WindowTab>(registry, "WindowTab");
    // The name given here identifies the component, while its tunable values go by the names
    // listed in its DescribeFields, such as ScaleMax and RotateFinal for this one. The two sets of
    // names are kept in different files and change independently.
    platform::di::RegisterComponentOnce<ButtonAttentionAnimationComponent>(registry,
                                                                           "ButtonAttentionAnimationComponent");
    platform::di::RegisterComponentOnce<ButtonAttentionRotationComponent>(registry,
                                                                          "ButtonAttentionRotationComponent");
    platform::di::RegisterComponentOnce<ButtonScaleAnimationComponent>(registry, "ButtonScaleAnimationComponent");
    platform::di::RegisterComponentOnce<ButtonShineAnimationComponent>(registry, "ButtonShineAnimationComponent");
    platform::di::RegisterComponentOnce<OpenAnimationComponent>(registry, "OpenAnimationComponent");
    platform::di::RegisterComponentOnce<PauseWindow>(registry, "PauseWindow");
    platform::di::RegisterComponentOnce<ExitWindow>(registry, "ExitWindow");
    // This and UICheckbox come from ui/framework, like UIButton2022 and UIProgressBar above, so
    // they are general widgets that happen to be registered together with the windows.
    platform::di::RegisterComponentOnce<UIToggle>(registry, "UIToggle");
    platform::di::RegisterComponentOnce<UICheckbox>(registry, "UICheckbox");
    platform::di::RegisterComponentOnce<LanguageChangeItem>(registry, "LanguageChangeItem");
    platform::di::RegisterComponentOnce<LanguageChangeWindow>(registry, "LanguageChangeWindow");
    platform::di::RegisterComponentOnce<SettingsWindow>(registry, "SettingsWindow");
    platform::di::RegisterComponentOnce<RateWindow>(registry, "RateWindow");
    platform::di::RegisterComponentOnce<RateWindowFakeNative>(registry, "RateWindowFakeNative");
    platform::di::RegisterComponentOnce<FeedbackWindow>(registry, "FeedbackWindow");
    platform::di::RegisterComponentOnce<FeedbackInputWindow>(registry, "FeedbackInputWindow");
    platform::di::RegisterComponentOnce<UpdateWindow>(registry, "UpdateWindow");
    platform::di::RegisterComponentOnce<SaveResolveWindowItem>(registry, "SaveResolveWindowItem");
    platform::di::RegisterComponentOnce<SaveResolveWindow>(registry, "SaveResolveWindow");
    platform::di::RegisterComponentOnce<PreGameplayWindow>(registry, "PreGameplayWindow");
}

}  // namespace ui
