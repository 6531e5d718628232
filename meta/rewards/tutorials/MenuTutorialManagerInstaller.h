#pragma once
// Project-wide: the menu tutorial queue (single, made at once),
// TutorialCompleteSignal where nothing declared it, and the menu tutorial
// window made at once from its template (content/settings/
// MenuTutorialManagerInstaller.json, field "MenuTutorialWindow") under
// "UI2022/Windows/Common" of UIGlobalCanvas; no template, no window.

#include "platform/di/SettingsInstaller.h"
#include "platform/json/Json.h"

#include <string>

namespace meta {

struct MenuTutorialManagerInstallerSettings {
    std::string MenuTutorialWindow;
};
PLATFORM_JSON_RECORD_WITH_DEFAULT(MenuTutorialManagerInstallerSettings, MenuTutorialWindow)

class MenuTutorialManagerInstaller : public platform::di::SettingsInstaller<MenuTutorialManagerInstallerSettings> {
public:
    MenuTutorialManagerInstaller() : SettingsInstaller("MenuTutorialManagerInstaller") {}
    explicit MenuTutorialManagerInstaller(MenuTutorialManagerInstallerSettings settings)
        : SettingsInstaller("MenuTutorialManagerInstaller", std::move(settings)) {}
    void InstallBindings() override;
};

}  // namespace meta
