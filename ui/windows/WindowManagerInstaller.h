#pragma once
// The project-wide installer of the window framework: the window signals,
// the signals the level windows listen to, the common WindowManager, the two
// scene-manager mirrors and the shipped windows that live for the whole run,
// each made at once from its template (designer data, content/settings/
// WindowManagerInstaller.json) under its parent on UIGlobalCanvas. An empty
// template name binds no window of that type: tests install it without any.
// The other windows and pools of the full installer come with their windows.

#include "platform/di/SettingsInstaller.h"

#include <string>

namespace ui {

struct WindowManagerInstallerSettings {
    std::string BonusBoosterWindow;
    std::string BriefingWindow;
    std::string FastMessageWindow;
    std::string GenericDialogWindow;
    std::string GenericDialogBigWindow;
    std::string InfinityLoadingWindow;
    std::string LoadingLevelWindow;
};
PLATFORM_JSON_RECORD_WITH_DEFAULT(WindowManagerInstallerSettings, BonusBoosterWindow, BriefingWindow, FastMessageWindow, GenericDialogWindow,
                                  GenericDialogBigWindow, InfinityLoadingWindow, LoadingLevelWindow)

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
