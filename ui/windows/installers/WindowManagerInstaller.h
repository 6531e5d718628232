#pragma once
// The project-wide installer of the window framework: the window signals
// and the signals the windows and their listeners share, the common
// WindowManager, the windows that live for the whole run, each made at once
// from its template (designer data, content/settings/WindowManagerInstaller.json)
// under its parent on UIGlobalCanvas, and the two scene-manager mirrors.
// The windows bind in the order of the table in the .cpp (a base class
// before its derived ones); an empty template reference binds no window of
// that row, so tests install it with only the windows they need. The store
// window's view pools (5 coin items, 5 packs, 1 sale item) are bound with
// the first store window row, under the store windows' parent. The clan
// lists' rows (MainMenuListItem::Pool, 5 at first) are made from their
// template under the canvas's "UI2022/Pools/MainMenu".

#include "platform/di/SettingsInstaller.h"

#include <string>

namespace ui {

struct WindowManagerInstallerSettings {
    std::string BonusBoosterWindow;
    std::string BriefingWindow;
    std::string ChestWindow;
    std::string FastMessageWindow;
    std::string GenericDialogWindow;
    std::string GenericDialogBigWindow;
    std::string InfinityLoadingWindow;
    std::string LoadingLevelWindow;
    std::string PremiumMarketWindow;
    std::string PremiumMarketFullWindow;
    std::string PurchaseResultWindow;
    std::string CrossPromoWindow;
    // The store window's view templates (their pools are bound with the window).
    std::string PremiumMarketItem;
    std::string PremiumMarketItemPack;
    std::string PremiumMarketSaleItem;
    // The clan lists' row (its pool of 5 under "UI2022/Pools/MainMenu").
    std::string MainMenuListItem;
};
PLATFORM_JSON_RECORD_WITH_DEFAULT(WindowManagerInstallerSettings, BonusBoosterWindow, BriefingWindow, ChestWindow,
                                  FastMessageWindow, GenericDialogWindow, GenericDialogBigWindow, InfinityLoadingWindow,
                                  LoadingLevelWindow, PremiumMarketWindow, PremiumMarketFullWindow, PurchaseResultWindow,
                                  CrossPromoWindow, PremiumMarketItem, PremiumMarketItemPack, PremiumMarketSaleItem,
                                  MainMenuListItem)

class WindowManagerInstaller : public platform::di::SettingsInstaller<WindowManagerInstallerSettings> {
public:
    static constexpr const char* kAssetName = "WindowManagerInstaller";
    // No windows (nothing is read).
    WindowManagerInstaller() : SettingsInstaller(kAssetName, WindowManagerInstallerSettings{}) {}
    explicit WindowManagerInstaller(WindowManagerInstallerSettings settings)
        : SettingsInstaller(kAssetName, std::move(settings)) {}
    // The game's: the templates come from the installer asset.
    struct FromAsset {};
    explicit WindowManagerInstaller(FromAsset) : SettingsInstaller(kAssetName) {}

    void InstallBindings() override;
};

}  // namespace ui
