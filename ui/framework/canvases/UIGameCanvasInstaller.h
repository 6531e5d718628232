#pragma once
// The level HUD's installer asset (content/settings/UIGameCanvasInstaller.json):
// the canvas template by name under prefabs/. It declares the HUD's level
// signals, binds UIGameCanvas (also as ICanvas) from a new instance of the
// template, made at once, then each panel from the component at its fixed
// path below the canvas, made at once with its interfaces; a template
// without one of those children fails the level's context with an error
// naming the path. Then it installs the error flash. Until the window
// framework's installer binds them, it also binds the icon locator over the
// built-in resources, the counters' pool (8 items of GamePlayPanelItemPrefab
// under the canvas's "UI2022/Pools/GamePlayPanel") and the bonus slots' pool
// (2 of BonusPanelItemPrefab under "UI2022/Pools/BonusPanel").

#include "platform/di/SettingsInstaller.h"

#include <string>

namespace ui {

struct UIGameCanvasInstallerSettings {
    std::string GameCanvasPrefab;
    std::string GamePlayPanelItemPrefab;
    std::string BonusPanelItemPrefab;
};
PLATFORM_JSON_RECORD(UIGameCanvasInstallerSettings, GameCanvasPrefab, GamePlayPanelItemPrefab, BonusPanelItemPrefab)

class UIGameCanvasInstaller : public platform::di::SettingsInstaller<UIGameCanvasInstallerSettings> {
public:
    static constexpr const char* kGamePlayPanelPath = "UI2022/UI/gameplay_panel";
    static constexpr const char* kGamePlayPausePanelPath = "UI2022/UI/gameplay_panel/pause";
    static constexpr const char* kBonusPanelPath = "UI2022/UI/bonus_panel";
    static constexpr const char* kServicePanelPath = "UI2022/UI/service_panel";
    static constexpr const char* kGamePlayPanelPoolPath = "UI2022/Pools/GamePlayPanel";
    static constexpr const char* kBonusPanelPoolPath = "UI2022/Pools/BonusPanel";

    UIGameCanvasInstaller() : SettingsInstaller("UIGameCanvasInstaller") {}
    explicit UIGameCanvasInstaller(UIGameCanvasInstallerSettings settings)
        : SettingsInstaller("UIGameCanvasInstaller", std::move(settings)) {}

    void InstallBindings() override;
};

}  // namespace ui
