#pragma once
// The stand-alone fader's installer asset (content/settings/FadeManagerInstaller.json):
// its fader template, instantiated once under the global canvas's
// "Transitions" object, and its speed; binds FadeManager as an eager single.

#include "platform/di/SettingsInstaller.h"

#include <string>

namespace app {

struct FadeManagerSettings {
    std::string FaderPrefab;
    int FadeSpeed = 3;
};
PLATFORM_JSON_RECORD_WITH_DEFAULT(FadeManagerSettings, FaderPrefab, FadeSpeed)

class FadeManagerInstaller : public platform::di::SettingsInstaller<FadeManagerSettings> {
public:
    FadeManagerInstaller() : SettingsInstaller("FadeManagerInstaller") {}
    explicit FadeManagerInstaller(FadeManagerSettings settings)
        : SettingsInstaller("FadeManagerInstaller", std::move(settings)) {}

    void InstallBindings() override;
};

}  // namespace app
