#pragma once
// The configuration installer asset
// (content/settings/ConfigurationManagerInstaller.json):
//
//   {"BasePath": "cfg", "AutoLoad": []}
//
// Binds, for ConfigurationManager only, the configuration folder (the app's
// read-only data folder combined with BasePath, which must stay inside it)
// and the AutoLoad names; then the manager as one shared instance, made when
// the container is built (so a missing auto-load file fails the build).

#include "platform/di/SettingsInstaller.h"

#include <string>
#include <vector>

namespace app {

struct ConfigurationManagerSettings {
    std::string BasePath = "cfg";
    std::vector<std::string> AutoLoad;
};
PLATFORM_JSON_RECORD_WITH_DEFAULT(ConfigurationManagerSettings, BasePath, AutoLoad)

class ConfigurationManagerInstaller : public platform::di::SettingsInstaller<ConfigurationManagerSettings> {
public:
    ConfigurationManagerInstaller() : SettingsInstaller("ConfigurationManagerInstaller") {}
    explicit ConfigurationManagerInstaller(ConfigurationManagerSettings settings)
        : SettingsInstaller("ConfigurationManagerInstaller", std::move(settings)) {}

    void InstallBindings() override;

private:
    std::string _basePath;
};

}  // namespace app
