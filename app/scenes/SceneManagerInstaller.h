#pragma once
// The scene manager's installer asset (content/settings/SceneManagerInstaller.json):
// KernelScene (bound for the manager, which ignores it) and SceneInBuild,
// the scenes shipped in the app package. It declares SceneUnloadSignal and
// SceneLoadedSignal, binds the factories of the command and of its steps,
// and the SceneManager as an eager single with its lifecycle interfaces.
// The manager needs AsyncManager, the remote asset system, AddressableManager,
// the common bundle provider and the TransitionManager bound elsewhere.

#include "platform/di/SettingsInstaller.h"

#include <string>
#include <vector>

namespace app {

struct SceneManagerSettings {
    std::string KernelScene;
    std::vector<std::string> SceneInBuild{"init", "empty", "test", "menu", "kernel", "intro"};
};
PLATFORM_JSON_RECORD_WITH_DEFAULT(SceneManagerSettings, KernelScene, SceneInBuild)

class SceneManagerInstaller : public platform::di::SettingsInstaller<SceneManagerSettings> {
public:
    SceneManagerInstaller() : SettingsInstaller("SceneManagerInstaller") {}
    explicit SceneManagerInstaller(SceneManagerSettings settings)
        : SettingsInstaller("SceneManagerInstaller", std::move(settings)) {}

    void InstallBindings() override;
};

}  // namespace app
