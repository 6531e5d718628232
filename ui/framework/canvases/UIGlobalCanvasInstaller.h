#pragma once
// The project's installer asset of the global overlay canvas
// (content/settings/UIGlobalCanvasInstaller.json names its template under
// prefabs/). It declares CanvasUpdateSignal, binds UIGlobalCanvas (also as
// the transitions' IUIGlobalCanvas) from a new instance of the template,
// made at once, and the developer frame-rate overlay found below it
// (inactive objects included), made at once.

#include "platform/di/SettingsInstaller.h"

#include <string>

namespace ui {

struct UIGlobalCanvasInstallerSettings {
    std::string GlobalCanvasPrefab;
};
PLATFORM_JSON_RECORD(UIGlobalCanvasInstallerSettings, GlobalCanvasPrefab)

class UIGlobalCanvasInstaller : public platform::di::SettingsInstaller<UIGlobalCanvasInstallerSettings> {
public:
    UIGlobalCanvasInstaller() : SettingsInstaller("UIGlobalCanvasInstaller") {}
    explicit UIGlobalCanvasInstaller(UIGlobalCanvasInstallerSettings settings)
        : SettingsInstaller("UIGlobalCanvasInstaller", std::move(settings)) {}

    void InstallBindings() override;
};

}  // namespace ui
