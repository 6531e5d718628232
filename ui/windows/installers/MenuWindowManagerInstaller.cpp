/*
 * Sets up the menu's windows: the window manager first, then the sale pack factory, the windows
 * listed in the table, the developer menu and last the chat entries. Template names in the
 * settings decide what gets bound, and an empty name leaves its part out, except that the chat
 * accepts all four of its names or none. SubCanvasChild supplies the parent for the windows, the
 * developer menu and the chat pools alike, so a wrong canvas path is reported in the same way for
 * each of them. Rows with a binder of their own stand for windows that need more than
 * BindWindowRow does.
 */
#include "ui/windows/installers/MenuWindowManagerInstaller.h"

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
#include "platform/signals/SignalBus.h"
#include "save/ISaveManager.h"
#include "ui/framework/locators/IUIIconLocator.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/windows/animations/ButtonAttentionAnimationComponent.h"
#include "ui/windows/animations/ButtonAttentionRotationComponent.h"
#include "ui/windows/animations/ButtonScaleAnimationComponent.h"
#include "ui/windows/animations/ButtonShineAnimationComponent.h"
#include "ui/framework/canvases/UIGameCanvas.h"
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
#include "platform/locale/DeviceDateTime.h"
#include "ui/windows/settings/SaveResolveWindow.h"
#include "ui/windows/settings/SaveResolveWindowItem.h"
#include "ui/windows/level/PreGameplayWindow.h"
#include "ui/framework/canvases/UISubCanvas.h"
#include "ui/windows/social/LoginResultWindow.h"
#include "ui/menu/tabs/TabsManager.h"
#include "ui/windows/installers/WindowRows.h"
#include "core/keyboard/VirtualKeyboardInput.h"
#include "fx/effects/rewards/FXDroppableItemManager.h"
#include "meta/economy/ICoinManager.h"
#include "online/community/HelpManager.h"
#include "ui/menu/clans/ClanInfoWindow.h"
#include "ui/menu/clans/chat/ChatInputWindow.h"
#include "ui/menu/clans/chat/MessagesPool.h"
#include "devtools/devmode/DevMenuWindowRow.h"
#include "meta/rewards/IEventManager.h"
#include "meta/rewards/chests/ChestManager.h"
#include "online/backend/INetworkManager.h"
#include "online/packs/IBundleProvider.h"
#include "online/packs/IFreeSpaceManager.h"
#include "online/packs/PackManager.h"
#include "ui/windows/events/EventCollectWindow.h"
#include "ui/windows/events/strike5/EventStrike5MapWindow.h"
#include "ui/windows/events/strike5/EventStrike5Window.h"
#include "ui/windows/social/FacebookLoginWindow.h"
#include "app/access/GameAccessManager.h"
#include "online/community/IClansManager.h"
#include "ui/windows/rewards/EnergyStorageWindow.h"
#include "ui/windows/rewards/EnergyStorageWindowInstaller.h"
#include "ui/windows/rewards/RewardWindowRows.h"
#include "ui/menu/clans/MainMenuWindowRow.h"
#include "ui/windows/social/ProfileWindow.h"
#include "platform/engine/scene/Template.h"
#include "ui/windows/sales/CustomSalePack.h"
#include "ui/windows/sales/SaleCustomWindow.h"
#include "ui/windows/sales/SaleWindow.h"
#include "ui/windows/social/SetNameWindow.h"

#include <algorithm>
#include <iterator>
#include <memory>

namespace ui {

namespace {

using platform::di::DiContainer;
using platform::engine::SceneObject;
using MenuSettings = MenuWindowManagerInstallerSettings;

// Without the menu's canvas (tests) a window has no parent.
SceneObject* SubCanvasChild(DiContainer& container, const std::string& path, const std::string& installer) {
    // Here the canvas is optional, but a path is not: without the canvas the answer is null, while
    // a canvas that lacks the path throws.
    UISubCanvas* canvas = container.TryResolve<UISubCanvas>();
    if (canvas == nullptr) return nullptr;
    // The path is searched from the canvas's own object, so it must not start with the name of
    // that object.
    SceneObject* parent = canvas->gameObject().Find(path);
    // Names the installer and the path, since several installers' rows and many windows can end up
    // here with a similar mistake.
    if (parent == nullptr) throw platform::di::DiException(installer + ": UISubCanvas has no \"" + path + "\"");
    return parent;
}

// The usual parent, also used for the developer menu. Event and sale rows spell out deeper paths
// below it, so a change here has to be repeated in those rows by hand.
constexpr const char* kMenuWindowsPath = "UI2022/Windows";

// The tabbed windows (developer menu, life storage, clans, settings)
// initialise their own tab strips, at their start and on each close, so the
// strips get no binding of their own.
const WindowRow<MenuSettings> kMenuWindowRows[] = {
    {&MenuSettings::DailyRewardsWindow, kMenuWindowsPath, &BindWindowRow<DailyRewardsWindow>},
    {&MenuSettings::EventCollectWindow, "UI2022/Windows/Events/Collect", &BindWindowRow<EventCollectWindow>},
    {&MenuSettings::EventStrike5Window, "UI2022/Windows/Events/Strike5", &BindWindowRow<EventStrike5Window>},
    {&MenuSettings::EventStrike5MapWindow, "UI2022/Windows/Events/Strike5", &BindWindowRow<EventStrike5MapWindow>},
    {&MenuSettings::FacebookLoginWindow, kMenuWindowsPath, &BindWindowRow<FacebookLoginWindow>},
    {&MenuSettings::InboxMessageWindow, kMenuWindowsPath, &BindInboxMessageWindowRow},
    {&MenuSettings::LanguageChangeWindow, kMenuWindowsPath, &BindWindowRow<LanguageChangeWindow>},
    {&MenuSettings::LifeStorageWindow, kMenuWindowsPath, &BindLifeStorageWindowRow},
    {&MenuSettings::LoadingPackWindow, kMenuWindowsPath, &BindWindowRow<LoadingPackWindow>},
    {&MenuSettings::LoginResultWindow, kMenuWindowsPath, &BindWindowRow<LoginResultWindow>},
    {&MenuSettings::MainMenuWindow, kMenuWindowsPath, &BindMainMenuWindowRow},
    // The clan window's chat input: made with it, a window of the common manager.
    {&MenuSettings::ChatInputWindow, kMenuWindowsPath, &BindWindowRow<ChatInputWindow>},
    {&MenuSettings::ClanInfoWindow, kMenuWindowsPath, &BindWindowRow<ClanInfoWindow>},
    {&MenuSettings::SetNameWindow, kMenuWindowsPath, &BindWindowRow<SetNameWindow>},
    {&MenuSettings::ProfileWindow, kMenuWindowsPath, &BindWindowRow<ProfileWindow>},
    {&MenuSettings::RateWindow, kMenuWindowsPath, &BindWindowRow<RateWindow>},
    {&MenuSettings::RateWindowFakeNative, kMenuWindowsPath, &BindWindowRow<RateWindowFakeNative>},
    {&MenuSettings::SaleWindow, "UI2022/Windows/Sale", &BindWindowRow<SaleWindow>},
    {&MenuSettings::SaleCustomWindow, "UI2022/Windows/Sale", &BindWindowRow<SaleCustomWindow>},
    {&MenuSettings::SettingsWindow, kMenuWindowsPath, &BindWindowRow<SettingsWindow>},
    {&MenuSettings::SaveResolveWindow, kMenuWindowsPath, &BindWindowRow<SaveResolveWindow>},
    {&MenuSettings::UpdateWindow, kMenuWindowsPath, &BindWindowRow<UpdateWindow>},
};

// Binds the memory pool of one kind of chat entry. Callers must pass a template name that is not
// empty; BindChatEntries makes sure of that for its four calls.
template <class TPool>
void BindChatPool(DiContainer& c, const std::string& templateName) {
    // The template is loaded right here, during installation, with one entry as the pool's
    // starting size.
    c.BindMemoryPool<TPool>()
        .WithInitialSize(1)
        .FromComponentInNewPrefab(platform::engine::Template::Load(templateName))
        .UnderTransform([](DiContainer& container) -> SceneObject* {
            // The parent is given as a function that receives the container, so the canvas is not
            // looked up in this call. The path is the same for all entry kinds, which puts their
            // objects under one parent.
            return SubCanvasChild(container, MenuWindowManagerInstaller::kChatPoolPath,
                                  MenuWindowManagerInstaller::kAssetName);
        });
}

// The chat entries' pools, the pool of pools and the keyboard of the chat view.
void BindChatEntries(DiContainer& c, const MenuSettings& s) {
    // Pointers to the settings' strings, not copies; they are used only within this function,
    // while the settings live.
    const std::string* templates[] = {&s.ServiceMessageItem, &s.TextMessageItem, &s.NeedHelpMessageItem,
                                      &s.RequestEnterMessageItem};
    // Counts the names that are filled in, which separates the three cases below: 0 means no chat,
    // 4 a full chat, and 1 to 3 a mistake in the settings.
    const auto given = std::count_if(std::begin(templates), std::end(templates),
                                     [](const std::string* name) { return !name->empty(); });
    // Nothing is bound without templates, neither the pools nor MessagesPool nor the keyboard
    // factory, so an installation without a chat needs no settings for it.
    if (given == 0) return;
    // With two names filled in, given is 2 and the installation fails here, before the first pool
    // is bound, rather than later on an entry kind without a pool. A fifth kind of entry needs
    // this number, the array, the message and a BindChatPool call changed together.
    if (given != 4) {
        throw platform::di::DiException(std::string(MenuWindowManagerInstaller::kAssetName) +
                                        ": the chat needs all four entry templates");
    }
    // Each pool type must be paired with its own template; the compiler cannot notice two swapped
    // names, as all four are plain strings.
    BindChatPool<ServiceMessageItem::Pool>(c, s.ServiceMessageItem);
    BindChatPool<TextMessageItem::Pool>(c, s.TextMessageItem);
    BindChatPool<NeedHelpMessageItem::Pool>(c, s.NeedHelpMessageItem);
    BindChatPool<RequestEnterMessageItem::Pool>(c, s.RequestEnterMessageItem);
    // NonLazy has it created without anyone asking for it, which is why the early return matters:
    // it must not be bound when the four pools it gathers are not.
    c.Bind<MessagesPool>().AsSingle().NonLazy();
    // Unlike the pools' owner above, this factory is not marked NonLazy.
    c.Bind<core::VirtualKeyboardInput::Factory>()
        .FromMethod([](DiContainer& container) {
            // AsyncManager is resolved inside the method, when the factory is made, so it need not
            // be bound yet while this installer runs.
            return std::make_unique<core::VirtualKeyboardInput::Factory>(container.Resolve<app::AsyncManager>());
        })
        .AsSingle();
}

}  // namespace

// The order runs from what windows rely on to what stands by itself. An exception on the way, from
// a canvas path or an incomplete chat, leaves the later steps undone.
void MenuWindowManagerInstaller::InstallBindings() {
    DiContainer& c = Container();
    // One manager serves under its interfaces and its own type; windows such as the five-streak
    // one ask it for other windows by type.
    c.BindInterfacesAndSelfTo<MenuWindowManager>().AsSingle().NonLazy();
    // The custom sale window's buy areas, made by it from their template.
    if (!Settings().CustomSalePack.empty()) {
        // A factory and not a window row, because the sale window makes as many areas as it needs.
        // The name is checked first, so that no template is loaded for an empty one. The check
        // does not depend on the SaleCustomWindow row, which has its own name.
        c.BindFactory<CustomSalePack::Factory>().FromComponentInNewPrefab(
            platform::engine::Template::Load(Settings().CustomSalePack));
    }
    // Handles the whole table in one call. A new plain window needs a settings field and a row
    // there, with no change in this method.
    BindWindowRows(c, Settings(), kMenuWindowRows, kAssetName, &SubCanvasChild);
    // Kept out of the table because its binder takes one argument more than a row's function, the
    // list item's name. The test for an empty name therefore has to be written out here.
    if (!Settings().DevMenuWindow.empty()) {
        // The placement is put together by hand from the same three things a row uses: installer
        // name, parent lookup and path.
        devtools::BindDevMenuWindow(c, platform::engine::Template::Load(Settings().DevMenuWindow),
                                    WindowPlacement{kAssetName, &SubCanvasChild, kMenuWindowsPath},
                                    Settings().DevMenuListItem);
    }
    // Stands last, so an incomplete set of chat templates throws only after the windows have been
    // bound.
    BindChatEntries(c, Settings());
}

}  // namespace ui
