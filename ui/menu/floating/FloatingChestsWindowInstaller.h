#pragma once
// The floating chests window, made at once from its template under the
// global canvas's "Windows" (asset content/settings/FloatingChestsWindowInstaller.json).
// No shipped scene lists this installer; a scene that does gets the window.
// Also the names of the overlay's components for its template.

#include "platform/di/SettingsInstaller.h"
#include "platform/json/Json.h"

#include <string>

namespace platform::engine {
class ComponentRegistry;
}

namespace ui {

struct FloatingChestsWindowInstallerSettings {
    std::string FloatingChestsWindowPrefab;
};
PLATFORM_JSON_RECORD(FloatingChestsWindowInstallerSettings, FloatingChestsWindowPrefab)

class FloatingChestsWindowInstaller : public platform::di::SettingsInstaller<FloatingChestsWindowInstallerSettings> {
public:
    static constexpr const char* kWindowsPath = "Windows";

    FloatingChestsWindowInstaller() : SettingsInstaller("FloatingChestsWindowInstaller") {}
    explicit FloatingChestsWindowInstaller(FloatingChestsWindowInstallerSettings settings)
        : SettingsInstaller("FloatingChestsWindowInstaller", std::move(settings)) {}
    void InstallBindings() override;
};

void RegisterFloatingChestsComponents(platform::engine::ComponentRegistry& registry);

}  // namespace ui
