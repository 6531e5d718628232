#pragma once
// The update-message installer asset
// (content/settings/UpdateMessageManagerInstaller.json, the
// UpdateMessageManager::Settings record): binds the settings for the manager
// and the manager as an eager single. The context must bind the GameVersion
// record, the save manager and the common window manager.

#include "app/version/UpdateMessageManager.h"
#include "platform/di/SettingsInstaller.h"

namespace app {

PLATFORM_JSON_RECORD_WITH_DEFAULT(UpdateMessageManager::VersionMessage, Mask, MessageLocKey, MinLevel, MaxLevel)
PLATFORM_JSON_RECORD_WITH_DEFAULT(UpdateMessageManager::Settings, Messages)

class UpdateMessageManagerInstaller : public platform::di::SettingsInstaller<UpdateMessageManager::Settings> {
public:
    UpdateMessageManagerInstaller() : SettingsInstaller("UpdateMessageManagerInstaller") {}
    explicit UpdateMessageManagerInstaller(UpdateMessageManager::Settings settings)
        : SettingsInstaller("UpdateMessageManagerInstaller", std::move(settings)) {}

    void InstallBindings() override;
};

}  // namespace app
