#pragma once
// The camera installer asset (content/settings/CameraManagerInstaller.json):
// the templates of the two camera objects, by template name
// (content/prefabs/<name>.json). It declares the shake signals, makes one
// instance of each template under the project's objects (the main camera's
// CameraEffectView, the interface camera's CameraView, both disposed with
// the context, which destroys their objects), binds MainCamera and
// InterfaceCamera as singles with their interfaces, and CameraManager as an
// eager single.

#include "platform/di/SettingsInstaller.h"

#include <string>

namespace app {

struct CameraManagerSettings {
    std::string MainCameraPrefab;
    std::string InterfaceCameraPrefab;
};
PLATFORM_JSON_RECORD(CameraManagerSettings, MainCameraPrefab, InterfaceCameraPrefab)

class CameraManagerInstaller : public platform::di::SettingsInstaller<CameraManagerSettings> {
public:
    CameraManagerInstaller() : SettingsInstaller("CameraManagerInstaller") {}
    explicit CameraManagerInstaller(CameraManagerSettings settings)
        : SettingsInstaller("CameraManagerInstaller", std::move(settings)) {}

    void InstallBindings() override;
};

}  // namespace app
