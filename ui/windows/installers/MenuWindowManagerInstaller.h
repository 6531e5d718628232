#pragma once
// The menu scene's installer of the window framework: the MenuWindowManager
// (the tabs manager it hands out and the pages come from
// TabsManagerInstaller), and the menu's windows, each made at
// once from its template (designer data, content/settings/
// MenuWindowManagerInstaller.json) under its parent on the menu's
// UISubCanvas, in the order of the table in the .cpp. It declares no
// signals. An empty template reference binds no window of that row, so tests
// install it with only the windows they need.
// ChatInputWindow is made here but registers with the common manager. With
// the four chat entry templates the installer also binds their pools (one
// entry each to start with, made under "UI2022/Windows/Pools/Chat" of the
// canvas), MessagesPool and the on-screen keyboard's factory, which the
// chat screens take.

#include "platform/di/SettingsInstaller.h"

#include <string>

namespace ui {

struct MenuWindowManagerInstallerSettings {
    std::string DailyRewardsWindow;
    std::string DevMenuWindow;
    // The developer menu's pooled row (with DevMenuWindow).
    std::string DevMenuListItem;
    std::string EventCollectWindow;
    std::string EventStrike5Window;
    std::string EventStrike5MapWindow;
    std::string FacebookLoginWindow;
    std::string InboxMessageWindow;
    std::string LanguageChangeWindow;
    std::string LifeStorageWindow;
    std::string LoadingPackWindow;
    std::string LoginResultWindow;
    std::string MainMenuWindow;
    std::string ChatInputWindow;
    std::string ClanInfoWindow;
    std::string SetNameWindow;
    std::string ProfileWindow;
    std::string RateWindow;
    std::string RateWindowFakeNative;
    std::string SaleWindow;
    std::string SaleCustomWindow;
    std::string CustomSalePack;
    std::string SettingsWindow;
    std::string SaveResolveWindow;
    std::string UpdateWindow;
    // The clan chat's entries (all four or none).
    std::string ServiceMessageItem;
    std::string TextMessageItem;
    std::string NeedHelpMessageItem;
    std::string RequestEnterMessageItem;
};
PLATFORM_JSON_RECORD_WITH_DEFAULT(MenuWindowManagerInstallerSettings, DailyRewardsWindow, DevMenuWindow, DevMenuListItem,
                                  EventCollectWindow,
                                  EventStrike5Window, EventStrike5MapWindow, FacebookLoginWindow, InboxMessageWindow,
                                  LanguageChangeWindow, LifeStorageWindow, LoadingPackWindow, LoginResultWindow,
                                  MainMenuWindow, ChatInputWindow, ClanInfoWindow, SetNameWindow, ProfileWindow,
                                  RateWindow, RateWindowFakeNative, SaleWindow, SaleCustomWindow, CustomSalePack, SettingsWindow,
                                  SaveResolveWindow, UpdateWindow, ServiceMessageItem, TextMessageItem,
                                  NeedHelpMessageItem, RequestEnterMessageItem)

class MenuWindowManagerInstaller : public platform::di::SettingsInstaller<MenuWindowManagerInstallerSettings> {
public:
    static constexpr const char* kAssetName = "MenuWindowManagerInstaller";
    static constexpr const char* kChatPoolPath = "UI2022/Windows/Pools/Chat";
    // No windows (nothing is read).
    MenuWindowManagerInstaller() : SettingsInstaller(kAssetName, MenuWindowManagerInstallerSettings{}) {}
    explicit MenuWindowManagerInstaller(MenuWindowManagerInstallerSettings settings)
        : SettingsInstaller(kAssetName, std::move(settings)) {}
    // The game's: the templates come from the installer asset.
    struct FromAsset {};
    explicit MenuWindowManagerInstaller(FromAsset) : SettingsInstaller(kAssetName) {}

    void InstallBindings() override;
};

}  // namespace ui
