#pragma once
// The menu scene's installer asset of the spotlight overlay
// (content/settings/CircleFadeUppergroundInstaller.json names its template
// under prefabs/): binds CircleFadeUpperground (also as the swipe input's
// ICircleFadeUpperground) from a new instance of the template under the
// menu's UISubCanvas, made at once.

#include "platform/di/SettingsInstaller.h"

#include <string>

namespace ui {

struct CircleFadeUppergroundInstallerSettings {
    std::string UppergroundGameObject;
};
PLATFORM_JSON_RECORD(CircleFadeUppergroundInstallerSettings, UppergroundGameObject)

class CircleFadeUppergroundInstaller : public platform::di::SettingsInstaller<CircleFadeUppergroundInstallerSettings> {
public:
    CircleFadeUppergroundInstaller() : SettingsInstaller("CircleFadeUppergroundInstaller") {}
    explicit CircleFadeUppergroundInstaller(CircleFadeUppergroundInstallerSettings settings)
        : SettingsInstaller("CircleFadeUppergroundInstaller", std::move(settings)) {}

    void InstallBindings() override;
};

}  // namespace ui
