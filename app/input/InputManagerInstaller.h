#pragma once
// The input installer asset (content/settings/InputManagerInstaller.json,
// the InputManagerSettings record). It declares the fifteen input signals,
// binds the settings, EventSystemManager (eager single) and the input
// manager as an eager single under its interfaces and own type: the touch
// manager, or in test mode (core::TestDetector) the developer tools' test
// input manager. The touch manager reads the game state through
// IGameStateSource, which the context must bind (GameManagerStateSource in
// the game).

#include "app/input/InputManagerSettings.h"
#include "platform/di/SettingsInstaller.h"

namespace app {

PLATFORM_JSON_RECORD_WITH_DEFAULT(InputManagerSettings, RaycastRadius, RaycastDropRadius, SimpleCursor, TapCursor)

class InputManagerInstaller : public platform::di::SettingsInstaller<InputManagerSettings> {
public:
    InputManagerInstaller() : SettingsInstaller("InputManagerInstaller") {}
    explicit InputManagerInstaller(InputManagerSettings settings)
        : SettingsInstaller("InputManagerInstaller", std::move(settings)) {}

    void InstallBindings() override;
};

}  // namespace app
