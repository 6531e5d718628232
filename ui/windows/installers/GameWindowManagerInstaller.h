#pragma once
// The level scene's installer of the window framework: the level's
// ResourceChangedSignal and TaskCreationFailedNotEnoughResourcesSignal, which
// its windows listen to, the GameWindowManager (announced to the project's
// GameWindowManagerMirror while the level lives), the level's built windows,
// each made at once from its template (designer data, content/settings/
// GameWindowManagerInstaller.json) under "UI2022/Windows" of the level's
// UIGameCanvas, and the game pause handler. An empty template name binds no
// window of that type: tests install it without any.

#include "platform/di/SettingsInstaller.h"

#include <string>

namespace ui {

struct GameWindowManagerInstallerSettings {
    std::string PauseWindow;
    std::string FailWindow;
    std::string ExitWindow;
    // With the win window come the win collection it runs (FXWin) and,
    // unless the context has one, the win-star chest of the level record.
    std::string WinWindow;
};
PLATFORM_JSON_RECORD_WITH_DEFAULT(GameWindowManagerInstallerSettings, PauseWindow, FailWindow, ExitWindow, WinWindow)

class GameWindowManagerInstaller : public platform::di::SettingsInstaller<GameWindowManagerInstallerSettings> {
public:
    static constexpr const char* kAssetName = "GameWindowManagerInstaller";
    // No windows (nothing is read).
    GameWindowManagerInstaller() : SettingsInstaller(kAssetName, GameWindowManagerInstallerSettings{}) {}
    explicit GameWindowManagerInstaller(GameWindowManagerInstallerSettings settings)
        : SettingsInstaller(kAssetName, std::move(settings)) {}
    // The game's: the templates come from the installer asset.
    struct FromAsset {};
    explicit GameWindowManagerInstaller(FromAsset) : SettingsInstaller(kAssetName) {}

    void InstallBindings() override;
};

}  // namespace ui
